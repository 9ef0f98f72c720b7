/*
 * Keeps one stored cycle for each feature type and replaces it as the schedule moves. Starting and
 * rotating begin a season and note it in `seasonsBegun`; a config swap and a takeover enter
 * another window under the season id already held. All four build a full state from the context
 * and pass it to `SetCycleState`, which overwrites the entry of that type or appends one.
 */
#include "data/events/LiveopsDataRepo.h"

#include "base/log/GameLogger.h"
#include "data/common/Entries.h"
#include "data/events/EventContext.h"

namespace vg {

bool LiveopsDataRepo::MendDamage() {
    // The empty merge drops later copies unread. `FindEntry` also stops at the first match, so the
    // entry that stays is the one that look-ups were using: types A, B, A become A, B, with one
    // copy counted.
    const std::size_t copies =
        MergeRepeated(_runtimeData.cycles, &LiveopsCycleState::liveOpsType, [](auto&, const auto&) {});
    WarnMerged("cycles", copies, "keeping the first");
    return copies > 0;
}

namespace {

/// The window of `context`, with the seasons that the feature began before it.
LiveopsCycleState NewCycle(std::string_view liveOpsType, const EventContext& context, PaidPeriods seasonsBegun = {}) {
    // The display index is summed in 64 bits, then narrowed: event 2 in cycle 5 shows 7.
    // `pulledBack` isn't named here, so each new state starts with its default.
    return {.liveOpsType = std::string(liveOpsType),
            .liveopsId = context.eventId,
            .seasonId = context.seasonKey,
            .attachmentName = context.attachmentName,
            .eventStartTimestamp = context.cycleStart,
            .eventEndTimestamp = context.eventEnd,
            .displayIndex = static_cast<int>(context.eventIndex + context.cycleIndex),
            .seasonsBegun = std::move(seasonsBegun)};
}

/// The same, where the feature begins its season.
LiveopsCycleState BeginSeason(std::string_view liveOpsType, const EventContext& context, PaidPeriods seasonsBegun) {
    // The season is marked by its first second alone: a start of 1000 is noted as 1000 to 1001,
    // whatever the window's length.
    seasonsBegun.insert({context.cycleStart, context.cycleStart + 1});
    return NewCycle(liveOpsType, context, std::move(seasonsBegun));
}

} // namespace

const LiveopsCycleState& LiveopsDataRepo::FindCycleState(std::string_view liveOpsType) const {
    // Static, so that the reference returned for an unknown type outlives the call.
    static const LiveopsCycleState none;
    const LiveopsCycleState* stored = FindEntry(_runtimeData.cycles, &LiveopsCycleState::liveOpsType, liveOpsType);
    return stored ? *stored : none;
}

void LiveopsDataRepo::SetCycleState(LiveopsCycleState state) {
    LiveopsCycleState* stored = FindEntry(_runtimeData.cycles, &LiveopsCycleState::liveOpsType, state.liveOpsType);
    Store(stored ? *stored : _runtimeData.cycles.emplace_back(), std::move(state));
}

void LiveopsDataRepo::InitCycleState(std::string_view liveOpsType, const EventContext& context) {
    const LiveopsCycleState cycle = BeginSeason(liveOpsType, context, {});
    SetCycleState(cycle);
    GameLogger::Log("LIVEOPS", "[Liveops] Initialized cycle for '{0}': {1} (display: {2})", liveOpsType,
                    cycle.liveopsId, cycle.displayIndex);
}

void LiveopsDataRepo::RotateCycle(std::string_view liveOpsType, const EventContext& context) {
    // A copy, because `SetCycleState` overwrites the stored entry while the log still needs the
    // old window.
    const LiveopsCycleState old = GetCycleState(liveOpsType);
    const LiveopsCycleState cycle = BeginSeason(liveOpsType, context, old.seasonsBegun);
    SetCycleState(cycle);
    GameLogger::Log("LIVEOPS", "[Liveops] Rotated cycle for '{0}': {1} (display: {2}) -> {3} (display: {4})",
                    liveOpsType, old.liveopsId, old.displayIndex, cycle.liveopsId, cycle.displayIndex);
}

void LiveopsDataRepo::SwapConfig(std::string_view liveOpsType, const EventContext& context) {
    const LiveopsCycleState old = GetCycleState(liveOpsType);
    LiveopsCycleState cycle = NewCycle(liveOpsType, context, old.seasonsBegun);
    // Puts back the held id over the context's `seasonKey`, since a feature recognises its season
    // by it.
    cycle.seasonId = old.seasonId;
    // The anchors of one season open together; a start that differs is the season's own window, after another window
    // took it over.
    if (old.eventStartTimestamp == cycle.eventStartTimestamp) cycle.displayIndex = old.displayIndex;
    SetCycleState(cycle);
    GameLogger::Log("LIVEOPS", "[Liveops] Config swapped for '{0}': {1} → {2} (attachment: {3}, display: {4})",
                    liveOpsType, old.liveopsId, cycle.liveopsId, cycle.attachmentName, cycle.displayIndex);
}

void LiveopsDataRepo::TakeOver(std::string_view liveOpsType, const EventContext& context) {
    const LiveopsCycleState old = GetCycleState(liveOpsType);
    // Not `BeginSeason`: the season was noted when it began. The display index, too, is the new
    // window's.
    LiveopsCycleState cycle = NewCycle(liveOpsType, context, old.seasonsBegun);
    cycle.seasonId = old.seasonId;
    SetCycleState(cycle);
    GameLogger::Log("LIVEOPS",
                    "[Liveops] '{0}': {1} takes over the season {2}, begun on a time that the clock went back from",
                    liveOpsType, cycle.liveopsId, cycle.seasonId);
}

bool LiveopsDataRepo::PullBackTimes(DateTime now) {
    bool pulled = false;
    for (LiveopsCycleState& cycle : _runtimeData.cycles) {
        // The end is touched only where the start moved, as an open window's end normally lies
        // ahead of `now`.
        if (!PullBack(cycle.eventStartTimestamp, now)) continue;
        PullBack(cycle.eventEndTimestamp, now);
        cycle.pulledBack = pulled = true;
    }
    return pulled;
}

} // namespace vg
