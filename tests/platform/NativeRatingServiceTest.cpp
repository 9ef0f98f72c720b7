/*
 * Checks the flow that asks the player for a rating by its log lines and its launches: a refused
 * request ends in one error without a launch, and a granted one goes on to the dialog. The refusal
 * is played through RunReviewFlow with a scripted store, the grant through the service itself.
 */
#include "platform/rating/NativeRatingService.h"

#include "tests/base/support/LogCapture.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::ElementsAre;

/// A store that answers the request as it is told, and counts the launches.
struct ScriptedReviewManager final : IReviewManager {
    Answer answer;
    int launches = 0;

    // Calls back before it returns, so the whole flow is over when RunReviewFlow comes back and
    // the test needs no waiting.
    void RequestReviewFlow(std::function<void(const Answer&)> done) override { done(answer); }
    void LaunchReviewFlow(const ReviewInfo&, std::function<void()> done) override {
        ++launches;
        done();
    }
};

// Both outcomes begin with these two lines, in this order, as ElementsAre compares the whole list.
constexpr const char* Called = "[RATING] [NativeRatingService] RequestReview called, platform: Linux";
constexpr const char* Requesting = "[RATING] [NativeRatingService] Requesting Android In-App Review";

TEST(NativeRatingServiceTest, AGrantedFlowIsLaunchedAndARefusedOneIsLoggedAsAnErrorAndDropped) {
    ScriptedReviewManager store;
    store.answer = {.isGranted = false, .errorCode = "PlayStoreNotFound"};
    LogCapture refused;
    RunReviewFlow(store, "Linux");
    EXPECT_EQ(store.launches, 0);
    EXPECT_THAT(refused.lines,
                ElementsAre(Called, Requesting,
                            "[RATING] [NativeRatingService] Android review request failed: PlayStoreNotFound"));
    // The refusal is captured twice, among the lines and among the errors, and the errors must
    // hold nothing else.
    EXPECT_EQ(refused.errors.size(), 1u);

    // The desktop's own store grants the flow, and its dialog shows nothing.
    LogCapture granted;
    NativeRatingService service;
    service.RequestReview();
    EXPECT_THAT(granted.lines,
                ElementsAre(Called, Requesting,
                            "[RATING] [NativeRatingService] RequestReviewFlow succeeded, launching review dialog",
                            "[RATING] [NativeRatingService] LaunchReviewFlow completed (user may or may not have "
                            "reviewed)"));
    EXPECT_TRUE(granted.errors.empty());
}

} // namespace
} // namespace vg
