#include "battle/hero/steering/PlayerMovementSystem.h"

#include "battle/context/IPlayableAreaService.h"
#include "engine/physics/RigidBody.h"

namespace vg {

void PlayerMovementSystem::OnUpdate(float deltaTime) {
    const InputComponent* input = _input.Single();
    if (!input) return;
    for (auto [hero, movement, body, speed, lastDirection] : _heroes) {
        const Vec2 step = input->direction * (speed.effective * deltaTime);
        movement.worldPosition = _area.ClampPosition(body.transform->WorldPosition() + step);
        movement.direction = input->direction;
        body.rigidbody2D->SetPosition(movement.worldPosition);
        if (IsSteering(input->direction)) lastDirection.direction = Normalized(input->direction);
    }
}

} // namespace vg
