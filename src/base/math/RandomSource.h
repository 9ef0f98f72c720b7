#pragma once

#include "base/math/Vec2.h"

namespace vg {

/// Where a rule gets its chances. Every call below is exactly one draw, whatever its arguments, so a rule can say how
/// many it makes and be held to it, and a replay that feeds a rule the same source sees it decide the same.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// In [0, 1]; each source says whether it can give 1.
    virtual float Value() = 0;
    /// Excludes `max`; an empty range gives `min`.
    virtual int Range(int min, int max) = 0;
    /// Also at 0, which is never true, and at 1.
    virtual bool Chance(float probability) = 0;

    /// `min` + (`max` - `min`) × Value().
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// A unit vector at an angle drawn from [0, 360].
    Vec2 Direction() { return FromAngle(Range(0.f, 360.f)); }
};

} // namespace vg
