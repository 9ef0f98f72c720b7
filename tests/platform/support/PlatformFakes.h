/*
 * Fakes of the platform's services: analytics, adverts, notifications, attribution, rating and
 * consent. They answer from public fields that a test sets beforehand, and keep what they are told
 * in public lists, maps and counters that it reads afterwards. InstallPlatformFakes puts them into
 * a scope under their interfaces, so the game's code reaches them as it would the real services.
 * The records grow over the whole life of a fake, so a test that counts from some point on has to
 * clear them or compare with an earlier count.
 */
#pragma once

#include "base/container/Scope.h"
#include "base/tasks/Scheduler.h"
#include "platform/ads/IAdmonService.h"
#include "platform/ads/IInterstitialGate.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/attribution/IAttributionService.h"
#include "platform/consent/ConsentService.h"
#include "platform/notifications/INotificationService.h"
#include "platform/rating/INativeRatingService.h"

#include <map>
#include <stdexcept>

namespace vg {

/// Keeps the events and user properties that it is given.
struct FakeAnalytics final : IAnalyticsService {
    struct Event {
        std::string name;
        AnalyticsParameters parameters;

        /// These throw when there is no such parameter of that kind.
        std::string TextOf(Text key) const { return std::get<std::string>(ValueOf(key)); }
        // Nothing is converted: std::get throws when the value was logged as another kind, such as
        // a decimal read as an integer.
        std::int64_t IntegerOf(Text key) const { return std::get<std::int64_t>(ValueOf(key)); }
        double DecimalOf(Text key) const { return std::get<double>(ValueOf(key)); }
        const AnalyticsParameter::Value& ValueOf(Text key) const;
    };

    // In the order of logging. A new event can move the list in memory, so references into it
    // don't outlast the next LogEvent.
    std::vector<Event> events;
    std::map<std::string, std::string> properties;
    /// An event of this name throws, as a report that could not be built.
    std::string refused;

    std::vector<Event> Named(Text eventName) const;

    void LogEvent(Text eventName, AnalyticsParameters parameters) override {
        // The throw comes before the event is kept, so a refused event leaves no trace. An empty
        // name refuses nothing.
        if (!refused.empty() && eventName == refused) throw std::runtime_error("refused");
        events.push_back({std::string(eventName), std::move(parameters)});
    }
    // A second value for a key replaces the first.
    void SetCustomUserId(Text key, Text value) override { properties[std::string(key)] = value; }
    // Goes through LogEvent, so it is found among the events and can be refused by its name too.
    void LogFirstLogin() override { LogEvent("first_login", {}); }
};

/// Adverts that last one frame.
struct FakeAds final : IAdmonService, IInterstitialGate {
    // The adverts wait on this scheduler, so it must outlive the fake.
    struct Deps {
        Scheduler& scheduler;
    } deps;
    explicit FakeAds(Deps given) : deps(given) {}

    // When false, a rewarded advert still takes its time, but ends with an empty result in place
    // of the one below.
    bool ready = true;
    RewardedAdResult result{.rewarded = true};
    /// How much longer than its frame a rewarded advert plays, on real time.
    float seconds = 0;
    // One entry for each advert asked for, also for those that ended with nothing.
    std::vector<std::string> rewardedSources;
    // Placements are noted although no interstitial is ever shown: the answer is false each time.
    std::vector<InterstitialPlacement> interstitials;

    bool IsRewardedReady() const override { return ready; }
    Task<RewardedAdResult> ShowRewardedWithAdFreeAsync(std::string source) override;
    Task<bool> TryShowInterstitialAsync(InterstitialPlacement placement) override;
};

// Keeps notifications in a map in place of sending them. Permission is granted from the start, so
// a test of the request has to set NotDetermined first.
struct FakeNotifications final : INotificationService {
    struct Scheduled {
        std::string title;
        std::string body;
        // The delay as it was given; it doesn't count down as time passes.
        std::int64_t secondsUntilFire = 0;
    };

    NotificationPermissionStatus status = NotificationPermissionStatus::Granted;
    // By the notification's id, so scheduling an id again replaces its text and delay.
    std::map<int, Scheduled> scheduled;
    int settingsOpened = 0;

    Task<bool> RequestNotificationPermissionAsync() override;
    NotificationPermissionStatus CheckPermissionStatus() const override { return status; }
    Task<NotificationPermissionStatus> CheckPermissionStatusAsync() override;
    void OpenNotificationSettings() override { ++settingsOpened; }
    void ScheduleNotification(int id, std::string_view title, std::string_view body, std::int64_t seconds) override;
    void CancelNotification(int id) override { scheduled.erase(id); }
    void CancelAllNotifications() override { scheduled.clear(); }
    // An empty guard holds nothing back: changes to the map take effect at once, also while a
    // caller keeps the guard.
    Guard HoldWrites() override { return {}; }
};

// Keeps one fact of each call, such as a purchase's sku, and drops the other arguments. Lists keep
// the order of the calls.
struct FakeAttribution final : IAttributionService, IAttributionGameService {
    std::vector<std::string> purchasedSkus;
    std::vector<std::string> adViews;
    // A running sum over all reports: two of 1500 micros each read 3000.
    double adRevenueMicros = 0;
    std::vector<EquipmentRarity> equips;
    std::vector<int> completedChapters;
    int evolutionUnlocks = 0;
    int tutorialCompletions = 0;

    void LogPurchase(Text sku, Text, float, Text, PurchaseEnvironment) override { purchasedSkus.emplace_back(sku); }
    void LogAdView(Text adUnitId, Text) override { adViews.emplace_back(adUnitId); }
    void LogAdRevenue(Text, Text, Text, double valueMicros, Text, Text) override { adRevenueMicros += valueMicros; }
    void LogEvoIndex10Unlock() override { ++evolutionUnlocks; }
    void LogFirstEquip(EquipmentRarity rarity) override { equips.push_back(rarity); }
    void LogTutorialCompletion() override { ++tutorialCompletions; }
    void LogChapterComplete(int chapter) override { completedChapters.push_back(chapter); }
};

struct FakeRating final : INativeRatingService {
    int requests = 0;

    void RequestReview() override { ++requests; }
};

/// A player who allowed everything at an earlier start, so that no banner asks.
struct FakeConsent final : IConsentPlatform {
    Task<Status> InitializeAsync() override { co_return {}; }
    // Without a co_return this is a plain function, so it throws at the call itself. A test whose
    // service brings up the banner fails there, not by waiting.
    Task<Response> ShowFirstLayerAsync() override { throw std::logic_error("nothing is asked"); }
    Decisions StoredDecisions() const override {
        return {{Purpose::Analytics, true}, {Purpose::Advertising, true}, {Purpose::Attribution, true}};
    }
    Task<> ShowPrivacySettingsAsync() override {
        ++settingsShown;
        // The co_return makes this a coroutine; without it the function would have to build a task
        // to return.
        co_return;
    }
    Task<Status> ClearSessionAsync() override { return InitializeAsync(); }

    int settingsShown = 0;
};

/// Registers all of the above under their interfaces, in place of whatever was registered before.
void InstallPlatformFakes(Scope& scope);

} // namespace vg
