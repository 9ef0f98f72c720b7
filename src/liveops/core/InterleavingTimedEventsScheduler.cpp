#include "liveops/core/InterleavingTimedEventsScheduler.h"

#include "base/log/GameLogger.h"
#include "config/remote/RemoteConfig.h"
#include "config/remote/TimedEventsConfig.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <limits>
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
std::int64_t FindNextEventStart(const std::vector<TimedEventAnchor>& anchors, std::string_view eventType,
                                std::int64_t now) {
    std::int64_t next = NoNextStart;
    for (const TimedEventAnchor& anchor : anchors) {
        const auto cycle = CycleOf(anchor);
        if (!cycle || !anchor.IsScheduledAs(eventType)) continue;
        const std::int64_t start =
            anchor.anchor_epoch > now ? anchor.anchor_epoch : now + *cycle - (now - anchor.anchor_epoch) % *cycle;
        if (start > now && start < next) next = start;
    }
    return next;
}

bool IsActiveAt(const TimedEventAnchor& anchor, std::int64_t cycle, std::int64_t time) {
    const std::int64_t sinceEpoch = time - anchor.anchor_epoch;
    return sinceEpoch >= 0 && sinceEpoch % cycle < anchor.duration_seconds;
}

} // namespace

InterleavingTimedEventsScheduler::InterleavingTimedEventsScheduler(const RemoteConfig& remoteConfig)
    : _remoteConfig(remoteConfig) {
    ValidateAnchors();
}

EventContext InterleavingTimedEventsScheduler::Resolve(std::string_view eventType, DateTime utcNow) const {
    EventContext context;
    Resolve(eventType, utcNow, context);
    return context;
}

void InterleavingTimedEventsScheduler::Resolve(std::string_view eventType, DateTime utcNow,
                                               EventContext& context) const {
    const std::vector<TimedEventAnchor>& anchors = _remoteConfig.timedEventsConfig.anchors;
    if (anchors.empty()) return void(context = {});
    const std::int64_t now = utcNow.ToUnixSeconds();

    // The latest-starting open window wins an overlap; between gaps, the window that closed last. Ties go to the
    // anchor listed first.
    Candidate active;
    Candidate gap;
    for (const TimedEventAnchor& anchor : anchors) {
        if (!anchor.IsScheduledAs(eventType) || anchor.anchor_epoch > now) continue;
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

    std::int64_t nextCycleStart = FindNextEventStart(anchors, eventType, now);
    if (nextCycleStart == NoNextStart)
        nextCycleStart = chosen.cycleStart + chosen.anchor->duration_seconds + chosen.anchor->gap_seconds;
    FillContext(context, isActive ? EventState::Active : EventState::Gap, *chosen.anchor, chosen, nextCycleStart);
}

bool InterleavingTimedEventsScheduler::ActiveWindowsOverlap(const TimedEventAnchor& a, const TimedEventAnchor& b,
                                                            std::int64_t aCycleLen, std::int64_t bCycleLen) {
    if (aCycleLen == bCycleLen) {
        const std::int64_t apart = std::llabs(a.anchor_epoch - b.anchor_epoch) % aCycleLen;
        const std::int64_t longer = std::max(a.duration_seconds, b.duration_seconds);
        return apart < longer || aCycleLen - apart < longer;
    }
    constexpr std::int64_t Year = 365LL * 24 * 3600;
    constexpr std::int64_t Hour = 3600;
    const std::int64_t start = std::max(a.anchor_epoch, b.anchor_epoch);
    if (start > std::numeric_limits<std::int64_t>::max() - Year) return false;
    for (std::int64_t time = start; time < start + Year; time += Hour)
        if (IsActiveAt(a, aCycleLen, time) && IsActiveAt(b, bCycleLen, time)) return true;
    return false;
}

void InterleavingTimedEventsScheduler::ValidateAnchors() const {
    const std::vector<TimedEventAnchor>& anchors = _remoteConfig.timedEventsConfig.anchors;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        for (std::size_t j = i + 1; j < anchors.size(); ++j) {
            const auto iCycle = CycleOf(anchors[i]);
            const auto jCycle = CycleOf(anchors[j]);
            const std::string type = anchors[i].GetCompositeEventType();
            if (!iCycle || !jCycle || type != anchors[j].GetCompositeEventType()) continue;
            if (ActiveWindowsOverlap(anchors[i], anchors[j], *iCycle, *jCycle))
                GameLogger::LogWarning(Tag,
                                       "[TimedEvents] Active windows of anchors '{0}' and '{1}' (event_type '{2}') "
                                       "overlap. The anchor with the higher anchor_epoch will win during the overlap.",
                                       anchors[i].anchor_id, anchors[j].anchor_id, type);
        }
    }
}

} // namespace vg
