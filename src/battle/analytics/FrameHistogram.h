#pragma once

#include "base/math/Math.h"

#include <array>

namespace vg {

/// Frame times, counted by the whole millisecond. The last bucket takes all that is longer.
class FrameHistogram final {
public:
    void Record(float seconds) { Add(Clamp(SaturatingCast(seconds * 1000), 0, BucketCount - 1), 1); }
    void Merge(const FrameHistogram& other) {
        for (int bucket = 0; bucket < BucketCount; ++bucket) Add(bucket, other._buckets[bucket]);
    }

    int FrameCount() const { return _frameCount; }

    int CalculatePercentile(float percentile) const {
        int remaining = static_cast<int>(static_cast<float>(_frameCount) * percentile);
        for (int bucket = 0; bucket < BucketCount; ++bucket)
            if ((remaining -= _buckets[bucket]) <= 0) return bucket;
        return BucketCount - 1;
    }

    int CountFramesAbove(int milliseconds) const {
        int count = 0;
        for (int bucket = milliseconds + 1; bucket < BucketCount; ++bucket) count += _buckets[bucket];
        return count;
    }

    /// Each frame counted at its bucket's lower bound, in single precision: at a rate that falls on a half of its
    /// first decimal, the rounding that follows goes by the float's own value.
    float CalculateAverageFps() const {
        if (_frameCount == 0) return 0;
        const float mean = static_cast<float>(_totalMilliseconds) / static_cast<float>(_frameCount);
        return mean > 0 ? 1000.f / mean : 0;
    }

private:
    static constexpr int BucketCount = 100;

    void Add(int bucket, int frames) {
        _buckets[bucket] += frames;
        _frameCount += frames;
        _totalMilliseconds += std::int64_t{bucket} * frames;
    }

    std::array<int, BucketCount> _buckets{};
    int _frameCount = 0;
    std::int64_t _totalMilliseconds = 0;
};

} // namespace vg
