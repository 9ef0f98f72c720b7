#pragma once

#include "base/records/Reflect.h"
#include "base/time/DateTime.h"
#include "core/time/GameCalendar.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vg {

/// A stretch of the game's time, from `from` up to `to` (Unix seconds), that something has paid for.
struct PaidSpan {
    std::int64_t from = 0;
    std::int64_t to = 0;

    bool operator==(const PaidSpan&) const = default;
};
BOOST_DESCRIBE_STRUCT(PaidSpan, (), (from, to))
/// From the week before 1970, which holds a flat clock battery's first day, to the year 3000.
inline constexpr double EarliestPaidTime = -7 * 86'400;
inline constexpr double LatestPaidTime = 32'503'680'000;
VG_DESCRIBE_RANGES(PaidSpan, {"from", EarliestPaidTime, LatestPaidTime}, {"to", EarliestPaidTime, LatestPaidTime})

/// The game days, weeks or other stretches of time for which a feature has paid, so that none pays twice whatever the
/// game's clock does: when the clock goes back (a wrong calendar let go of, a time source that puts it right), the
/// stretches paid on the times ahead stay paid for when they come, and those between stay open.
///
/// It keeps its spans in order, each joined with those it touches, so a player who comes every day needs one span. Past
/// `MostSpans` the oldest gap is closed, as if it had been paid: nothing can pay twice, and only a time that went back
/// across that many separate stretches could find a stretch shut that never paid. Saved as a plain list of spans; a
/// damaged list reads as the spans that it holds, put in order.
class PaidPeriods final {
public:
    static constexpr std::size_t MostSpans = 32;

    using value_type = PaidSpan;
    using const_iterator = std::vector<PaidSpan>::const_iterator;

    const_iterator begin() const { return _spans.begin(); }
    const_iterator end() const { return _spans.end(); }
    std::size_t size() const { return _spans.size(); }
    bool empty() const { return _spans.empty(); }

    /// Whether `time` lies in a stretch that has paid.
    bool Covers(DateTime time) const;
    /// `time`, or the end of the paid stretch that holds it: where counting may begin.
    DateTime FirstUnpaidFrom(DateTime time) const;
    /// The seconds of `span` that no stretch has paid.
    std::int64_t UnpaidSeconds(PaidSpan span) const;
    /// The latest time from which up to the end of `span` lie `seconds` that no stretch has paid, or the start of
    /// `span` where it holds fewer: what a payment for the last `seconds` of unpaid time pays for.
    std::int64_t StartOfLastUnpaid(PaidSpan span, std::int64_t seconds) const;
    /// When, from `from` on, `seconds` that no stretch has paid will have gone by.
    std::int64_t EndOfFirstUnpaid(std::int64_t from, std::int64_t seconds) const;
    /// Notes that a stretch has paid. False when all of it had already (or it is empty).
    bool insert(PaidSpan span);
    /// For the record reader, which cuts a list that is too long.
    const_iterator erase(const_iterator first, const_iterator last) { return _spans.erase(first, last); }

    bool operator==(const PaidPeriods&) const = default;

private:
    std::vector<PaidSpan> _spans;
};

/// The game day that holds `time`: what a daily claim pays for.
inline PaidSpan GameDayOf(DateTime time) {
    const DateTime start = GetGameDayStart(time);
    return {start.ToUnixSeconds(), start.AddDays(1).ToUnixSeconds()};
}

/// The game week that holds `time`.
inline PaidSpan GameWeekOf(DateTime time) {
    const DateTime start = GetGameWeekStart(time);
    return {start.ToUnixSeconds(), start.AddDays(7).ToUnixSeconds()};
}

/// Puts back the time of the last payment of a feature that pays by the period (`GameDayOf`, `GameWeekOf`) and keeps
/// the periods that it paid in a ledger, where a run stored it ahead of `now`: to just before the period that holds
/// `now`. The period ahead that it paid stays paid in the ledger; the one that the time went back into pays, unless the
/// ledger holds it. True when it was ahead.
inline bool PullBackBefore(std::int64_t& stored, DateTime now, PaidSpan (*periodOf)(DateTime) = GameDayOf) {
    if (stored == 0 || stored <= now.ToUnixSeconds()) return false;
    // 0 is no time: a period that began before it (the first hours of 1970) pays by the ledger alone.
    stored = std::max<std::int64_t>(periodOf(now).from - 1, 0);
    return true;
}

/// Whether `period` may pay a feature that last paid at `last` (a stored time, pulled back whenever the game's clock
/// goes back; 0 where it never paid) and has paid `paid`: it began after the last payment, and no time of the game paid
/// it before. The game day of a flat clock battery's first minutes of 1970 began before 0, and pays all the same.
inline bool IsDue(PaidSpan period, std::int64_t last, const PaidPeriods& paid) {
    return (last == 0 || last < period.from) && !paid.Covers(DateTime::FromUnixSeconds(period.from));
}

} // namespace vg
