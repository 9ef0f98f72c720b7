/*
 * Five card states that answer the same questions: what the card shows, whether it opens, and what
 * a refused tap says. A state is filled through Set, where it has one, and holds no link back to
 * its source, so its times stand still until Set is called again. GetCardViewData turns the stored
 * flags and times into a fresh view, while DeepCopy builds a new object of the same type with the
 * same values. Only the active state carries shared data, its two boards.
 */
#include "liveops/race/RushArenaStates.h"

#include "base/records/Records.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"

namespace vg {
namespace {

// Past a boundary, until the next state comes: the same words in every language.
constexpr std::string_view StartingText = "Starting...";
constexpr std::string_view FinishedText = "Finished";

/// A board of rows of its own, written out and read back.
std::shared_ptr<const RushArenaRecordList> CopyOf(const std::shared_ptr<const RushArenaRecordList>& board) {
    // A missing board stays missing, so the copy's board getter returns null just as the source's
    // does.
    if (!board) return nullptr;
    // The rows go through JSON text and back, so a field that the JSON leaves out doesn't reach
    // the copy.
    return std::make_shared<const RushArenaRecordList>(
        FromJsonText<RushArenaRecordList>(ToJsonText(*board), "rush arena board copy"));
}

} // namespace

// The fallback for states without a text of their own, here the disabled and the active one.
std::string RushArenaStateBase::BlockedMessage() const {
    return Loc::Get("RushArenaStateBase/VeilgateRushIsNotAvailable");
}

std::unique_ptr<RushArenaStateBase> RushArenaFeatureDisabledState::DeepCopy() const {
    return std::make_unique<RushArenaFeatureDisabledState>();
}

RushArenaCardViewData RushArenaNotAvailableState::GetCardViewData() const {
    return {.IsCardVisible = true, .IsGrayedOut = true};
}

std::unique_ptr<RushArenaStateBase> RushArenaNotAvailableState::DeepCopy() const {
    return std::make_unique<RushArenaNotAvailableState>();
}

std::string RushArenaNotAvailableState::BlockedMessage() const {
    return Loc::Get(LocKeys::PleaseCheckYourInternetConnection);
}

RushArenaLockedState& RushArenaLockedState::Set(int unlockLevel) {
    _unlockLevel = unlockLevel;
    return *this;
}

RushArenaCardViewData RushArenaLockedState::GetCardViewData() const {
    return {.IsCardVisible = true, .IsGrayedOut = true, .IsLockActive = true};
}

std::unique_ptr<RushArenaStateBase> RushArenaLockedState::DeepCopy() const {
    auto copy = std::make_unique<RushArenaLockedState>();
    copy->Set(_unlockLevel);
    return copy;
}

std::string RushArenaLockedState::BlockedMessage() const {
    // Until Set has run, the number put into the text is 0.
    return Loc::Format(LocKeys::UnlocksAtChapter, _unlockLevel);
}

RushArenaInactiveState& RushArenaInactiveState::Set(bool hasStartTime, TimeSpan timeUntilStart) {
    _hasStartTime = hasStartTime;
    _timeUntilStart = timeUntilStart;
    return *this;
}

// The timer and the grace text exclude each other: with a start time the countdown shows, without
// one "Starting..." does. The time is copied in both cases, so a reader must check
// ShowInactiveTimer first.
RushArenaCardViewData RushArenaInactiveState::GetCardViewData() const {
    RushArenaCardViewData view{.IsCardVisible = true, .IsGrayedOut = true};
    view.ShowInactiveTimer = _hasStartTime;
    view.InactiveTimer = _timeUntilStart;
    view.ShowGraceText = !_hasStartTime;
    if (view.ShowGraceText) view.GraceText = StartingText;
    return view;
}

std::unique_ptr<RushArenaStateBase> RushArenaInactiveState::DeepCopy() const {
    auto copy = std::make_unique<RushArenaInactiveState>();
    copy->Set(_hasStartTime, _timeUntilStart);
    return copy;
}

std::string RushArenaInactiveState::BlockedMessage() const {
    return Loc::Get("RushArenaInactiveState/VeilgateRushIsNotActive");
}

// All six values are replaced together, so a flag never stands beside a time from an earlier call.
// A null board is accepted and kept as null.
RushArenaActiveState& RushArenaActiveState::Set(bool hasDailyTime, TimeSpan dailyTime, bool hasEventTime,
                                                TimeSpan eventTime,
                                                std::shared_ptr<const RushArenaRecordList> dailyBoard,
                                                std::shared_ptr<const RushArenaRecordList> eventBoard) {
    _hasDailyTime = hasDailyTime;
    _dailyTime = dailyTime;
    _hasEventTime = hasEventTime;
    _eventTime = eventTime;
    _dailyBoard = std::move(dailyBoard);
    _eventBoard = std::move(eventBoard);
    return *this;
}

// With a daily time but no event time, both timer flags are false and "Finished" shows; with an
// event time alone, only the arena timer shows. The times are filled in regardless of their flags.
RushArenaCardViewData RushArenaActiveState::GetCardViewData() const {
    RushArenaCardViewData view{.IsCardVisible = true};
    // Once the event has ended, the day's timer goes too, until the next state comes.
    view.ShowDailyTimer = _hasDailyTime && _hasEventTime;
    view.DailyTimer = _dailyTime;
    view.ShowArenaTimer = _hasEventTime;
    view.ArenaTimer = _eventTime;
    view.ShowGraceText = !_hasEventTime;
    if (view.ShowGraceText) view.GraceText = FinishedText;
    return view;
}

std::unique_ptr<RushArenaStateBase> RushArenaActiveState::DeepCopy() const {
    auto copy = std::make_unique<RushArenaActiveState>();
    // Handing over the pointers alone would leave both states looking at the same rows, so each
    // board is copied too.
    copy->Set(_hasDailyTime, _dailyTime, _hasEventTime, _eventTime, CopyOf(_dailyBoard), CopyOf(_eventBoard));
    return copy;
}

} // namespace vg
