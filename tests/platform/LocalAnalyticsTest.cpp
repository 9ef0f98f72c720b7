#include "platform/analytics/LocalAnalytics.h"

#include "base/files/DataFolder.h"
#include "base/tasks/Scheduler.h"
#include "core/boot/ConsentData.h"
#include "tests/base/support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::HasSubstr;
using testing::Not;

// The ids of the events that earlier runs wrote are read a piece at a time, so that a file of any size, even far
// beyond the one that the game keeps, holds back each event sent again, lets a new one through, and passes the consent
// on.
TEST(LocalAnalyticsTest, AnEventSentAgainIsDroppedWhateverTheSizeOfTheFile) {
    TempFolder temp;
    DataFolder folder{temp.Path()};
    Scheduler scheduler;
    std::string written;
    int count = 0;
    for (; written.size() < (65u << 20); ++count)
        written += fmt::format(R"({{"event":"wave_end","parameters":{{"event_id":"old-{}","wave":3}}}})"
                               "\n",
                               count);
    temp.Write("analytics.jsonl", written);
    written.clear();

    LocalAnalytics analytics({folder, scheduler});
    const auto send = [&](const std::string& id) {
        const AnalyticsParameters parameters{{"event_id", id}};
        analytics.LogEvent("wave_end", parameters);
    };
    // Every id of the first two megabytes, whichever piece its line began in, and the last.
    for (int index = 0; index < 40'000; ++index) send(fmt::format("old-{}", index));
    send(fmt::format("old-{}", count - 1));
    send("new-1");
    send("new-1");
    analytics.SetConsent({.hasAnalyticsConsent = true});

    // The file beyond its size began anew, so that it holds only what this run wrote.
    const std::string now = temp.Read("analytics.jsonl");
    EXPECT_THAT(now, Not(HasSubstr("old-")));
    EXPECT_EQ(std::ranges::count(now, '\n'), 2) << now;
    EXPECT_THAT(now, HasSubstr(R"("event_id":"new-1")"));
    EXPECT_THAT(now, HasSubstr(R"("consent":"modes")"));
}

// Attribution starts with the player's id where the login gave one, and with the consents asked only where the
// regulation applies.
TEST(LocalAnalyticsTest, AttributionStartsWithThePlayerOnlyWhereTheLoginNamedOne) {
    TempFolder temp;
    DataFolder folder{temp.Path()};
    Scheduler scheduler;
    LocalAnalytics analytics({folder, scheduler});
    analytics.Start("", {});
    analytics.Start("player-7", {.isRegulationApplicable = true, .hasAttributionConsent = true});
    const std::string written = temp.Read("analytics.jsonl");
    EXPECT_THAT(written, HasSubstr(R"({"attribution":"start","parameters":{"regulated":0}})"));
    EXPECT_THAT(written, HasSubstr(R"({"attribution":"start","parameters":{"user_id":"player-7","regulated":1,)"
                                   R"("data_usage":1,"ads_personalization":0,"ad_storage":0}})"));
}

} // namespace
} // namespace vg
