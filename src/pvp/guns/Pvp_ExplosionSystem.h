#pragma once

#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/targets/OpponentQuery.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

#include <array>
#include <vector>

namespace vg {

struct DamageContext;
struct Pvp_ExplosionRequest;

/// Deals the blasts of a match to the opposing fighters inside them. A beam's blast and an unbatched one go off at
/// once; splashes of one owner that fall in one cell of the grid within two steps go off together, with one search,
/// one hit for each fighter and one splash to show. Blasts waiting when the round stops running are lost.
class Pvp_ExplosionSystem final : public System {
public:
    static constexpr int MaxTargets = 32;

    Pvp_ExplosionSystem(World& world, float fighterRadius) : System(world), _fighterRadius(fighterRadius) {}

    void OnUpdate(float deltaTime) override;

private:
    using Batch = Pvp_ExplosionBatchComponent;

    void ResolveUnbatched(const Pvp_ExplosionRequest& request);
    void AddToBatch(Batch& batch, const Pvp_ExplosionRequest& request, int tick);
    void FlushCell(Batch::Cell& cell);
    /// The opponents of `owner` that the circle touches, nearest first and by hero index among equals.
    std::span<const FighterBody> Targets(Entity owner, Vec2 center, float radius);

    float _fighterRadius;
    Filter<Pvp_TeamComponent, MovementComponent> _living{_world, Without<IsDeadTagComponent>};
    Filter<Pvp_MatchComponent> _match{_world};
    std::vector<FighterBody> _fighters;
    std::array<FighterBody, MaxTargets> _targets{};
};

} // namespace vg
