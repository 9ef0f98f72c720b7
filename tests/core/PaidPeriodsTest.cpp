/*
 * Checks how paid stretches of time are kept as a list of separate spans, and how questions about
 * them are answered. Days are counted from one fixed Monday, whose hour is the one at which a game
 * day begins, so day 0 starts exactly at that moment. A span includes its start and stops just
 * short of its end, which is why neighbouring days touch and join. Hand-made cases come first,
 * then random payments held against a plain set of day numbers, and last a damaged saved list.
 */
#include "core/time/PaidPeriods.h"

#include "base/records/Records.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace vg {
namespace {

constexpr std::int64_t Day = 86400;
const DateTime Monday(2027, 3, 8, 16);

PaidSpan DayAt(int day) { return GameDayOf(Monday.AddDays(day)); }
// Looks three hours into the day, well away from the borders between days.
bool CoversDay(const PaidPeriods& paid, int day) { return paid.Covers(Monday.AddDays(day).AddHours(3)); }

TEST(PaidPeriods, JoinsTheDaysThatTouchAndSaysWhatIsNew) {
    PaidPeriods paid;
    EXPECT_TRUE(paid.insert(DayAt(0)));
    EXPECT_FALSE(paid.insert(DayAt(0)));
    EXPECT_TRUE(paid.insert(DayAt(2)));
    EXPECT_EQ(paid.size(), 2u);
    // Day 1 touches both neighbours, so the two spans become one from day 0 to the end of day 2.
    EXPECT_TRUE(paid.insert(DayAt(1)));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(*paid.begin(), (PaidSpan{DayAt(0).from, DayAt(2).to}));
    EXPECT_FALSE(paid.insert({DayAt(1).from + 5, DayAt(1).to - 5}));
    EXPECT_FALSE(paid.insert({DayAt(4).from, DayAt(4).from}));
    EXPECT_FALSE(paid.insert({DayAt(5).to, DayAt(5).from}));
    EXPECT_EQ(GameWeekOf(Monday.AddDays(6)), (PaidSpan{DayAt(0).from, DayAt(0).from + 7 * Day}));
    EXPECT_FALSE(CoversDay(paid, -1));
    EXPECT_TRUE(CoversDay(paid, 0));
    EXPECT_FALSE(CoversDay(paid, 3));
    EXPECT_EQ(paid.FirstUnpaidFrom(Monday.AddHours(5)), Monday.AddDays(3));
    EXPECT_EQ(paid.FirstUnpaidFrom(Monday.AddDays(3)), Monday.AddDays(3));
}

// Days 0 to 2 and 5 paid: what is left unpaid of a stretch, and where the last so many unpaid seconds of it begin.
TEST(PaidPeriods, CountsTheUnpaidTimeOfAStretchFromItsEnd) {
    PaidPeriods paid;
    paid.insert({DayAt(0).from, DayAt(2).to});
    paid.insert(DayAt(5));
    const std::int64_t from = DayAt(-1).from + Day / 2;
    const std::int64_t to = DayAt(6).from + Day / 4;
    // Half of day -1, all of days 3 and 4 and a quarter of day 6 are unpaid: 2.75 days.
    EXPECT_EQ(paid.UnpaidSeconds({from, to}), Day / 2 + 2 * Day + Day / 4);
    EXPECT_EQ(paid.UnpaidSeconds({DayAt(1).from, DayAt(1).to}), 0);
    EXPECT_EQ(paid.UnpaidSeconds({to, from}), 0);
    EXPECT_EQ(paid.StartOfLastUnpaid({from, to}, Day / 4), DayAt(6).from);
    // Counting back a day takes the quarter of day 6, skips paid day 5 and needs three quarters
    // more from the end of day 4.
    EXPECT_EQ(paid.StartOfLastUnpaid({from, to}, Day), DayAt(4).to - 3 * Day / 4);
    EXPECT_EQ(paid.StartOfLastUnpaid({from, to}, 5 * Day / 2), DayAt(-1).from + 3 * Day / 4);
    // Nine days are more than the 2.75 unpaid ones, so the answer stops at the stretch's own
    // start.
    EXPECT_EQ(paid.StartOfLastUnpaid({from, to}, 9 * Day), from);
    EXPECT_EQ(paid.StartOfLastUnpaid({DayAt(5).from, DayAt(5).to}, Day), DayAt(5).from);
    EXPECT_EQ(paid.EndOfFirstUnpaid(from, Day / 4), from + Day / 4);
    EXPECT_EQ(paid.EndOfFirstUnpaid(from, Day), DayAt(3).from + Day / 2);
    EXPECT_EQ(paid.EndOfFirstUnpaid(DayAt(1).from, 3 * Day), DayAt(6).from + Day);
}

TEST(PaidPeriods, AStretchDueOnlyAfterTheLastPaymentAndUnpaid) {
    PaidPeriods paid;
    paid.insert(DayAt(5));
    const std::int64_t last = Monday.AddDays(1).ToUnixSeconds();
    EXPECT_FALSE(IsDue(DayAt(0), last, paid));
    // Day 1 starts at the very second of the last payment, which isn't yet after it.
    EXPECT_FALSE(IsDue(DayAt(1), last, paid));
    EXPECT_TRUE(IsDue(DayAt(2), last, paid));
    EXPECT_FALSE(IsDue(DayAt(5), last, paid));
    EXPECT_TRUE(IsDue(DayAt(0), 0, {}));
}

// Whatever is paid in whatever order, a day once paid stays paid; and while the spans fit, no other day is.
TEST(PaidPeriods, NoDayOncePaidIsEverUnpaid) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        PaidPeriods paid;
        std::set<int> days;
        std::string steps;
        // Once it has closed a gap, more is paid than was.
        bool closedAGap = false;
        for (int step = 0; step < 60; ++step) {
            const int day = std::uniform_int_distribution(-40, 400)(random);
            const int length = std::uniform_int_distribution(1, 8)(random);
            const PaidSpan span{DayAt(day).from, DayAt(day + length - 1).to};
            // Printed on failure, since another standard library may draw other numbers from the
            // same seed.
            steps += fmt::format(" +{}x{}", day, length);
            bool isNew = false;
            for (int each = day; each < day + length; ++each) isNew |= days.insert(each).second;
            // A full list closes its oldest gap to make room.
            const bool wasFull = paid.size() == PaidPeriods::MostSpans;
            // insert runs in every round; just the comparison is skipped once a gap has been
            // closed.
            if (const bool inserted = paid.insert(span); !closedAGap)
                EXPECT_EQ(inserted, isNew) << "seed " << seed << ":" << steps;
            ASSERT_LE(paid.size(), PaidPeriods::MostSpans);
            for (const int each : days) ASSERT_TRUE(CoversDay(paid, each)) << "seed " << seed << ":" << steps;
            closedAGap |= wasFull && paid.size() == PaidPeriods::MostSpans;
            // Payments reach from day -40 to day 407, so the scan also looks past both ends.
            if (!closedAGap)
                for (int each = -45; each < 410; ++each)
                    ASSERT_EQ(CoversDay(paid, each), days.contains(each)) << "seed " << seed << ":" << steps;
        }
    }
}

TEST(PaidPeriods, ReadsADamagedListAsTheSpansThatItHolds) {
    const auto paid = FromJsonText<PaidPeriods>(R"([{"from": 500, "to": 900}, {"from": 100, "to": 200},
                                                  {"from": 150, "to": 600}, {"from": 7, "to": 3}])",
                                                "test");
    // 100-200 and 150-600 overlap, and 500-900 overlaps the two together; the reversed 7-3 is
    // dropped.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(*paid.begin(), (PaidSpan{100, 900}));
    EXPECT_EQ(ToJsonText(paid), R"([{"from":100,"to":900}])");
}

} // namespace
} // namespace vg
