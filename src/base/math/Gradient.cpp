/*
 * Blends between the first key later than the given time and the key before it.
 */
#include "base/math/Gradient.h"

#include "base/math/Math.h"

namespace vg {

Color Gradient::Evaluate(float time) const {
    for (std::size_t next = 1; next < keys.size(); ++next) {
        const Key& from = keys[next - 1];
        const Key& to = keys[next];
        // Before the first key InverseLerp gives 0, so the first colour holds.
        if (time < to.time) return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
    }
    return keys.empty() ? Colors::White : keys.back().color;
}

} // namespace vg
