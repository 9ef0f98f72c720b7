/*
 * Boots the app on its local platform services and checks adverts, consent, analytics, attribution
 * and notifications from the outside. Tests call a service or tap a popup, run frames, then read
 * the outcome from the returned task, the service's state, the captured log or analytics.jsonl in
 * the data folder. Start stores a full acceptance and waits until the app is ready; Open leaves
 * the stored answer alone and returns during the boot, which the consent tests need. Either one
 * replaces the running app, so services must be fetched again afterwards, while settings, the
 * analytics file and the host's clock carry over.
 */
#include "base/Error.h"
#include "base/container/Scope.h"
#include "base/files/DataFolder.h"
#include "base/files/Files.h"
#include "base/files/KeyValueSettings.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "config/remote/RemoteConfig.h"
#include "core/device/UniqueIdentifierService.h"
#include "core/messages/SettingsMessages.h"
#include "core/scenes/SceneLoader.h"
#include "data/offers/MonthlyCardDataRepo.h"
#include "engine/audio/AudioDevice.h"
#include "platform/ads/AdMediationService.h"
#include "platform/ads/IInterstitialAdService.h"
#include "platform/ads/InterstitialGateService.h"
#include "platform/ads/WrapperAdmonService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/attribution/AttributionService.h"
#include "platform/attribution/IAttributionService.h"
#include "platform/consent/ConsentService.h"
#include "platform/notifications/NotificationService.h"
#include "shop/offers/monthly/MonthlyCardConfig.h"
#include "tests/app/support/AppFixture.h"
#include "tests/engine/support/ScreenActions.h"
#include "ui/platform/ConsentBanner.h"
#include "ui/platform/NotificationPermissionService.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/popups/SettingsPopup.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ranges>

namespace vg {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// The app with its real local services, none of them faked.
struct PlatformServicesTest : AppFixture {
    /// As a player who accepted everything at an earlier start.
    void Start(Customize customize = {}) {
        // The acceptance is stored from within the customize hook, so the boot finds it and
        // doesn't stop at the banner. The caller's hook runs second and can put its own
        // implementations in place.
        Open([customize](Scope& scope) {
            ConsentBanner::AcceptAll(scope.Get<KeyValueSettings>());
            if (customize) customize(scope);
        });
        ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
        // The introduction would cover the popups.
        Get<SceneLoader>().Unload(SceneIndex::MainMenu);
        RunSeconds(0.5f);
    }
    // Begins a new run over the same host and data folder. It doesn't wait for the boot, so the
    // caller has to run frames until the banner shows or the app is ready.
    void Open(Customize customize = {}) {
        app.reset();
        app.emplace(host, AppOptions{.dataFolder = dataFolder.Path(), .customize = customize});
    }
    ScreenActions Screen() { return ScreenActions(app->GetEngine()); }
    // Needs the file to exist. Tests in which nothing may have been written yet read it with
    // value_or("") instead.
    std::string Events() { return *ReadFile(dataFolder.Path() + "/analytics.jsonl"); }
    // The search moves on by one character after a match, so overlapping matches count too: "aa"
    // is found twice in "aaa".
    static int Count(std::string_view text, std::string_view part) {
        int count = 0;
        for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

TEST_F(PlatformServicesTest, EventsCarryThePlayersStandingButNeverTheDeviceId) {
    Start();
    Get<IAnalyticsService>().LogSpendEvent("gem", "energy", 5);
    // The id and the player's standing come ahead of the event's own parameters, in this fixed
    // order. The id is matched by its form only, 36 hex digits and hyphens.
    EXPECT_THAT(
        Events(),
        ContainsRegex(R"("event":"econ_spend","parameters":\{"event_id":"[-0-9a-f]{36}","xp_level":0,)"
                      R"("coin_count":0,"gem_count":0,"energy_count":50,"type":"gem","source":"energy","amount":5\})"));
    EXPECT_THAT(Events(), Not(HasSubstr(Get<UniqueIdentifierService>().GetDeviceId())));

    Start();
    // The file now holds two starts. The first and the last match lie at the same place as long as
    // there is no second install.
    EXPECT_EQ(Events().find(R"("event":"install")"), Events().rfind(R"("event":"install")"));

    RemoteConfig filtered;
    filtered.analyticsFilterConfig.whitelistedEvents = {"wanted"};
    // Called by hand to put the filter into the running service without another boot.
    Get<AnalyticsService>().OnConfigCompleted(Get<SheetDatabase>(), filtered);
    for (const char* name : {"wanted", "dropped"}) Get<IAnalyticsService>().LogEvent(name);
    EXPECT_THAT(Events(), testing::AllOf(HasSubstr("wanted"), Not(HasSubstr("dropped"))));
}

// An event sent again and again writes over the parameters of the last one, which may have had other kinds of values
// in the same places, or more of them.
TEST_F(PlatformServicesTest, AKeptEventIsWrittenAsTheSameEventAsAList) {
    Start();
    auto& analytics = Get<IAnalyticsService>();
    // One buffer serves all three rounds, so each writes into what the last one left.
    AnalyticsEventBuffer event;
    for (const int wave : {1, 2, 3}) {
        event.Clear();
        event.Add("game_id", "a-run-id-longer-than-a-short-string");
        // Round 1 gives game_id, wave, only_first and stats. Round 2 gives game_id, text_or_number
        // as the number 7, and stats. Round 3 gives game_id, wave, text_or_number as a text, and
        // stats. The second and third places thus change their name, their kind of value or both,
        // and the count goes from 4 to 3 and back to 4.
        event.Add(wave == 2 ? "text_or_number" : "wave", wave == 2 ? 7 : wave);
        if (wave == 3) event.Add("text_or_number", "now a text");
        if (wave == 1) event.Add("only_first", 1.5);
        // Text returns a string to append to, so the value is formatted straight into the buffer:
        // "3,30" in the third round.
        fmt::format_to(std::back_inserter(event.Text("stats")), "{},{}", wave, wave * 10);
        analytics.LogBufferedEvent("kept", event);
    }
    // The same values as in round 3, passed as a list to give the line to compare with.
    analytics.LogEvent("kept", {{"game_id", "a-run-id-longer-than-a-short-string"},
                                {"wave", 3},
                                {"text_or_number", "now a text"},
                                {"stats", "3,30"}});

    const std::string written = Events();
    std::vector<std::string_view> lines;
    // Each line is cut from "xp_level" on, which leaves out the event_id before it; otherwise two
    // equal events couldn't be compared as text.
    for (const auto part : std::views::split(std::string_view(written), '\n'))
        if (const std::string_view line(part.begin(), part.end());
            line.find(R"("event":"kept")") != std::string_view::npos)
            lines.push_back(line.substr(line.find(R"(,"xp_level")")));
    // Three lines from the buffer and one from the list.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], HasSubstr(R"("wave":1,"only_first":1.5,"stats":"1,10"})"));
    EXPECT_THAT(lines[1], HasSubstr(R"("text_or_number":7,"stats":"2,20"})"));
    // Had anything of round 2 stayed behind in the buffer, these two would differ.
    EXPECT_EQ(lines[2], lines[3]);
}

TEST_F(PlatformServicesTest, AnAdvertPaysOnlyWhenWatchedAndOneAtATime) {
    Start();
    auto& ads = Get<IAdmonService>();
    // Left pending on purpose: while it runs, a second request has to be turned down.
    const auto closedEarly = ads.ShowRewardedAsync("energy");
    // Read without running a frame, so the refusal must come at once and not wait for the first
    // advert to end.
    EXPECT_FALSE(ads.ShowRewardedAsync("revival").Result());
    RunSeconds(1);
    EXPECT_TRUE(Get<AudioDevice>().IsPaused());
    // Closed after about a second, short of the end, so it finishes without a reward and the sound
    // comes back.
    Screen().TapOn("Popup_AdBreak/closeButton");
    RunSeconds(1);
    EXPECT_FALSE(closedEarly.Result());
    EXPECT_FALSE(Get<AudioDevice>().IsPaused());

    const auto watched = ads.ShowRewardedAsync("energy");
    RunSeconds(6);
    EXPECT_TRUE(watched.Result());

    // Enabling the card in the config and setting the lifetime flag together make the player
    // ad-free. The result below is read without running a frame, so no advert can have been sat
    // through.
    Get<MonthlyCardConfig>() = {.isEnabled = true, .triggerStartLevel = 0};
    Get<MonthlyCardDataRepo>().SetAdFreeLifetime(true);
    EXPECT_TRUE(ads.ShowRewardedWithAdFreeAsync("reroll").Result().adFree);
}

TEST_F(PlatformServicesTest, AnAdFreePlayerGetsNoInterstitialEvenWhenOneIsLoaded) {
    Start();
    auto& interstitials = Get<IInterstitialAdService>();
    // An advert has to be loaded first; otherwise the "not ready" below could simply mean that
    // none had arrived.
    ASSERT_TRUE(RunUntil([&] { return interstitials.IsInterstitialReady(); }, 30));

    Get<MonthlyCardConfig>() = {.isEnabled = true, .triggerStartLevel = 0};
    Get<MonthlyCardDataRepo>().SetAdFreeLifetime(true);
    EXPECT_FALSE(interstitials.IsInterstitialReady());
    const auto shown = interstitials.ShowInterstitialAsync("run_win");
    // The refusal is complete on return, with no frames run, and leaves both an event and a log
    // line.
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    EXPECT_THAT(Events(), ContainsRegex(R"("event":"ad_skipped_adfree","parameters":\{[^}]*"source":"run_win"\})"));
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr(
                               "[AdService] Ad-Free active - suppressing interstitial for placement: run_win")));
}

// A rewarded advert is the player's own choice, so an interstitial on screen doesn't hold it back; the log says only
// what the network did with it.
TEST_F(PlatformServicesTest, ARewardedAdvertIsTriedEvenOverAnInterstitialAndTheLogSaysWhatBecameOfIt) {
    Start();
    // The mediation service is used directly here, beneath the IAdmonService of the other advert
    // tests.
    auto& mediation = Get<AdMediationService>();
    const auto interstitial = mediation.ShowInterstitialAsync("run_win");
    RunSeconds(0.5f);
    const auto over = mediation.ShowRewardedAsync("energy");
    RunSeconds(0.5f);
    EXPECT_FALSE(over.Result());
    // Counts over the log as it stands at the time of the call, so the same text can be asked for
    // before and after an advert.
    const auto said = [this](std::string_view part) {
        return std::ranges::count_if(log.lines,
                                     [part](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("Rewarded ad failed to display")));
    EXPECT_EQ(said("Rewarded ad displayed"), 0);
    // The failed attempt must not have ended the interstitial under it, which still runs to its
    // end and reports success.
    RunSeconds(3);
    EXPECT_TRUE(interstitial.Result());

    // A rewarded advert has to be ready again before the next showing, so that this one can't fail
    // for want of a load.
    ASSERT_TRUE(RunUntil([&] { return mediation.IsReady(AdFormat::Rewarded); }));
    const auto watched = mediation.ShowRewardedAsync("energy");
    RunSeconds(6);
    EXPECT_TRUE(watched.Result());
    // Exactly one in the whole log: the attempt over the interstitial added no such line, and no
    // reward either.
    EXPECT_EQ(said("Rewarded ad displayed"), 1);
    EXPECT_EQ(said("User earned reward: break 1"), 1);
}

/// Refuses to load: a rewarded advert by a fault of the call, an interstitial as the network's own report.
struct RefusingAdNetwork final : IAdNetwork {
    int rewardedLoads = 0;
    int interstitialLoads = 0;

    Task<> InitializeAsync(bool) override { co_return; }
    std::string AdUnitId(AdFormat format) const override {
        return format == AdFormat::Rewarded ? "unit_rewarded" : "unit_interstitial";
    }
    // There is no co_await or co_return in here, so this is a plain function and not a coroutine:
    // the exception leaves the call itself, before any task exists. The kind of exception decides
    // what follows, Error being a fault of the call and AdNetworkFailure a report of the network.
    Task<std::string> LoadAsync(AdFormat format) override {
        if (format == AdFormat::Rewarded) {
            ++rewardedLoads;
            throw Error("no unit set up");
        }
        ++interstitialLoads;
        throw AdNetworkFailure("no fill");
    }
    // Completes without using the callbacks, so it never reports a display or a reward.
    Task<> ShowAsync(AdFormat, std::string, AdCallbacks) override { co_return; }
};

// What the network reports is a warning and is tried again later and later; a load that faults is an error, and is
// not tried again.
TEST_F(PlatformServicesTest, AFailedLoadIsTriedAgainAndAFaultyOneIsNot) {
    Start([](Scope& scope) { scope.Add<RefusingAdNetwork>().As<IAdNetwork>(); });
    // Room for the first load, a second one 2 seconds later and a third 4 seconds after that, at
    // about 6 seconds.
    RunSeconds(7);
    const auto& network = Get<RefusingAdNetwork>();
    EXPECT_EQ(network.rewardedLoads, 1);
    // Takes the errors out and leaves the list empty, so the expected one isn't left among the
    // captured errors.
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::ElementsAre(HasSubstr("Failed to load rewarded ad: no unit set up")));
    EXPECT_EQ(network.interstitialLoads, 3) << "after 2 and 4 seconds";
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("Interstitial failed to load (attempt 2): no fill")));
    EXPECT_FALSE(Get<AdMediationService>().ShowRewardedAsync("energy").Result());
}

TEST_F(PlatformServicesTest, InterstitialsKeepToTheirLimits) {
    Start();
    auto& gate = Get<InterstitialGateService>();
    // EvaluateGates gives a reason or no value at all; an empty string here means that nothing
    // holds the interstitial back.
    const auto refusal = [&](InterstitialPlacement placement = InterstitialPlacement::RunWin) {
        return gate.EvaluateGates(placement).value_or("");
    };
    // The advert has already been started when it arrives as the argument; this only runs it to
    // its end and checks that it counted.
    const auto watch = [&](Task<bool> advert) {
        RunSeconds(6);
        EXPECT_TRUE(advert.Result());
    };
    // A reference to the live settings, so a later change of one field already applies to the next
    // evaluation.
    InterstitialAdConfig& config = Get<RemoteConfig>().interstitialAdConfig;
    config = {.enabled = true, .firstShowSessionIndex = 1, .cooldownSeconds = 600, .maxPerSession = 2};

    // The gates answer with the first reason that applies. Each step below removes one reason to
    // uncover the next, so the order of the steps matters.
    EXPECT_EQ(refusal(InterstitialPlacement::BossKill), "placement_disabled");
    EXPECT_EQ(refusal(), "chapter_gate");
    config.firstShowChapterGate = 0;
    EXPECT_EQ(refusal(), "session_grace");
    // Moves the clock past the grace at the beginning of the session without running two minutes
    // of frames.
    host.Clock().Advance(TimeSpan::FromSeconds(120));
    watch(gate.TryShowInterstitialAsync(InterstitialPlacement::RunWin));
    EXPECT_EQ(refusal(), "cooldown");

    watch(Get<IAdmonService>().ShowRewardedAsync("energy"));
    EXPECT_EQ(refusal(), "rewarded_suppression");
    host.Clock().Advance(TimeSpan::FromSeconds(120));
    watch(gate.TryShowInterstitialAsync(InterstitialPlacement::RunWin));
    // maxPerSession is 2, and RunWin has been shown twice. The rewarded advert between them took
    // no place in that count, or the second would have been refused.
    EXPECT_EQ(refusal(), "session_cap");
}

// While the start waits for the player's consent the remote settings are not final, and no advert may interrupt.
TEST_F(PlatformServicesTest, NoInterstitialIsLetThroughBeforeTheStartHasSettledTheSettings) {
    // Open and not Start, which would store an answer and carry the boot past the point under
    // test.
    Open();
    ASSERT_TRUE(RunUntil([this] { return Screen().TryFindShown("Popup_Consent/denyAllButton") != nullptr; }));
    auto& gate = Get<InterstitialGateService>();
    // The settings themselves say enabled and set both first-show limits to 0, so the "disabled"
    // below comes from the unfinished boot.
    Get<RemoteConfig>().interstitialAdConfig = {.enabled = true, .firstShowChapterGate = 0, .firstShowSessionIndex = 0};
    EXPECT_EQ(gate.EvaluateGates(InterstitialPlacement::RunWin), "disabled");
    // The bare reason reads the same as an advert switched off in the settings; the description
    // tells the two apart.
    EXPECT_EQ(gate.DescribeRefusal("disabled", InterstitialPlacement::RunWin),
              "config not received yet (bootstrap incomplete)");

    RunSeconds(1);
    Screen().TapOn("Popup_Consent/denyAllButton");
    ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
    // The same settings as before the answer. That the refusal has moved on to the grace shows
    // that the boot was what had held it back.
    Get<RemoteConfig>().interstitialAdConfig = {.enabled = true, .firstShowChapterGate = 0, .firstShowSessionIndex = 0};
    EXPECT_EQ(gate.EvaluateGates(InterstitialPlacement::RunWin), "session_grace");
}

struct StrictBanner final : IConsentPlatform {
    struct Deps {
        Scheduler& scheduler;
    };
    // Tests pass only the seconds; the scope supplies Deps when it builds the object.
    StrictBanner(Deps deps, float startSeconds) : scheduler(deps.scheduler), startSeconds(startSeconds) {}

    // Startup takes as long as the test asks, to let the banner answer in time or come too late.
    Task<Status> InitializeAsync() override {
        co_await scheduler.DelayUnscaled(startSeconds);
        co_return {.shouldCollectConsent = true, .isBannerRequired = true};
    }
    // Only advertising is answered, with a no. The purposes it doesn't name end up as a yes in the
    // resolved consent.
    Task<Response> ShowFirstLayerAsync() override { co_return {"Granular", {{Purpose::Advertising, false}}}; }
    // Differs from the banner's answer on purpose, so the resolved consent shows which of the two
    // was used.
    Decisions StoredDecisions() const override { return {{Purpose::Analytics, false}}; }
    Task<> ShowPrivacySettingsAsync() override { co_return; }
    Task<Status> ClearSessionAsync() override { return InitializeAsync(); }

    Scheduler& scheduler;
    float startSeconds;
};

TEST_F(PlatformServicesTest, ConsentComesFromTheBannerOrElseFromWhatWasStored) {
    // The banner is up after one second, so its own answer counts: of the last three flags only
    // the advertising one is false.
    Start([](Scope& scope) { scope.Add<StrictBanner>(1.f).As<IConsentPlatform>(); });
    EXPECT_EQ(Get<IConsentService>().Consent(), (ConsentData{true, true, false, true}));
    // At 99 seconds the app gets ready without the banner. The stored no to analytics then
    // applies, and the first flag is false because no banner has answered.
    Start([](Scope& scope) { scope.Add<StrictBanner>(99.f).As<IConsentPlatform>(); });
    EXPECT_EQ(Get<IConsentService>().Consent(), (ConsentData{false, false, true, true}));
}

// Nothing is collected before the player has answered, and a 'no' holds for analytics and attribution alike, at this
// start and at the next, which asks nothing.
TEST_F(PlatformServicesTest, TheFirstStartAsksAndADenialKeepsEverythingOnTheDevice) {
    const auto asked = [this] { return Screen().TryFindShown("Popup_Consent/denyAllButton") != nullptr; };
    for (const bool firstStart : {true, false}) {
        // Start would write an acceptance over the denial, so both rounds use Open. The second
        // round finds the answer that the first one stored.
        Open();
        if (firstStart) {
            ASSERT_TRUE(RunUntil(asked));
            // Well past the usual start, to show that the boot really stands still and doesn't
            // just take long.
            RunSeconds(5);
            EXPECT_FALSE(app->IsReady()) << "the boot waits for the answer";
            EXPECT_THAT(log.lines, Not(testing::Contains(HasSubstr("Advanced consent set"))));
            Screen().TapOn("Popup_Consent/denyAllButton");
        }
        ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
        EXPECT_FALSE(asked());
        EXPECT_EQ(Get<IConsentService>().Consent(), (ConsentData{true, false, false, false}));
        Get<IAnalyticsService>().LogSpendEvent("gem", "energy", 5);
        Get<IAttributionService>().LogTutorialCompletion();
        // With everything denied the file may not exist at all, which counts as nothing written.
        const std::string written = ReadFile(dataFolder.Path() + "/analytics.jsonl").value_or("");
        EXPECT_THAT(written, Not(testing::AnyOf(HasSubstr(R"("event":)"), HasSubstr(R"("property":)"),
                                                HasSubstr(R"("attribution":)"))));
    }
}

TEST_F(PlatformServicesTest, AChoiceOfServicesIsKeptAsChosen) {
    Open();
    ASSERT_TRUE(RunUntil([this] { return Screen().TryFindShown("Popup_Consent/chooseButton") != nullptr; }));
    RunSeconds(1);
    Screen().TapOn("Popup_Consent/chooseButton");
    RunSeconds(0.5f);
    // The rows are off when a player chooses for the first time, so one tap turns attribution on
    // and leaves the others at no.
    Screen().TapOn("Popup_Consent/attributionRow");
    Screen().TapOn("Popup_Consent/saveButton");
    ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
    EXPECT_EQ(Get<IConsentService>().Consent(), (ConsentData{true, false, false, true}));
    Get<IAttributionService>().LogTutorialCompletion();
    // Attribution writes to the same file as analytics, so its record is present while no line
    // holds an analytics event.
    EXPECT_THAT(Events(), testing::AllOf(HasSubstr("af_tutorial_completion"), Not(HasSubstr(R"("event":)"))));
}

// Attribution is configured at the login, and says with which consent it starts once the answer is known.
TEST_F(PlatformServicesTest, AttributionLogsItsConfigurationTheConsentGivenAndItsStart) {
    Open();
    ASSERT_TRUE(RunUntil([this] { return Screen().TryFindShown("Popup_Consent/acceptAllButton") != nullptr; }));
    RunSeconds(1);
    Screen().TapOn("Popup_Consent/acceptAllButton");
    ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
    EXPECT_THAT(log.lines, testing::IsSupersetOf({HasSubstr("[Attribution] Configured"),
                                                  HasSubstr("[Attribution] Consent: regulated=true, data usage=true, "
                                                            "ads personalization=true, ad storage=true"),
                                                  HasSubstr("[Attribution] Started with consent data")}));
    // Gives the place of the first line with the text, or the end if there is none. The check
    // above has made sure that all three lines exist, so comparing the places compares their
    // order.
    const auto at = [this](std::string_view text) {
        return std::ranges::find_if(log.lines,
                                    [text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_LT(at("[Attribution] Configured"), at("[Attribution] Consent:"));
    EXPECT_LT(at("[Attribution] Consent:"), at("[Attribution] Started with consent data"));
}

TEST_F(PlatformServicesTest, AnAdvertsRevenueIsReportedAsRevenueWithTheMediationThatServedIt) {
    Open();
    ASSERT_TRUE(RunUntil([this] { return Screen().TryFindShown("Popup_Consent/acceptAllButton") != nullptr; }));
    RunSeconds(1);
    Screen().TapOn("Popup_Consent/acceptAllButton");
    ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
    // The revenue goes in as millionths of the currency: 1,250,000 is written as 1.25.
    Get<IAttributionService>().LogAdRevenue("unit-7", "network_a", "shop_gems", 1'250'000, "USD", "rewarded");
    EXPECT_THAT(Events(), HasSubstr(R"({"revenue":"ad","parameters":{"monetization_network":"network_a",)"
                                    R"("mediation_network":"Custom","currency":"USD","revenue":1.25,)"
                                    R"("ad_unit":"unit-7","placement":"shop_gems","ad_type":"rewarded"}})"));
    // The advert's revenue has a record of its own kind and must not turn up a second time as an
    // ordinary event.
    EXPECT_THAT(Events(), Not(HasSubstr("ad_revenue")));
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("[Attribution] Sent the ad revenue of network_a")));
}

TEST_F(PlatformServicesTest, TheUninstallTokenGoesOnceFromWhereverItComesFirst) {
    Open();
    ASSERT_TRUE(RunUntil([this] { return Screen().TryFindShown("Popup_Consent/acceptAllButton") != nullptr; }));
    RunSeconds(1);
    Screen().TapOn("Popup_Consent/acceptAllButton");
    ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
    // The request made during the start brought an empty token. That doesn't use up the one
    // sending, so the first refresh below still goes out.
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("Uninstall token from explicit request was empty")));

    Get<PushToken>().OnReceived.Emit("token-1");
    // A different token from the first, yet it is ignored: what counts is that one was sent, not
    // which.
    Get<PushToken>().OnReceived.Emit("token-2");
    EXPECT_EQ(Count(Events(), "uninstall_token"), 1);
    EXPECT_THAT(log.lines, testing::IsSupersetOf({HasSubstr("Uninstall token sent from refresh event"),
                                                  HasSubstr("Uninstall token from refresh event ignored")}));
}

// A first start that the player closes while the banner waits has sent nothing, and its install goes with the start
// that is answered, once.
TEST_F(PlatformServicesTest, AnInstallThatWaitedForAnAnswerThatNeverCameGoesWithTheNextAnswer) {
    const auto asked = [this] { return Screen().TryFindShown("Popup_Consent/acceptAllButton") != nullptr; };
    const auto installs = [this] {
        return Count(ReadFile(dataFolder.Path() + "/analytics.jsonl").value_or(""), R"("event":"install")");
    };
    Open();
    ASSERT_TRUE(RunUntil(asked));
    RunSeconds(1);
    // Replaces the app while its banner is still unanswered, as if the player had closed the game.
    Open();
    ASSERT_TRUE(RunUntil(asked));
    EXPECT_EQ(installs(), 0);
    RunSeconds(1);
    Screen().TapOn("Popup_Consent/acceptAllButton");
    ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
    EXPECT_EQ(installs(), 1);
    // Another start with an answer already stored must not report the install again.
    Start();
    EXPECT_EQ(installs(), 1);
}

// The settings open the banner again with the player's answer, and the change holds from the next start on: this run
// keeps what it resolved.
TEST_F(PlatformServicesTest, TheSettingsChangeTheAnswerForTheNextStart) {
    Start();
    // Takes the player's way through the settings popup. The text about the next start has to be
    // shown on the banner opened from there.
    const auto openBanner = [this] {
        Get<PopupLoader>().Show<SettingsPopup>(PopupKeys::SettingsPopup, {"ab-12", "1.0-7"});
        RunSeconds(0.5f);
        Screen().TapOn("Popup_Settings/consentButton");
        RunSeconds(0.5f);
        EXPECT_TRUE(Screen().TryFindShown("Popup_Consent/nextStartText"));
    };
    openBanner();
    Screen().TapOn("Popup_Consent/chooseButton");
    RunSeconds(0.5f);
    // The rows open with the stored answer, here a full acceptance, unlike the first choice where
    // they begin off.
    EXPECT_TRUE(Screen().TryFindShown("Popup_Consent/analyticsRow/selected"));
    // Going back and in again must leave the rows as they were, since the single tap on analytics
    // below has to turn it off.
    Screen().TapOn("Popup_Consent/backButton");
    RunSeconds(0.5f);
    Screen().TapOn("Popup_Consent/chooseButton");
    RunSeconds(0.5f);
    Screen().TapOn("Popup_Consent/analyticsRow");
    Screen().TapOn("Popup_Consent/saveButton");
    RunSeconds(0.5f);
    EXPECT_FALSE(Screen().TryFindShown("Popup_Consent"));
    // Still the acceptance this run began with, although the new answer has been saved.
    EXPECT_EQ(Get<IConsentService>().Consent(), (ConsentData{true, true, true, true}));

    // Not Start, which would store a full acceptance over the choice just saved.
    Open();
    ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
    EXPECT_EQ(Get<IConsentService>().Consent(), (ConsentData{true, false, true, true}));
    // Open doesn't clear the introduction away as Start does, and it would cover the popups used
    // next.
    Get<SceneLoader>().Unload(SceneIndex::MainMenu);
    RunSeconds(0.5f);

    // Closed unanswered, it changes nothing.
    openBanner();
    Screen().TapOn("Popup_Consent/closeButton");
    RunSeconds(0.5f);
    Open();
    ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
    EXPECT_EQ(Get<IConsentService>().Consent(), (ConsentData{true, false, true, true}));
}

TEST_F(PlatformServicesTest, TheSoftAskRestsBetweenShowingsAndAllowingSchedulesTheReminders) {
    Start();
    // Asks the service to show its popup and tells whether it really did, after a second for it to
    // appear.
    const auto ask = [&] {
        Get<NotificationPermissionService>().ShowPermissionPopupIfNeeded();
        RunSeconds(1);
        return Screen().TryFindShown("Popup_NotificationPermission") != nullptr;
    };
    ASSERT_TRUE(ask());
    Screen().TapOn("denyButton");
    // Asked straight after a denial it keeps quiet; 20 hours later it shows again.
    EXPECT_FALSE(ask());
    host.Clock().Advance(TimeSpan::FromHours(20));
    ASSERT_TRUE(ask());
    Screen().TapOn("allowButton");
    RunSeconds(1);

    Start();
    // A reference to the live list, so the emptying below can be seen through it. It belongs to
    // this app and isn't used after the next Start.
    const auto& scheduled = Get<NotificationService>().Scheduled();
    // The added second covers a fire time that falls just short of the hour: 19:59:59 becomes
    // 20:00:00 and reads as 20.
    EXPECT_EQ(DateTime::FromUnixSeconds(scheduled.at(1001).fireTime + 1).Hour(), 20);
    EXPECT_TRUE(scheduled.contains(1003));
    Get<Router>().Publish(SetNotificationsEnabledEvent{false});
    EXPECT_TRUE(scheduled.empty());

    // The switch is the settings popup's; a start follows the system's permission alone.
    Get<KeyValueSettings>().SetBool(SettingsKeys::Notifications, false);
    // The reminder is back although the stored switch is off.
    Start();
    EXPECT_TRUE(Get<NotificationService>().Scheduled().contains(1001));
}

TEST_F(PlatformServicesTest, AReminderScheduledAgainIsCancelledFirstAndAGrantedPermissionAnswersAtOnce) {
    Start();
    auto& notifications = Get<NotificationService>();
    // Drops what the start has logged, leaving only the lines of the three calls below.
    log.lines.clear();
    // The first and third calls each log a cancellation and then a scheduling, four lines in all.
    // The cancellation comes even for the first, when this test has scheduled nothing under the id
    // yet.
    notifications.ScheduleNotification(7, "Again", "soon", 60);
    notifications.ScheduleNotification(7, "Again", "soon", 0);
    notifications.ScheduleNotification(7, "Again", "later", 90);
    std::vector<std::string> told;
    for (const std::string& line : log.lines)
        if (line.find("[ID:7]") != std::string::npos) told.push_back(line.substr(line.find("Notification")));
    ASSERT_EQ(told.size(), 4u) << "a delay under a second does nothing at all";
    EXPECT_EQ(told[0], "Notification cancelled [ID:7]");
    EXPECT_THAT(told[1], testing::StartsWith("Notification scheduled [ID:7] \"Again\" at "));
    EXPECT_EQ(told[2], "Notification cancelled [ID:7]");
    EXPECT_THAT(told[3], testing::EndsWith("(in 90s)"));

    notifications.OpenNotificationSettings();
    // The task must be complete on return, with no popup and no frames in between.
    const Task<bool> allowed = notifications.RequestNotificationPermissionAsync();
    ASSERT_TRUE(allowed.IsCompleted()) << "nothing to ask once it is allowed";
    EXPECT_TRUE(allowed.Result());
}

TEST_F(PlatformServicesTest, AHeldBatchOfRemindersReachesTheDiskWholeWhenItEnds) {
    Start();
    auto& notifications = Get<NotificationService>();
    // Builds a second service over the same folder, so it reports what is on the disk and not what
    // the running service has in memory. The lambda returns the list by value, so it outlives the
    // temporary service.
    const auto stored = [&] {
        return NotificationService({Get<DataFolder>(), host.Clock(), Get<Scheduler>()}).Scheduled();
    };
    notifications.ScheduleNotification(1, "Kept", "at once", 60);
    {
        const Guard outer = notifications.HoldWrites();
        {
            // Holds can be nested. The end of this inner one must not write anything yet, because
            // the outer one still stands.
            const Guard inner = notifications.HoldWrites();
            notifications.ScheduleNotification(2, "Held", "back", 60);
        }
        notifications.CancelNotification(1);
        // The disk still shows the state from before the batch: 1 is there although it was
        // cancelled, and 2 is missing although the inner hold has ended.
        EXPECT_TRUE(stored().contains(1));
        EXPECT_FALSE(stored().contains(2));
    }
    // As soon as the batch ends, so that a kill after it loses nothing of it.
    EXPECT_FALSE(stored().contains(1));
    EXPECT_TRUE(stored().contains(2));
}

} // namespace
} // namespace vg
