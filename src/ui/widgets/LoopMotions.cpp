/*
 * Turns a clock into a pose: ActiveShare folds time into a cycle of motion and rest, and the
 * motions blend between key poses by that share. During the rest the two bounces hold their low
 * pose, and the jump holds the plain one.
 */
#include "ui/widgets/LoopMotions.h"

#include "base/math/Math.h"

#include <algorithm>
#include <optional>

namespace vg {
namespace {

// Shares of a jump's duration.
constexpr float SquashEnd = 0.25f;
constexpr float RiseEnd = 0.6f;

float EaseInQuad(float t) { return t * t; }
float EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

/// How much of the cycle's active part has passed; none while the loop rests or has yet to begin.
std::optional<float> ActiveShare(double clock, float duration, float rest) {
    if (duration <= 0) return std::nullopt;
    const double phase = std::fmod(clock, duration + rest);
    // With a duration of 1.5 and a rest of 2, clock 4 has phase 0.5 and share 0.33, while clock 2
    // falls in the rest. A clock still short of its delay gives a negative phase.
    if (phase < 0 || phase > duration) return std::nullopt;
    return static_cast<float>(phase / duration);
}

LoopPose Blend(LoopPose from, LoopPose to, float t) {
    return {Lerp(from.scale, to.scale, t), Lerp(from.lift, to.lift, t), Lerp(from.tilt, to.tilt, t)};
}

} // namespace

LoopPose BounceMotion::At(double clock) const {
    const LoopPose ground{minScale};
    const auto share = ActiveShare(clock - delay, bounceDuration, delayBetweenCycles);
    if (!share) return ground;

    // Even quarters rise and odd ones fall. A share of exactly 1 would give quarter 4, so it is
    // capped to 3, where t is 1 and the pose is the ground.
    const int quarter = std::min(static_cast<int>(*share * 4), 3);
    const float t = *share * 4 - static_cast<float>(quarter);
    const LoopPose top{maxScale, bounceHeight, quarter < 2 ? rotationAngle : -rotationAngle};
    return quarter % 2 == 0 ? Blend(ground, top, EaseOutQuad(t)) : Blend(top, ground, EaseInQuad(t));
}

LoopPose VerticalBounceMotion::At(double clock) const {
    const float share = ActiveShare(clock, bounceDuration, delayBetweenCycles).value_or(0);
    // The doubled share runs up and back: 0.25 gives 0.5, 0.5 gives 1 at the top, and 1 gives 0
    // again.
    return Blend({minScale}, {maxScale, bounceHeight}, SmoothStep(0, 1, PingPong(2 * share, 1)));
}

LoopPose JumpMotion::At(double clock) const {
    const float share = ActiveShare(clock - delay, jumpDuration, delayBetweenCycles).value_or(0);
    const LoopPose squashed{squashScale, -squashDip};
    const LoopPose top{jumpScale, jumpHeight};
    if (share < SquashEnd) return Blend({}, squashed, EaseInQuad(share / SquashEnd));
    if (share < RiseEnd) return Blend(squashed, top, EaseOutQuad(InverseLerp(SquashEnd, RiseEnd, share)));
    return Blend(top, {}, EaseInQuad(InverseLerp(RiseEnd, 1, share)));
}

} // namespace vg
