/*
 * Finds the two keys around a time and joins them with a cubic that meets both slopes.
 */
#include "base/math/Curve.h"

#include <algorithm>

namespace vg {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = toTime > fromTime ? (toValue - fromValue) / (toTime - fromTime) : 0;
    return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return {{{fromTime, fromValue}, {toTime, toValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The key before this one is at or before `time`, so the span below is above zero.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Slopes are per unit of time, hence the factor `span`. With flat slopes, 0 to 10 at t = 0.25
    // gives 10 × 0.0625 × 2.5 = 1.5625.
    return from.value * rest * rest * (1 + 2 * t) + next->value * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

} // namespace vg
