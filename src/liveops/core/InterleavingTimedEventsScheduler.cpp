#include "liveops/core/InterleavingTimedEventsScheduler.h"

#include "base/log/GameLogger.h"
#include "config/remote/RemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <string>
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

} // namespace

InterleavingTimedEventsScheduler::InterleavingTimedEventsScheduler(const RemoteConfig& remoteConfig) {
    for (const TimedEventAnchor& anchor : remoteConfig.timedEventsConfig.anchors)
        _anchorsByType[anchor.GetCompositeEventType()].push_back(anchor);
    ValidateAnchors(remoteConfig.timedEventsConfig.anchors);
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

void InterleavingTimedEventsScheduler::ValidateAnchors(std::span<const TimedEventAnchor> anchors) {
    if (anchors.size() < 2) return;
    std::vector<std::string> types;
    types.reserve(anchors.size());
    for (const TimedEventAnchor& anchor : anchors) types.push_back(anchor.GetCompositeEventType());
    // Every pair that can meet is named, in the order of the list.
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const auto cycleA = CycleOf(anchors[i]);
        if (!cycleA) continue;
        for (std::size_t j = i + 1; j < anchors.size(); ++j) {
            if (types[i] != types[j]) continue;
            const auto cycleB = CycleOf(anchors[j]);
            if (!cycleB || !ActiveWindowsOverlap(anchors[i], anchors[j], *cycleA, *cycleB)) continue;
            GameLogger::LogWarning(Tag,
                                   "[TimedEvents] Active windows of anchors '{0}' and '{1}' (event_type '{2}') "
                                   "overlap. The anchor with the higher anchor_epoch will win during the overlap.",
                                   anchors[i].anchor_id, anchors[j].anchor_id, types[i]);
        }
    }
}

} // namespace vg
