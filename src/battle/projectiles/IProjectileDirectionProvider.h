#pragma once

#include "base/math/Vec2.h"
#include "engine/ecs/Entity.h"

namespace vg {

/// Tells weapons and skills where to aim. Targets are enemies and breakable boxes. A direction reaches all the way to
/// its target, and is zero when there is none.
class IProjectileDirectionProvider {
public:
    virtual ~IProjectileDirectionProvider() = default;

    /// From the hero, shifted by `offset`, to the target that the hero holds.
    [[nodiscard]] virtual Vec2 GetClosestTargetDirection(Vec2 offset) const = 0;
    /// From any point to the target nearest to that point.
    [[nodiscard]] virtual Vec2 GetClosestTargetDirectionFrom(Vec2 worldPosition) const = 0;

    /// What a gun at `source` aims at: the target that it holds, unless another is clearly nearer. Null for none.
    [[nodiscard]] virtual Entity FindClosestFrom(Vec2 source, Entity held) const = 0;
    /// The target that the hero holds, or the null entity.
    [[nodiscard]] virtual Entity GetClosestTargetEntity() const = 0;
    /// Where the very nearest target last stood. The hero may be holding on to another.
    [[nodiscard]] virtual Vec2 GetAbsoluteClosePosition() const = 0;
};

} // namespace vg
