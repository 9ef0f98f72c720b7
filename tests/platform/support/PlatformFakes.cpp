/*
 * Holds the longer bodies of the platform fakes and registers the fakes in a scope under the
 * interfaces that the game asks for.
 */
#include "tests/platform/support/PlatformFakes.h"

#include "base/Error.h"

namespace vg {

// Gives a reference into the event's own parameters, so it lasts only as long as that event. The
// first parameter of the name counts, and a name that isn't there throws.
const AnalyticsParameter::Value& FakeAnalytics::Event::ValueOf(Text key) const {
    for (const AnalyticsParameter& parameter : parameters)
        if (parameter.name == key) return parameter.value;
    throw Error("the event '{}' has no parameter '{}'", name, key);
}

std::vector<FakeAnalytics::Event> FakeAnalytics::Named(Text eventName) const {
    // Works on a copy, so the result keeps the order of logging and later events don't change it.
    std::vector<Event> named = events;
    std::erase_if(named, [eventName](const Event& event) { return event.name != eventName; });
    return named;
}

Task<RewardedAdResult> FakeAds::ShowRewardedWithAdFreeAsync(std::string source) {
    rewardedSources.push_back(std::move(source));
    // Waits for a frame even when seconds is 0, so the result never comes within the call.
    co_await deps.scheduler.NextFrame();
    if (seconds > 0) co_await deps.scheduler.DelayUnscaled(seconds);
    // Read at the advert's end, so a change of ready while it plays still counts.
    co_return ready ? result : RewardedAdResult{};
}

Task<bool> FakeAds::TryShowInterstitialAsync(InterstitialPlacement placement) {
    interstitials.push_back(placement);
    co_return false;
}

Task<bool> FakeNotifications::RequestNotificationPermissionAsync() {
    // Only an undecided permission turns to granted; with any other status the request changes
    // nothing and just tells whether it is granted.
    if (status == NotificationPermissionStatus::NotDetermined) status = NotificationPermissionStatus::Granted;
    co_return status == NotificationPermissionStatus::Granted;
}

Task<NotificationPermissionStatus> FakeNotifications::CheckPermissionStatusAsync() { co_return status; }

void FakeNotifications::ScheduleNotification(int id, std::string_view title, std::string_view body,
                                             std::int64_t seconds) {
    // A delay under one second schedules nothing and leaves an earlier entry of the same id in
    // place.
    if (seconds >= 1) scheduled[id] = {std::string(title), std::string(body), seconds};
}

void InstallPlatformFakes(Scope& scope) {
    scope.Add<FakeAnalytics>().As<IAnalyticsService>();
    scope.Add<FakeAds>().As<IAdmonService, IInterstitialGate>();
    scope.Add<FakeNotifications>().As<INotificationService>();
    scope.Add<FakeAttribution>().As<IAttributionService, IAttributionGameService>();
    scope.Add<FakeRating>().As<INativeRatingService>();
    scope.Add<FakeConsent>().As<IConsentPlatform>();
}

} // namespace vg
