/*
 * Carries out the larger changes to a hunt season: starting it, walking the two boards, ending
 * laps, scoring points and marking the day's advert. They share the record `_runtimeData`; where a
 * field is changed in place, a `Commit` or `Store` follows. The display queues sit beside that
 * record and are emptied without touching it.
 */
#include "data/events/TreasureHuntDataRepo.h"

#include "base/text/GuidSource.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"

namespace vg {
namespace {

// The empty check is needed, since `back()` on an empty vector is undefined.
CellPosition EndOf(const std::vector<CellPosition>& path) { return path.empty() ? CellPosition{} : path.back(); }

} // namespace

void TreasureHuntDataRepo::ResetForNewSeason(std::string seasonId, std::string attachmentName) {
    // The count is set straight on the record that `StartSeason` hands back; the `Store` in
    // `RegenerateSeed` comes after it.
    StartSeason(std::move(seasonId), std::move(attachmentName)).bladeCount = DefaultShearCount;
    RegenerateSeed();
}

void TreasureHuntDataRepo::RegenerateSeed() { Store(_runtimeData.seed, _deps.seeds.NewSeed()); }

CellPosition TreasureHuntDataRepo::GetMainBoardPosition() const { return EndOf(_runtimeData.mainBoardPath); }
CellPosition TreasureHuntDataRepo::GetCaveBoardPosition() const { return EndOf(_runtimeData.caveBoardPath); }

void TreasureHuntDataRepo::AddToMainBoardPath(CellPosition position) {
    _runtimeData.mainBoardPath.push_back(position);
    Commit();
}

void TreasureHuntDataRepo::AddToCaveBoardPath(CellPosition position) {
    _runtimeData.caveBoardPath.push_back(position);
    Commit();
}

void TreasureHuntDataRepo::CompleteLap() {
    Increase(_runtimeData.lapCount);
    ClearMainBoardPath();
}

void TreasureHuntDataRepo::CompleteCaveLap() {
    // Cave laps go into the same `lapCount` as those of the main board, but only the cave's path
    // is cleared.
    Increase(_runtimeData.lapCount);
    ClearCaveBoardPath();
}

void TreasureHuntDataRepo::UpdateAfterMainShearMove(CellPosition newPosition, int newBladeCount) {
    AddToMainBoardPath(newPosition);
    // The caller has worked out what is left: the count is set here, not lowered.
    UpdateShearCount(newBladeCount);
    IncrementMoveCount();
    IncrementShearsSpent();
}

void TreasureHuntDataRepo::UpdateAfterMainMagicShearMove(CellPosition newPosition, int newMagicBladeCount) {
    AddToMainBoardPath(newPosition);
    UpdateMagicShearCount(newMagicBladeCount);
    IncrementShearsSpent();
}

void TreasureHuntDataRepo::AddEventPoints(int amount) {
    Increase(_runtimeData.eventPoints, amount);
    // Spending lowers only `eventPoints`: from zero, 30 earned and 10 spent leave 20 there and 30
    // here.
    Increase(_runtimeData.cumulativeEventPoints, amount);
}

bool TreasureHuntDataRepo::IsAdWatchedToday() const {
    return !IsDue(GameDayOf(_deps.time.GetUtcNow()), _runtimeData.adWatchedTimestamp, _runtimeData.adPaidDays);
}

void TreasureHuntDataRepo::MarkAdWatched() {
    // Read once, so that the paid day and the timestamp cannot fall on either side of a change of
    // day.
    const DateTime now = _deps.time.GetUtcNow();
    _runtimeData.adPaidDays.insert(GameDayOf(now));
    Store(_runtimeData.adWatchedTimestamp, now.ToUnixSeconds());
}

void TreasureHuntDataRepo::DrainQueuesAndNotify() {
    if (_eventPointsQueue.IsEmpty() && _shearsQueue.IsEmpty() && _magicShearsQueue.IsEmpty()) return;
    // Emptied before the notice, so that a listener that asks for a display count no longer meets
    // the queued amounts.
    ClearQueues();
    NotifyDataChanged();
}

void TreasureHuntDataRepo::ClearQueues() {
    _eventPointsQueue.Clear();
    _shearsQueue.Clear();
    _magicShearsQueue.Clear();
}

} // namespace vg
