#include "combat/hero/CharacterMovement.h"

#include "combat/components/Movement.h"

namespace vg {
namespace {

/// Below this squared length a direction counts as none.
constexpr float StandStill = 1e-10f;

} // namespace

void CharacterMovement::OnUpdate() {
    const auto* movement = TryGet<MovementComponent>();
    const Vec2 direction = movement ? movement->direction : Vec2{};
    const bool isRunning = direction.x * direction.x + direction.y * direction.y >= StandStill;
    _idle.SetActive(!isRunning);
    _running.SetActive(isRunning);
    if (isRunning) _running.SetScale({direction.x > 0 ? -1.f : 1.f, _running.Scale().y});
}

} // namespace vg
