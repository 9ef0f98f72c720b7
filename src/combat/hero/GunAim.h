#pragma once

#include "base/math/Vec2.h"

namespace vg {

class Node;

/// Mirrors a node to the side that `x` points to. Zero leaves it as it is.
void FaceSide(Node& node, float x);

/// An arm that points a gun or a bow. The weapon only ever aims to the right; mirroring the arm carries it to the left.
class GunAim final {
public:
    GunAim(Node& armFlip, Node& weapon, float rotationSpeed)
        : _armFlip(armFlip), _weapon(weapon), _rotationSpeed(rotationSpeed) {}

    /// Turns a little of the way. With no direction, the weapon comes to rest level.
    void Aim(Vec2 direction, float deltaTime);

    [[nodiscard]] Node& Arm() const { return _armFlip; }
    [[nodiscard]] Node& Weapon() const { return _weapon; }

private:
    Node& _armFlip;
    Node& _weapon;
    float _rotationSpeed;
    Vec2 _lastDirection;
};

} // namespace vg
