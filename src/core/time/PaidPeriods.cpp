/*
 * Keeps a sorted list of half-open spans, no two of which overlap or touch, and measures the paid
 * time and the gaps in it. `insert` upholds that order by joining whatever a new span meets. The
 * queries rest on it: the binary search needs sorted starts, and `UnpaidSeconds` would subtract a
 * shared second twice if spans overlapped.
 */
#include "core/time/PaidPeriods.h"

#include <algorithm>

namespace vg {

namespace {

/// The span that holds `seconds`, if any.
auto SpanAt(const std::vector<PaidSpan>& spans, std::int64_t seconds) {
    // The last span that starts at or before `seconds` is the only one that can hold it; `to` is
    // exclusive, so 10 to 20 doesn't hold 20.
    const auto after = std::ranges::upper_bound(spans, seconds, {}, &PaidSpan::from);
    return after != spans.begin() && seconds < std::prev(after)->to ? std::prev(after) : spans.end();
}

} // namespace

bool PaidPeriods::Covers(DateTime time) const { return SpanAt(_spans, time.ToUnixSeconds()) != _spans.end(); }

DateTime PaidPeriods::FirstUnpaidFrom(DateTime time) const {
    const auto span = SpanAt(_spans, time.ToUnixSeconds());
    return span == _spans.end() ? time : DateTime::FromUnixSeconds(span->to);
}

std::int64_t PaidPeriods::UnpaidSeconds(PaidSpan span) const {
    std::int64_t unpaid = std::max<std::int64_t>(span.to - span.from, 0);
    for (const PaidSpan& paid : _spans)
        unpaid -= std::max<std::int64_t>(std::min(paid.to, span.to) - std::max(paid.from, span.from), 0);
    return unpaid;
}

std::int64_t PaidPeriods::StartOfLastUnpaid(PaidSpan span, std::int64_t seconds) const {
    // Back from the end, over the gaps between the paid spans.
    std::int64_t cursor = span.to;
    // For the last 50 of 0 to 100, with 40 to 60 and 90 to 100 paid: 60 to 90 gives 30, the other
    // 20 lie before 40, so the answer is 20.
    for (auto paid = _spans.rbegin(); paid != _spans.rend() && cursor > span.from; ++paid) {
        if (paid->from >= cursor) continue;
        if (paid->to < cursor) {
            const std::int64_t gap = cursor - std::max(paid->to, span.from);
            if (gap >= seconds) return cursor - seconds;
            seconds -= gap;
        }
        cursor = paid->from;
    }
    return std::max(span.from, cursor - seconds);
}

std::int64_t PaidPeriods::EndOfFirstUnpaid(std::int64_t from, std::int64_t seconds) const {
    std::int64_t cursor = from;
    for (const PaidSpan& paid : _spans) {
        if (paid.to <= cursor) continue;
        // For 50 from 0, with 40 to 60 paid: 40 pass before the span and 10 after it, so the
        // answer is 70.
        if (paid.from > cursor) {
            if (paid.from - cursor >= seconds) return cursor + seconds;
            seconds -= paid.from - cursor;
        }
        cursor = paid.to;
    }
    return cursor + seconds;
}

bool PaidPeriods::insert(PaidSpan span) {
    if (span.from >= span.to) return false;
    // The spans that the new one touches or overlaps are joined into it.
    auto first = std::ranges::lower_bound(_spans, span.from, {}, &PaidSpan::to);
    // Both bounds let equal ends in, so 10 to 20 and 20 to 30 become one span.
    auto last = std::ranges::upper_bound(first, _spans.end(), span.to, {}, &PaidSpan::from);
    if (first != last && first->from <= span.from && span.to <= std::prev(last)->to && std::next(first) == last)
        return false;
    if (first != last) {
        span.from = std::min(span.from, first->from);
        span.to = std::max(span.to, std::prev(last)->to);
    }
    _spans.insert(_spans.erase(first, last), span);
    // An insert adds at most one span, so joining the two oldest once is enough.
    if (_spans.size() > MostSpans) {
        _spans[1].from = _spans[0].from;
        _spans.erase(_spans.begin());
    }
    return true;
}

} // namespace vg
