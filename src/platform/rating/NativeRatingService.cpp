/*
 * Runs a store review in two steps: a flow is requested from a review manager and, once granted,
 * launched, with a log line at each step. The steps talk only to IReviewManager, so they work
 * alike whether its callbacks come at once or later. The manager made here is the desktop one,
 * which answers both calls before they return.
 */
#include "platform/rating/NativeRatingService.h"

#include "base/log/GameLogger.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "RATING";

class DesktopReviewManager final : public IReviewManager {
public:
    void RequestReviewFlow(std::function<void(const Answer&)> done) override { done({.isGranted = true}); }
    void LaunchReviewFlow(const ReviewInfo&, std::function<void()> done) override { done(); }
};

} // namespace

void RunReviewFlow(IReviewManager& manager, std::string_view platform) {
    GameLogger::Log(Tag, "[NativeRatingService] RequestReview called, platform: {0}", platform);
    GameLogger::Log(Tag, "[NativeRatingService] Requesting Android In-App Review");
    // The callback keeps the manager by reference and may run after this function has returned, so
    // the manager must outlive the flow.
    manager.RequestReviewFlow([&manager](const IReviewManager::Answer& answer) {
        if (!answer.isGranted) {
            GameLogger::LogError(Tag, "[NativeRatingService] Android review request failed: {0}", answer.errorCode);
            return;
        }
        GameLogger::Log(Tag, "[NativeRatingService] RequestReviewFlow succeeded, launching review dialog");
        manager.LaunchReviewFlow(answer.info, [] {
            GameLogger::Log(Tag,
                            "[NativeRatingService] LaunchReviewFlow completed (user may or may not have reviewed)");
        });
    });
}

void NativeRatingService::RequestReview() {
    if (!_manager) _manager = std::make_unique<DesktopReviewManager>();
    RunReviewFlow(*_manager, "Linux");
}

} // namespace vg
