#include "platform/analytics/AnalyticsService.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabase.h"
#include "core/device/UniqueIdentifierService.h"
#include "core/messages/EventBus.h"
#include "core/messages/TrackingMessages.h"
#include "data/battle/EnergyRepo.h"
#include "data/player/DeviceDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/input/IDesktop.h"
#include "platform/analytics/ButtonAnalyticsService.h"
#include "platform/analytics/IAnalyticsBackend.h"
#include "platform/analytics/UIAnalytics.h"
#include "tests/base/support/LogCapture.h"
#include "tests/data/support/DataFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vg {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Keeps what reaches it, over every start.
struct KeptBackend final : IAnalyticsBackend {
    std::vector<std::string> events;
    std::vector<AnalyticsParameters> parameters;
    std::vector<std::string> properties;
    std::vector<std::string> propertyValues;

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> values) override {
        events.emplace_back(name);
        parameters.emplace_back(values.begin(), values.end());
    }
    void SetUserProperty(std::string_view key, std::string_view value) override {
        properties.emplace_back(key);
        propertyValues.emplace_back(value);
    }
    void SetConsent(const ConsentData&) override {}

    long Count(std::string_view name) const { return std::ranges::count(events, name); }
};

/// A device that tells its screen and its graphics.
struct ToldDesktop final : IDesktop {
    int dpi = 0;
    bool astc = false;

    std::string Clipboard() const override { return {}; }
    void SetClipboard(std::string_view) override {}
    bool OpenLink(std::string_view) override { return false; }
    void TrustPages(std::string) override {}
    void Quit() override {}
    std::vector<std::string> PreferredLanguages() const override { return {}; }
    int ScreenDpi() const override { return dpi; }
    bool SupportsAstc6x6() const override { return astc; }
};

/// The user ids that the crash report is told.
struct UserIds final : CrashReportSink {
    std::vector<std::string> told;

    void RecordLine(std::string_view) override {}
    void RecordNonFatal(std::string_view) override {}
    void SetUserId(std::string_view userId) override { told.emplace_back(userId); }
};

/// The service over the saves of one data folder, started again as often as the test likes.
struct AnalyticsServiceTest : DataFixture, testing::Test {
    AnalyticsServiceTest() { Begin(); }

    /// A start of the game up to the app's load.
    void Begin() {
        Start();
        identifiers.emplace(UniqueIdentifierService::Deps{Get<KeyValueSettings>(), guids});
        identifiers->Warmup();
        service.emplace(AnalyticsService::Deps{backend, Get<DeviceDataRepo>(), Get<EnergyRepo>(),
                                               Get<InventoryDataRepo>(), tables, *identifiers, guids, desktop});
        service->OnBootstrapApploaded();
    }
    /// The boot's login comes before the player's consent is known.
    void Login() { service->OnBootstrapLoginCompleted("player"); }
    /// Closes the game, wherever the boot had got to, and starts it again.
    void StartAgain() {
        service.reset();
        identifiers.reset();
        Quit();
        Begin();
    }
    void Answer(bool analytics) { service->OnConsentResolved({true, analytics, analytics, analytics}); }

    KeptBackend backend;
    ToldDesktop desktop;
    SheetDatabase tables;
    std::optional<UniqueIdentifierService> identifiers;
    std::optional<AnalyticsService> service;
};

// The install goes once per install, when it is allowed to go: not when the game was closed at the consent question,
// nor at a start that was refused, but at the first that is allowed.
TEST_F(AnalyticsServiceTest, TheInstallIsSentOnceWhenTheAnswerAllowsIt) {
    Login();
    StartAgain();
    Login();
    Answer(false);
    EXPECT_TRUE(backend.events.empty());
    StartAgain();
    Login();
    Answer(true);
    EXPECT_EQ(backend.Count("install"), 1);
    EXPECT_EQ(backend.Count("login"), 1);
    StartAgain();
    Login();
    Answer(true);
    EXPECT_EQ(backend.Count("install"), 1);
    EXPECT_EQ(backend.Count("login"), 2);
}

// The login names the player to the crash report too, as it comes: a failed login's empty id as well.
TEST_F(AnalyticsServiceTest, TheLoginTellsTheCrashReportWhoseGameItIs) {
    const bool wasEnabled = GameLogger::IsCrashReportingEnabled();
    GameLogger::EnableCrashReporting();
    UserIds report;
    Login();
    service->OnBootstrapLoginCompleted("");
    if (!wasEnabled) GameLogger::DisableCrashReporting();
    EXPECT_EQ(report.told, (std::vector<std::string>{"player", ""}));
}

// The logins and the user properties say what the device tells of its screen and its graphics.
TEST_F(AnalyticsServiceTest, TheDeviceParametersSayWhatTheDeviceTells) {
    desktop.dpi = 401;
    desktop.astc = true;
    StartAgain();
    Answer(true);
    Login();
    const auto login = std::ranges::find(backend.events, "login") - backend.events.begin();
    ASSERT_LT(login, static_cast<long>(backend.events.size()));
    const AnalyticsParameters& sent = backend.parameters[static_cast<std::size_t>(login)];
    EXPECT_THAT(sent, Contains(AnalyticsParameter("screen_dpi", 401)));
    const auto astc = std::ranges::find(backend.properties, "supports_astc") - backend.properties.begin();
    ASSERT_LT(astc, static_cast<long>(backend.properties.size()));
    EXPECT_EQ(backend.propertyValues[static_cast<std::size_t>(astc)], "True");
}

// A whitelist without it drops the install for good, as though it had gone.
TEST_F(AnalyticsServiceTest, AnInstallThatTheWhitelistDropsIsNotSentLater) {
    Answer(true);
    RemoteConfig filtered;
    filtered.analyticsFilterConfig.whitelistedEvents = {"login"};
    service->OnConfigCompleted(tables, filtered);
    Login();
    StartAgain();
    Login();
    Answer(true);
    EXPECT_EQ(backend.Count("install"), 0);
    EXPECT_EQ(backend.Count("login"), 2);
}

// A tap reaches the analytics as "ui" with its screen and its name, unless it is one of the quiet ones or names no
// screen or no button.
TEST_F(AnalyticsServiceTest, ATapIsSentAsUiWithItsScreenAndNameUnlessQuietOrNameless) {
    const ButtonAnalyticsService taps({*service, router});
    const Guard bus = EventBus::Bind(router);
    Answer(true);
    Login();
    const auto before = backend.events.size();
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Tap::Sent("settings"));
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Tap::Quiet("play"));
    router.Publish(ButtonTapEvent{.tapName = "", .screenName = "shop"});
    router.Publish(ButtonTapEvent{.tapName = "inbox", .screenName = ""});
    ASSERT_EQ(backend.events.size(), before + 1);
    EXPECT_EQ(backend.events.back(), "ui");
    const AnalyticsParameters& sent = backend.parameters.back();
    const auto screen = std::ranges::find(sent, "screen", &AnalyticsParameter::name);
    ASSERT_NE(screen, sent.end());
    EXPECT_EQ(std::get<std::string>(screen->value), "battle");
    ASSERT_NE(screen + 1, sent.end()) << "the tap follows its screen";
    EXPECT_EQ((screen + 1)->name, "tap");
    EXPECT_EQ(std::get<std::string>((screen + 1)->value), "settings");
}

// The log says which user properties were set, and which the player's 'no' dropped.
TEST_F(AnalyticsServiceTest, TheLogSaysWhatBecameOfTheUserProperties) {
    LogCapture log;
    Login();
    service->SetCustomUserId("build_number", "12");
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("build_number"))));
    Answer(false);
    service->SetCustomUserId("combat_power", "900");
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("Set user property"))));
    EXPECT_THAT(log.lines, Contains(HasSubstr("waiting dropped")));
    EXPECT_THAT(log.lines, Contains("[ANALYTICS] [Analytics] Off for this run: user property combat_power dropped"));
    EXPECT_TRUE(backend.properties.empty());

    StartAgain();
    Login();
    service->SetCustomUserId("build_number", "12");
    Answer(true);
    EXPECT_THAT(log.lines, Contains("[ANALYTICS] [Analytics] Set user property: build_number=12"));
    EXPECT_THAT(log.lines, Contains("[ANALYTICS] [Analytics] Set user property: env=PROD"));
    EXPECT_THAT(backend.properties, Contains("build_number"));
}

} // namespace
} // namespace vg
