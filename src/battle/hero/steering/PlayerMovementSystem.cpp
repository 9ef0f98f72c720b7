#include "battle/hero/steering/PlayerMovementSystem.h"

#include "battle/context/IPlayableAreaService.h"
#include "engine/physics/RigidBody.h"

namespace vg {

void PlayerMovementSystem::OnUpdate(float deltaTime) {
    const InputComponent* input = _input.Single();
    if (!input || _heroes.IsEmpty()) return;
    // A battle has one hero; should another body ever match, only the first is walked.
    auto [hero, movement, body, speed, lastDirection] = *_heroes.begin();
    const Vec2 step = input->direction * (speed.effective * deltaTime);
    movement.worldPosition = _area.ClampPosition(body.transform->WorldPosition() + step);
    movement.direction = input->direction;
    // Contacts never push the hero: it goes only where it is placed.
    if (body.rigidbody2D->Type() != BodyType::Kinematic) body.rigidbody2D->SetType(BodyType::Kinematic);
    body.rigidbody2D->SetPosition(movement.worldPosition);
    if (IsSteering(input->direction)) lastDirection.direction = Normalized(input->direction);
}

} // namespace vg
