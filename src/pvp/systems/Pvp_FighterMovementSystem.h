#pragma once

#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/rules/PvpFighterBodies.h"

#include <array>
#include <optional>

namespace vg {

struct PvpModeConfig;

/// Walks every living fighter: toward a point within its weapon's reach of the closest opponent, or in short random
/// legs once one is in reach; bends its path around the others, takes knockback, and then keeps fighters apart and
/// inside the arena. Every random choice is the match generator's, in the order of the fighters.
class Pvp_FighterMovementSystem final : public System {
public:
    static constexpr float FallbackMoveSpeed = 3;
    static constexpr std::size_t OverlapBufferSize = 8;

    Pvp_FighterMovementSystem(World& world, const PvpModeConfig& mode);
    void OnUpdate(float deltaTime) override;

private:
    Vec2 WalkingVelocity(Entity fighter, Pvp_MoveTargetComponent& steering, Pvp_MatchComponent& match, float dt);
    Vec2 StepToward(Entity fighter, Pvp_MoveTargetComponent& steering, Pvp_MatchComponent& match, Vec2 self,
                    Vec2 target, float dt);
    Vec2 Avoid(Entity fighter, Vec2 velocity) const;
    Vec2 Knockback(Entity fighter, Vec2 velocity) const;
    void ResolveOverlaps();
    [[nodiscard]] std::optional<Vec2> ClosestOpponent(Vec2 from, int ownTeam);
    [[nodiscard]] float WeaponReach(Entity fighter, bool melee) const;
    [[nodiscard]] float FoldedSpeed(Entity fighter) const;
    [[nodiscard]] bool IsIncapacitated(Entity fighter) const;
    [[nodiscard]] static Vec2 ClampToArena(Vec2 position, const Pvp_MatchComponent& match);
    float Draw(Pvp_MatchComponent& match, float min, float max) const;

    const PvpModeConfig& _mode;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<Pvp_MoveTargetComponent, MovementComponent, Pvp_TeamComponent> _moving{
        _world, With<Pvp_FighterStatsComponent>, Without<IsDeadTagComponent, Pvp_RevivingTagComponent>};
    Filter<MovementComponent, Pvp_TeamComponent> _standing{_world, With<Pvp_FighterStatsComponent>,
                                                           Without<IsDeadTagComponent>};
    std::array<Entity, OverlapBufferSize> _overlap{};
    /// Opponents and obstacles: every fighter that stands, those in their downtime too.
    PvpFighterBodies _bodies;
};

} // namespace vg
