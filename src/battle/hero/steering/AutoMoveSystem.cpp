#include "battle/hero/steering/AutoMoveSystem.h"

#include "battle/hero/steering/PlayerMovementSystem.h"
#include "config/tuning/AutoPlayConfigSo.h"

namespace vg {

AutoMoveSystem::AutoMoveSystem(Deps deps)
    : System(deps.world), _config(deps.config), _autoPlay(_world.Add<AutoPlayComponent>(_world.Create())) {}

void AutoMoveSystem::OnUpdate(float deltaTime) {
    InputComponent* input = _input.Single();
    if (!input) return;
    if (IsSteering(input->direction)) {
        _autoPlay.autoMoveIdleTime = 0;
        return;
    }

    _autoPlay.autoMoveIdleTime += deltaTime;
    if (!_autoPlay.isActive || _autoPlay.autoMoveIdleTime < _config.autoMoveIdleDelaySeconds) return;
    if (const Entity hero = _hero.First()) input->direction = _steer.Modify({}, hero, deltaTime);
}

} // namespace vg
