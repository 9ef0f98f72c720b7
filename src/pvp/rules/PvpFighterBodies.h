#pragma once

#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/targets/OpponentQuery.h"
#include "engine/ecs/Filter.h"
#include "pvp/components/Fighters.h"

#include <vector>

namespace vg {

/// The living fighters of a match as its searches see them: a circle each, in the world's order, those in their
/// revival downtime marked. The list is kept between steps, so gathering allocates nothing once it has grown.
class PvpFighterBodies final {
public:
    /// `radius` is the body's that areas and shots meet.
    PvpFighterBodies(World& world, float radius) : _world(world), _radius(radius) {}

    /// A search over the fighters as they stand now. It lasts until the next call.
    OpponentQuery Gather() {
        _bodies.clear();
        for (auto [fighter, team, movement] : _fighters)
            _bodies.push_back({fighter, movement.worldPosition, _radius, team.teamId, team.heroIndex,
                               _world.Has<Pvp_RevivingTagComponent>(fighter)});
        return OpponentQuery(_bodies);
    }

private:
    World& _world;
    float _radius;
    Filter<Pvp_TeamComponent, MovementComponent> _fighters{_world, Without<IsDeadTagComponent>};
    std::vector<FighterBody> _bodies;
};

} // namespace vg
