#pragma once

#include "platform/rating/INativeRatingService.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vg {

/// The store's in-app review as a platform offers it: a flow is asked for first, and then launched. Each step
/// answers through its callback, now or later.
class IReviewManager {
public:
    /// What the store hands back for the launch.
    struct ReviewInfo {};
    /// Either the flow's info, or the store's error code.
    struct Answer {
        bool isGranted = false;
        ReviewInfo info;
        std::string errorCode;
    };

    virtual ~IReviewManager() = default;
    virtual void RequestReviewFlow(std::function<void(const Answer&)> done) = 0;
    /// Never tells whether a review was written.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
};

/// Runs the store's review flow through `manager`, and says in the log how far it got.
void RunReviewFlow(IReviewManager& manager, std::string_view platform);

/// A desktop has no store to be reviewed in, so its review manager is one that grants every flow and launches a
/// dialog that shows nothing.
class NativeRatingService final : public INativeRatingService {
public:
    void RequestReview() override;

private:
    /// Made at the first request, and kept.
    std::unique_ptr<IReviewManager> _manager;
};

} // namespace vg
