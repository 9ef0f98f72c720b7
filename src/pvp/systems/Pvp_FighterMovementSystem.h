#pragma once

#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/systems/Pvp_MovementModifiers.h"

#include <array>
#include <memory>
#include <vector>

namespace vg {

struct PvpModeConfig;

/// Walks every living fighter: toward a point within its weapon's reach of the closest opponent, or in short random
/// legs once one is in reach; bends its path around the others, takes knockback, and then keeps fighters apart and
/// inside the arena. Every random choice is the match generator's, in the order of the fighters.
class Pvp_FighterMovementSystem final : public System {
public:
    static constexpr std::size_t OverlapBufferSize = 8;

    Pvp_FighterMovementSystem(World& world, const PvpModeConfig& mode);
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

    void DecrementKnockback(Entity entity, float deltaTime);
    void ResolveOverlaps();
    [[nodiscard]] static Vec2 ClampToArena(Vec2 position, const Pvp_MatchComponent& match);

private:
    const PvpModeConfig& _mode;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<Pvp_MoveTargetComponent, MovementComponent, Pvp_TeamComponent> _moving{
        _world, With<Pvp_FighterStatsComponent>, Without<IsDeadTagComponent, Pvp_RevivingTagComponent>};
    /// Walking first (toward the target, then around the others), then the pushes from outside.
    std::vector<std::unique_ptr<IMovementModifier>> _locomotion;
    std::vector<std::unique_ptr<IMovementModifier>> _forces;
    std::array<Entity, OverlapBufferSize> _overlap{};
};

} // namespace vg
