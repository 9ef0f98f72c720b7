/*
 * Eases a weapon towards an aim in the mirrored space of its arm, where left and right share the
 * same angles.
 */
#include "combat/hero/GunAim.h"

#include "base/math/Math.h"
#include "engine/scene/Node.h"

#include <utility>

namespace vg {
namespace {

constexpr float SnapDegrees = 0.1f;

} // namespace

void FaceSide(Node& node, float x) {
    if (x != 0 && node.Scale().x != Sign(x)) node.SetScale({Sign(x), node.Scale().y});
}

void GunAim::Aim(Vec2 direction, float deltaTime) {
    direction = Normalized(direction);
    FaceSide(_armFlip, direction.x);

    const Vec2 previous = std::exchange(_lastDirection, direction);
    if (direction.x * previous.x < 0) {
        _weapon.SetRotation(AngleOf({std::abs(previous.x), -previous.y}));
        return;
    }
    // Dropping the sign of x folds left onto right: (-1, 1) and (1, 1) both aim at 45 degrees.
    const float target = AngleOf({std::abs(direction.x), direction.y});
    // From 0 towards 90 with `deltaTime * _rotationSpeed` at 0.25, 67.5 degrees remain and the
    // weapon is set to 22.5. The clamp makes a long frame land on the target instead of passing
    // it.
    const float remaining = DeltaAngle(_weapon.Rotation(), target) * (1 - Clamp01(deltaTime * _rotationSpeed));
    _weapon.SetRotation(std::abs(remaining) < SnapDegrees ? target : target - remaining);
}

} // namespace vg
