/*
 * Runs ConsentService against a scripted platform, once for each row of a table, and checks the
 * consent that it settles on, parts of its log and the banner's analytics event. A row's script
 * sets the platform's fields before the service is built; the test then starts the resolving and
 * steps the game's time until the service says that it is done. Each row gets a new fixture,
 * platform, analytics fake and log, so no answer carries over from one row to the next.
 */
#include "platform/consent/ConsentService.h"

#include "base/Error.h"
#include "tests/base/support/LogCapture.h"
#include "tests/data/support/DataFixture.h"
#include "tests/platform/support/PlatformFakes.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Purpose = IConsentPlatform::Purpose;

/// A platform that starts, or not, and answers as a case says.
struct ScriptedPlatform final : IConsentPlatform {
    // Held by reference: the fixture that owns the scheduler must outlive the platform.
    Scheduler& scheduler;
    /// None: it never starts.
    std::optional<Status> status;
    // Looked at before the status, so a platform that fails does so at once, whatever its status
    // says.
    bool startFails = false;
    Decisions stored;
    bool storedThrows = false;
    Response response;

    explicit ScriptedPlatform(Scheduler& scheduler) : scheduler(scheduler) {}

    Task<Status> InitializeAsync() override {
        if (startFails) throw Error("no network");
        // Without a status the start waits an hour on the scheduler, while the test steps through
        // nine seconds at most, so to the service the platform never answers.
        if (!status) co_await scheduler.DelayUnscaled(3600);
        co_return status.value_or(Status{});
    }
    Task<Response> ShowFirstLayerAsync() override { co_return response; }
    Decisions StoredDecisions() const override {
        // Separate from startFails, so a row can let the start fail and still have a store that
        // answers, or let both fail.
        if (storedThrows) throw Error("damaged store");
        return stored;
    }
    Task<> ShowPrivacySettingsAsync() override { co_return; }
    Task<Status> ClearSessionAsync() override { return InitializeAsync(); }
};

// The expected consent is given by position: first whether a regulation applies, then the
// analytics consent, then the other two.
struct Case {
    std::string name;
    std::function<void(ScriptedPlatform&)> script;
    ConsentData consent;
    /// Parts of log lines, each in a line of its own.
    std::vector<std::string> logged;
};

// Whatever the platform does, consent is resolved once: from the banner, from what was stored, or, when the platform
// fails or is slow, from what it had stored, with every service it has no answer for granted.
TEST(ConsentService, ResolvesFromTheBannerTheStoreOrTheFallback) {
    const IConsentPlatform::Decisions allDenied{
        {Purpose::Analytics, false, "here"}, {Purpose::Advertising, false, "here"}, {Purpose::Attribution, false}};
    const std::vector<Case> cases{
        {"outside any regulation, nothing stored",
         [](ScriptedPlatform& platform) {
             platform.status = {.shouldCollectConsent = false, .isBannerRequired = false};
         },
         {false, true, true, true},
         {"shouldCollectConsent=false | country=unknown, region=unknown, activeSettingsId=unknown, "
          "bannerRequired=false, consentCount=0",
          "Consent already collected, using stored consents (regulationApplicable=false, count=0)", "Resolved:"}},
        {"a denial in the banner",
         [&](ScriptedPlatform& platform) {
             // shouldCollectConsent is what brings up the banner. The name in the response,
             // DenyAll, must come back as the status of the analytics event.
             platform.status = {.shouldCollectConsent = true, .isBannerRequired = true};
             platform.response = {"DenyAll", allDenied};
         },
         {true, false, false, false},
         {"Showing consent banner", "[ConsentService] Analytics consent: false (processor: here)",
          "[ConsentService] Advertising consent: false (processor: here)"}},
        {"a later answer overrides an earlier one",
         [](ScriptedPlatform& platform) {
             platform.status = {.shouldCollectConsent = false, .isBannerRequired = true};
             // Both entries are for one purpose, so the later one wins and the consent ends
             // granted. The count in the log is of entries, 2, not of purposes.
             platform.stored = {{Purpose::Advertising, false}, {Purpose::Advertising, true}};
         },
         {true, true, true, true},
         {"count=2"}},
        {"only other services stored",
         [](ScriptedPlatform& platform) {
             platform.status = {.shouldCollectConsent = false, .isBannerRequired = true};
             // An answer for another purpose decides none of the three consents, so this denial
             // leaves them all granted.
             platform.stored = {{Purpose::Other, false}};
         },
         {true, true, true, true},
         {"No consent matched"}},
        {"the platform never starts",
         [](ScriptedPlatform& platform) { platform.stored = {{Purpose::Analytics, false}}; },
         {false, false, true, true},
         {"did not start in time"}},
        {"the platform fails, and so does its store",
         [](ScriptedPlatform& platform) {
             // With nothing to read from either side, each consent falls back to granted, and both
             // failures must be in the log with their own words.
             platform.startFails = true;
             platform.storedThrows = true;
         },
         {false, true, true, true},
         {"Failed to resolve consent: no network.", "GetConsents() threw: damaged store"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFixture game;
        game.Start();
        ScriptedPlatform platform(game.scheduler);
        // Has to run before the resolving starts, since the platform reads these fields as it is
        // called.
        c.script(platform);
        FakeAnalytics analytics;
        ConsentService service({platform, analytics, game.Services().Tasks()});
        LogCapture log;
        const Task<> resolving = service.ResolveConsentAsync();
        // Each pass counts as a second and the loop ends as soon as the service is resolved. A
        // platform that never starts must therefore be given up within nine seconds.
        for (int second = 0; second < 9 && !service.IsConsentResolved(); ++second) game.Step(60);
        ASSERT_TRUE(service.IsConsentResolved());
        EXPECT_EQ(service.Consent(), c.consent);
        for (const std::string& part : c.logged) EXPECT_THAT(log.lines, Contains(HasSubstr(part)));
        // The event is due only where the platform started and asked for consent. In the other
        // rows no event at all may be sent, so a banner reported without being shown would fail
        // here.
        if (platform.status && platform.status->shouldCollectConsent) {
            ASSERT_EQ(analytics.Named("consent_banner").size(), 1u);
            EXPECT_EQ(analytics.Named("consent_banner")[0].TextOf("status"), "DenyAll");
        } else {
            EXPECT_TRUE(analytics.events.empty());
        }
    }
}

} // namespace
} // namespace vg
