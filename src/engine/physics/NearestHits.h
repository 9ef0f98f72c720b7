#pragma once

#include "engine/physics/Physics.h"

#include <algorithm>
#include <span>

namespace vg {

/// Keeps the nearest of a ray's hits that fit in a buffer, in order. Of two at the same distance, the one added first
/// comes first.
class NearestHits final {
public:
    explicit NearestHits(std::span<RayHit> buffer) : _buffer(buffer) {}

    void Add(const RayHit& hit) {
        const auto hits = Found();
        const auto place = std::ranges::upper_bound(hits, hit.distance, {}, &RayHit::distance) - hits.begin();
        if (place == std::ssize(_buffer)) return;
        _count = std::min(_count + 1, _buffer.size());
        std::shift_right(_buffer.begin() + place, Found().end(), 1);
        _buffer[static_cast<std::size_t>(place)] = hit;
    }

    [[nodiscard]] std::span<RayHit> Found() const { return _buffer.first(_count); }

private:
    std::span<RayHit> _buffer;
    std::size_t _count = 0;
};

} // namespace vg
