#include "engine/tween/Ease.h"

#include "base/math/Vec2.h"

namespace vg {
namespace {

float Bounce(float t) {
    // Four parabolas, each half as wide as the one before; the first is only its falling half.
    constexpr float Span = 2.75f;
    const float x = (1 - t) * Span;
    const auto hop = [x](float centre, float halfWidth) { return halfWidth * halfWidth - (x - centre) * (x - centre); };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 0.5f);
    return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

/// The `In` form of each family, in the order of the enumeration. The other two forms are mirrored from it.
constexpr float (*InForms[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) {
        constexpr float TenPercentOvershoot = 1.70158f;
        return t * t * (t + TenPercentOvershoot * (t - 1));
    },
    [](float t) {
        constexpr float Period = 0.3f;
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
    },
    Bounce,
};

} // namespace

float ApplyEase(Ease ease, float progress) {
    if (progress >= 1) return 1;
    if (progress <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return progress;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = InForms[index / 3];
    switch (index % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace vg
