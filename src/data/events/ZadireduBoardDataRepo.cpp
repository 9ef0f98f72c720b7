/*
 * Changes the dice board's season record: a new season, rolls, jail attempts and collected
 * fragments. Each roll sets the piece and the dice left and counts its draw, so the record keeps
 * pace with the random sequence. Fields assigned directly come first, and a `Store`, `Increase` or
 * `Commit` closes the change where one is needed.
 */
#include "data/events/ZadireduBoardDataRepo.h"

#include "base/text/GuidSource.h"

#include <algorithm>

namespace vg {

void ZadireduBoardDataRepo::ResetForNewSeason(std::string seasonId, std::string attachmentName) {
    ZadireduBoardData& season = StartSeason(std::move(seasonId), std::move(attachmentName));
    season.diceCount = StartingDice;
    // Index 0 is a cell of the layout, so the piece needs a number outside it until it is placed.
    season.playerPosition = NotPlaced;
    season.seed = _deps.seeds.NewSeed();
    season.startTileAmount = StartingPot;
}

void ZadireduBoardDataRepo::RegenerateSeed() {
    _runtimeData.lapCount = 0;
    Store(_runtimeData.seed, _deps.seeds.NewSeed());
}

void ZadireduBoardDataRepo::AddDice(int amount) {
    // A loss cannot be booked here: -3 leaves the dice as they are. Rolls set the remaining count
    // themselves.
    if (amount > 0) Increase(_runtimeData.diceCount, amount);
}

void ZadireduBoardDataRepo::AddMagicDice(int amount) {
    if (amount > 0) Increase(_runtimeData.magicDiceCount, amount);
}

void ZadireduBoardDataRepo::UpdateAfterRoll(int newPosition, int newDiceCount) {
    _runtimeData.playerPosition = newPosition;
    _runtimeData.diceCount = newDiceCount;
    Increase(_runtimeData.totalPlayerRollCount);
}

void ZadireduBoardDataRepo::UpdateAfterMagicRoll(int newPosition, int newMagicDiceCount) {
    _runtimeData.playerPosition = newPosition;
    _runtimeData.magicDiceCount = newMagicDiceCount;
    // A magic roll counts as a draw too, unlike the hunt's magic move.
    Increase(_runtimeData.totalPlayerRollCount);
}

void ZadireduBoardDataRepo::SetJailAttempts(int attempts, int rngCallsConsumed) {
    _runtimeData.jailAttemptsRemaining = attempts;
    // One call may use several draws: with 12 counted and 3 consumed, the total becomes 15.
    Increase(_runtimeData.totalPlayerRollCount, rngCallsConsumed);
}

bool ZadireduBoardDataRepo::IsFragmentCollected(CellPosition position) const {
    return std::ranges::count(_runtimeData.collectedFragments, position) > 0;
}

void ZadireduBoardDataRepo::CollectFragment(CellPosition position) {
    // Appends without looking for the cell, so callers check `IsFragmentCollected` first; a repeat
    // would count as another fragment.
    _runtimeData.collectedFragments.push_back(position);
    Commit();
}

void ZadireduBoardDataRepo::ResetFragments() {
    _runtimeData.collectedFragments.clear();
    // Cleared along with the cells, so that the next full set can earn its reward.
    Store(_runtimeData.fragmentRewardClaimed, false);
}

void ZadireduBoardDataRepo::ClearDiceQueue() {
    _diceQueue.Clear();
    _magicDiceQueue.Clear();
}

void ZadireduBoardDataRepo::DrainAndNotify(DisplayQueue<int>& queue, int amount) {
    // Comes after the drain, so that listeners read the new display number.
    queue.Drain(amount);
    NotifyDataChanged();
}

} // namespace vg
