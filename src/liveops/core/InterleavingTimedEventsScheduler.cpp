#include "liveops/core/InterleavingTimedEventsScheduler.h"

#include "base/log/GameLogger.h"
#include "config/remote/RemoteConfig.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace vg {
namespace {

constexpr std::string_view Tag = "TIMED_EVENTS";
constexpr std::int64_t NoNextStart = std::numeric_limits<std::int64_t>::max();

/// The length of a window and its gap; none when it is not positive or does not fit.
std::optional<std::int64_t> CycleOf(const TimedEventAnchor& anchor) {
    std::int64_t cycle = 0;
    if (__builtin_add_overflow(anchor.duration_seconds, anchor.gap_seconds, &cycle) || cycle <= 0) return std::nullopt;
    return cycle;
}

struct Candidate {
    const TimedEventAnchor* anchor = nullptr;
    std::int64_t cycleIndex = 0;
    std::int64_t cycleStart = 0;
    std::int64_t eventEnd = 0;
};

/// Into `context`, whose strings keep their room: the schedule is asked again every second.
void FillContext(EventContext& context, EventState state, const TimedEventAnchor& anchor, const Candidate& chosen,
                 std::int64_t nextCycleStart) {
    char digits[24];
    const std::string_view start(digits, std::to_chars(std::begin(digits), std::end(digits), chosen.cycleStart).ptr);
    context.state = state;
    context.attachmentName = anchor.attachment_name;
    context.eventIndex = anchor.event_index;
    context.cycleIndex = chosen.cycleIndex;
    context.cycleStart = chosen.cycleStart;
    context.eventEnd = chosen.eventEnd;
    context.nextCycleStart = nextCycleStart;
    context.eventId.clear();
    if (!anchor.anchor_id.empty()) context.eventId.append(anchor.anchor_id).append("_").append(start);
    // The composite type, then the start.
    context.seasonKey.clear();
    if (anchor.event_type.empty() && anchor.event_sub_type.empty()) return;
    context.seasonKey.append(anchor.event_type);
    if (!anchor.event_sub_type.empty()) context.seasonKey.append("_").append(anchor.event_sub_type);
    context.seasonKey.append("_").append(start);
}

/// The earliest window of the type that opens after now, over all its anchors; `NoNextStart` when none will.
std::int64_t FindNextEventStart(const std::vector<TimedEventAnchor>& anchors, std::int64_t now) {
    std::int64_t next = NoNextStart;
    for (const TimedEventAnchor& anchor : anchors) {
        const auto cycle = CycleOf(anchor);
        if (!cycle) continue;
        const std::int64_t start =
            anchor.anchor_epoch > now ? anchor.anchor_epoch : now + *cycle - (now - anchor.anchor_epoch) % *cycle;
        if (start > now && start < next) next = start;
    }
    return next;
}

/// Where `time` falls on a circle of length `circle` counted from 0, which is never negative.
std::int64_t OnCircle(std::int64_t time, std::int64_t circle) {
    const std::int64_t rest = time % circle;
    return rest < 0 ? rest + circle : rest;
}

/// An anchor's window on a circle whose length divides its cycle: where it opens, and how far it reaches, which may
/// pass the end of the circle and go on from its start.
struct Placed {
    std::int64_t opens;
    std::int64_t reaches;
    int group;
    std::size_t order; ///< In the list of its type.
    const TimedEventAnchor* anchor;
};

/// For every window whose opening lies inside a window of a rival, and that is not `named` yet, reports one such pair
/// and names it; the rivals are the other windows of its group, or with `acrossGroups` those of the other group. Of
/// two windows that overlap, one opens inside the other, so one of every two that overlap is named. Once sorted, the
/// circle is gone round twice: first for the windows that open before, then for those that reach past its end.
template <class Report>
void ReportOverlaps(std::vector<Placed> placed, std::int64_t circle, bool acrossGroups, std::vector<bool>& named,
                    const Report& report) {
    std::ranges::stable_sort(placed, {}, &Placed::opens);
    // The window that reaches furthest so far, of each group.
    std::array<const Placed*, 2> furthest{};
    const auto rivalOf = [&](const Placed& window) { return furthest[acrossGroups ? 1 - window.group : window.group]; };
    const auto tell = [&](const Placed& rival, const Placed& window) {
        report(rival, window);
        named[window.order] = true;
    };
    for (const Placed& window : placed) {
        if (const Placed* rival = rivalOf(window); !named[window.order] && rival && rival->reaches > window.opens)
            tell(*rival, window);
        const Placed*& reach = furthest[window.group];
        if (!reach || window.reaches > reach->reaches) reach = &window;
    }
    for (const Placed& window : placed) {
        const Placed* rival = rivalOf(window);
        if (!named[window.order] && rival && rival != &window && rival->reaches - circle > window.opens)
            tell(*rival, window);
    }
}

} // namespace

InterleavingTimedEventsScheduler::InterleavingTimedEventsScheduler(const RemoteConfig& remoteConfig) {
    for (const TimedEventAnchor& anchor : remoteConfig.timedEventsConfig.anchors)
        _anchorsByType[anchor.GetCompositeEventType()].push_back(anchor);
    ValidateAnchors();
}

EventContext InterleavingTimedEventsScheduler::Resolve(std::string_view eventType, DateTime utcNow) const {
    EventContext context;
    Resolve(eventType, utcNow, context);
    return context;
}

void InterleavingTimedEventsScheduler::Resolve(std::string_view eventType, DateTime utcNow,
                                               EventContext& context) const {
    const auto found = _anchorsByType.find(eventType);
    if (found == _anchorsByType.end()) return void(context = {});
    const std::vector<TimedEventAnchor>& anchors = found->second;
    const std::int64_t now = utcNow.ToUnixSeconds();

    // The latest-starting open window wins an overlap; between gaps, the window that closed last. Ties go to the
    // anchor listed first.
    Candidate active;
    Candidate gap;
    for (const TimedEventAnchor& anchor : anchors) {
        if (anchor.anchor_epoch > now) continue;
        const auto cycle = CycleOf(anchor);
        if (!cycle) {
            GameLogger::LogError(Tag, "[TimedEvents] Anchor '{0}' has invalid cycle length (duration={1}s, gap={2}s)",
                                 anchor.anchor_id, anchor.duration_seconds, anchor.gap_seconds);
            continue;
        }
        const std::int64_t elapsed = now - anchor.anchor_epoch;
        const std::int64_t offset = elapsed % *cycle;
        const Candidate candidate{&anchor, elapsed / *cycle, now - offset, now - offset + anchor.duration_seconds};
        if (offset < anchor.duration_seconds) {
            if (!active.anchor || anchor.anchor_epoch > active.anchor->anchor_epoch) active = candidate;
        } else if (!gap.anchor || candidate.eventEnd > gap.eventEnd) {
            gap = candidate;
        }
    }
    const bool isActive = active.anchor != nullptr;
    const Candidate& chosen = isActive ? active : gap;
    if (!chosen.anchor) return void(context = {});

    std::int64_t nextCycleStart = FindNextEventStart(anchors, now);
    if (nextCycleStart == NoNextStart)
        nextCycleStart = chosen.cycleStart + chosen.anchor->duration_seconds + chosen.anchor->gap_seconds;
    FillContext(context, isActive ? EventState::Active : EventState::Gap, *chosen.anchor, chosen, nextCycleStart);
}

bool InterleavingTimedEventsScheduler::ActiveWindowsOverlap(const TimedEventAnchor& a, const TimedEventAnchor& b,
                                                            std::int64_t aCycleLen, std::int64_t bCycleLen) {
    // A window that never opens meets nothing.
    if (a.duration_seconds <= 0 || b.duration_seconds <= 0) return false;
    // The starts of the two windows lie apart by (b's epoch - a's epoch) plus any multiple of the cycles' greatest
    // common divisor, and each such distance comes again and again once both have begun. So they overlap when one of
    // the two distances nearest to zero is shorter than the window that opens first.
    const std::int64_t divisor = std::gcd(aCycleLen, bCycleLen);
    const std::int64_t apart = OnCircle(OnCircle(b.anchor_epoch, divisor) - OnCircle(a.anchor_epoch, divisor), divisor);
    return apart < a.duration_seconds || divisor - apart < b.duration_seconds;
}

void InterleavingTimedEventsScheduler::ValidateAnchors() const {
    // Only anchors of one type can overlap. Anchors of one cycle are laid on a circle of that length; anchors of two
    // cycles meet on a circle as long as the cycles' greatest common divisor. So the work grows with the anchors of a
    // type times the count of their different cycles, not with every pair of them.
    for (const auto& [type, anchors] : _anchorsByType) {
        std::map<std::int64_t, std::vector<std::size_t>> byCycle;
        for (std::size_t i = 0; i < anchors.size(); ++i)
            if (const auto cycle = CycleOf(anchors[i]); cycle && anchors[i].duration_seconds > 0)
                byCycle[*cycle].push_back(i);
        const auto place = [&](std::vector<Placed>& placed, const std::vector<std::size_t>& members,
                               std::int64_t circle, int group) {
            for (const std::size_t i : members) {
                const TimedEventAnchor& anchor = anchors[i];
                const std::int64_t opens = OnCircle(anchor.anchor_epoch, circle);
                std::int64_t reaches = 0;
                if (__builtin_add_overflow(opens, anchor.duration_seconds, &reaches))
                    reaches = std::numeric_limits<std::int64_t>::max();
                placed.push_back({opens, reaches, group, i, &anchor});
            }
        };
        const auto report = [&type](const Placed& one, const Placed& other) {
            const auto& [first, second] = one.order < other.order ? std::tie(one, other) : std::tie(other, one);
            GameLogger::LogWarning(Tag,
                                   "[TimedEvents] Active windows of anchors '{0}' and '{1}' (event_type '{2}') "
                                   "overlap. The anchor with the higher anchor_epoch will win during the overlap.",
                                   first.anchor->anchor_id, second.anchor->anchor_id, type);
        };
        // Each anchor is named once at most, which keeps the warnings as many as the anchors.
        std::vector<bool> named(anchors.size());
        for (auto one = byCycle.begin(); one != byCycle.end(); ++one) {
            std::vector<Placed> placed;
            place(placed, one->second, one->first, 0);
            ReportOverlaps(std::move(placed), one->first, false, named, report);
            for (auto other = std::next(one); other != byCycle.end(); ++other) {
                const std::int64_t circle = std::gcd(one->first, other->first);
                std::vector<Placed> both;
                place(both, one->second, circle, 0);
                place(both, other->second, circle, 1);
                ReportOverlaps(std::move(both), circle, true, named, report);
            }
        }
    }
}

} // namespace vg
