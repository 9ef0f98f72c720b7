#include "backend/server/ServerMailbox.h"

#include "base/records/Records.h"
#include "base/text/GuidSource.h"
#include "base/time/ManualClock.h"
#include "config/tables/ValueRanges.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

// Each player's mail is a list of the server's file that no record holds, held to the range of a save's lists: a forged
// one keeps its oldest mail, with a warning, and nobody else's changes.
TEST(ServerMailboxTest, AForgedListOfMailKeepsItsOldestAndTheRestOfTheFileStands) {
    constexpr auto Limit = static_cast<std::size_t>(ValueRanges::Holdings);
    TempFolder temp;
    ManualClock clock{DateTime(2026, 1, 5, 12)};
    GuidSource guids{7};
    std::map<std::string, std::vector<ServerNotification>> mail;
    for (std::size_t index = 0; index <= Limit; ++index)
        mail["forger"].push_back({fmt::format("m{}", index), "arena_ranking", "{}", 2102, 0});
    mail["other"].push_back({"o1", "arena_ranking", "{}", 2101, 0});
    const std::string forged = ToJsonText(mail);
    temp.Write("server/mail.json", forged);

    LogCapture log;
    ServerMailbox mailbox(temp.PathOf("server/mail.json"), clock, guids);
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr(
                                  "Brought into its range: forger: 100001 items are not from 0 to 100000")));
    // Compared whole, as the texts are too long to print.
    EXPECT_TRUE(temp.Read("server/mail.json.out-of-range") == forged);
    const auto kept = mailbox.List("forger", Limit + 1);
    ASSERT_EQ(kept.size(), Limit);
    EXPECT_EQ(kept.back().id, fmt::format("m{}", Limit - 1));
    EXPECT_EQ(mailbox.List("other", 10).size(), 1u);
    mail["forger"].pop_back();
    EXPECT_TRUE(temp.Read("server/mail.json") == ToJsonText(mail));
}

} // namespace
} // namespace vg
