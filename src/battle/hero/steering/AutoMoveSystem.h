#pragma once

#include "battle/hero/steering/AutoMoveModifiers.h"
#include "combat/components/Hero.h"
#include "engine/ecs/System.h"

namespace vg {

/// Steers for a player who has switched auto-play on and let go of the joystick. It writes the input as the joystick
/// would, which overwrites it again before the next update.
class AutoMoveSystem final : public System {
public:
    struct Deps {
        World& world;
        const AutoPlayConfigSo& config;
    };
    explicit AutoMoveSystem(Deps deps);
    void OnUpdate(float deltaTime) override;

private:
    const AutoPlayConfigSo& _config;
    AutoPlayComponent& _autoPlay;
    AutoMoveCollectModifier _collect{_world, _config};
    AutoMoveEvadeModifier _evade{_world, _config};
    AutoMoveSteerModifier _steer{_world, _config, {&_collect, &_evade}};
    Filter<InputComponent> _input{_world};
    Filter<> _hero{_world, With<PlayerTagComponent, MovementComponent>, Without<IsDeadTagComponent>};
};

} // namespace vg
