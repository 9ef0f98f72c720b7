#pragma once

#include "base/log/GameLogger.h"
#include "platform/rating/INativeRatingService.h"

namespace vg {

/// A desktop has no store to be reviewed in, so this answers like a store that decides to show nothing.
class NativeRatingService final : public INativeRatingService {
public:
    void RequestReview() override {
        GameLogger::Log("RATING", "[NativeRatingService] RequestReview called, platform: {0}", "Linux");
    }
};

} // namespace vg
