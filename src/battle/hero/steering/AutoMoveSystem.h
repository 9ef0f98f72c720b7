#pragma once

#include "battle/hero/steering/AutoMoveModifiers.h"
#include "combat/components/Hero.h"
#include "engine/ecs/System.h"

#include <memory>
#include <vector>

namespace vg {

class Resolver;

/// Steers for a player who has switched auto-play on and let go of the joystick. It writes the input as the joystick
/// would, which overwrites it again before the next update.
class AutoMoveSystem final : public System {
public:
    /// Passes the movement through `modifiers` in their order, starting from none.
    AutoMoveSystem(World& world, const AutoPlayConfigSo& config,
                   std::vector<std::unique_ptr<IAutoMoveModifier>> modifiers);
    void OnUpdate(float deltaTime) override;

private:
    const AutoPlayConfigSo& _config;
    std::vector<std::unique_ptr<IAutoMoveModifier>> _modifiers;
    AutoPlayComponent& _autoPlay;
    Filter<InputComponent> _input{_world};
    Filter<> _hero{_world, With<PlayerTagComponent, MovementComponent>, Without<IsDeadTagComponent>};
};

/// The battle's auto-move: the steer's blend of the pull towards pickups and then the push away from enemies.
std::unique_ptr<AutoMoveSystem> MakeAutoMoveSystem(Resolver& battle);

} // namespace vg
