#pragma once

#include "combat/components/Elements.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

#include <vector>

namespace vg {

class RandomSource;

/// Shocks on the fighters. A new shock lands one hit in the step after it, weakens the fighter's own damage and, by
/// the attacker's core rune, opens it to more; by the attacker's phase rune it jumps on to the nearest teammates. A
/// shock here never stuns: it lasts only for its hit and for as long as it shows.
class Pvp_ShockingSystem final : public System {
public:
    explicit Pvp_ShockingSystem(World& world) : System(world) {}

    void OnUpdate(float deltaTime) override;

private:
    void ApplyShocking(const Pvp_ApplyShockRequest& request, RandomSource& random);
    void Shock(Entity target, Entity attacker, int hitDamage, const ShockingValues& values, RandomSource& random);
    void ScheduleDamageTick(ShockingComponent& shock, Entity attacker, int hitDamage, RandomSource& random) const;
    [[nodiscard]] Entity FindNearestChainTarget(Entity source, float radius);

    Filter<Pvp_MatchComponent> _match{_world};
    Filter<ShockingComponent, Pvp_TeamComponent> _shocking{_world};
    Filter<Pvp_TeamComponent, MovementComponent> _living{_world, Without<IsDeadTagComponent>};
    std::vector<Entity> _chainTrace;
};

} // namespace vg
