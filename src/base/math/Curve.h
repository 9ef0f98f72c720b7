#pragma once

#include <vector>

namespace vg {

/// A smooth function through keys with slopes, flat beyond the first and the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    /// In order of time.
    std::vector<Key> keys;

    static Curve Constant(float value) { return {{{0, value}}}; }
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    /// 0 when there are no keys.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;
};

} // namespace vg
