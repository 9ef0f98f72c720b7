/*
 * Holds a player's season on the dice board and the operations that change it. A roll arrives with
 * its outcome already decided by the caller, and is written as a new position and dice count while
 * the number of draws goes up. Fragments gather until the layout's full set is reached, which
 * makes one reward due. Three queues beside the record affect only the numbers shown, and draining
 * one can tell the listeners.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/remote/BoardEventSettings.h"
#include "config/tables/ValueRanges.h"
#include "data/common/DisplayQueue.h"
#include "data/common/SeasonRepo.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

// A reference is all that the header needs; the .cpp includes the full type to draw seeds.
class GuidSource;

/// The player's season on the board: dice, the piece's place, laps, and the draws made so far.
struct ZadireduBoardData {
    // `playerPosition` and `seed` are left out of the ranges below. A lower bound of 0 on the
    // position would shut out `NotPlaced`, which is -1.
    int dataVersion = 1;
    int diceCount = 0;
    int magicDiceCount = 0;
    int playerPosition = 0; ///< An index into the layout; any other number means "not placed yet".
    int seed = 0;
    // Draws, not throws: a failed or repeated try in jail adds as many as it consumed. It has to
    // rise with every number drawn, or the count and the sequence part ways.
    int totalPlayerRollCount = 0; ///< How many numbers have been drawn from the season's random sequence.
    int jailAttemptsRemaining = 0;
    int lapCount = 0;
    std::string activeSeasonId;
    std::string activeAttachmentName;
    int eventPoints = 0;
    ClaimedSet<int> claimedMilestoneIndices;
    QuestCounters questSnapshots;
    // A plain flag with no game day attached, unlike the hunt's advert.
    bool adWatched = false;
    ClaimedSet<std::string> claimedQuestIds;
    // The cells visited, in the order they were collected. Its size is what the reward is judged
    // by, so a cell should be in it once.
    std::vector<CellPosition> collectedFragments;
    bool fragmentRewardClaimed = false;
    int startTileAmount = 0; ///< The pot on the start cell.
};
// Boost.Describe sees just the members named here; a field left out stays unknown to code that
// walks the description.
BOOST_DESCRIBE_STRUCT(ZadireduBoardData, (),
                      (dataVersion, diceCount, magicDiceCount, playerPosition, seed, totalPlayerRollCount,
                       jailAttemptsRemaining, lapCount, activeSeasonId, activeAttachmentName, eventPoints,
                       claimedMilestoneIndices, questSnapshots, adWatched, claimedQuestIds, collectedFragments,
                       fragmentRewardClaimed, startTileAmount))
VG_DESCRIBE_RANGES(ZadireduBoardData, {"diceCount", 0, ValueRanges::Stock}, {"magicDiceCount", 0, ValueRanges::Stock},
                   {"totalPlayerRollCount", 0, ValueRanges::Stock}, {"jailAttemptsRemaining", 0, ValueRanges::Stock},
                   {"lapCount", 0, ValueRanges::Stock}, {"eventPoints", 0, ValueRanges::Stock},
                   {"startTileAmount", 0, ValueRanges::Stock}, {"claimedMilestoneIndices", 0, ValueRanges::Holdings},
                   {"questSnapshots", 0, ValueRanges::Holdings}, {"claimedQuestIds", 0, ValueRanges::Holdings},
                   {"collectedFragments", 0, ValueRanges::Holdings})

/// A season of the dice board.
class ZadireduBoardDataRepo final : public TimedEventRepo<ZadireduBoardData> {
public:
    // Given by `ResetForNewSeason`; the record's own default is 0.
    static constexpr int StartingDice = 10;
    // Serves twice: as the pot of a new season, and as the answer when the stored pot is 0 or
    // less.
    static constexpr int StartingPot = 2;
    static constexpr int NotPlaced = -1;

    // Held as a reference, so the source of seeds must outlive the repo.
    struct Deps {
        GuidSource& seeds;
    };
    ZadireduBoardDataRepo(Deps deps, SaveSlot slot) : TimedEventRepo(std::move(slot)), _deps(deps) {}

    void ResetForNewSeason(std::string seasonId, std::string attachmentName);
    /// Also starts the laps again.
    void RegenerateSeed();

    // Has no check on the amount, unlike `AddDice` and `AddMagicDice`.
    void AddEventPoints(int amount) { Increase(_runtimeData.eventPoints, amount); }
    // Amounts below 1 are ignored.
    void AddDice(int amount);
    void AddMagicDice(int amount);

    // Moves the piece without a roll: neither the dice nor the number of draws change.
    void UpdatePlayerPosition(int position) { Store(_runtimeData.playerPosition, position); }
    // Takes the dice left after the roll, not the dice used: a player with 10 who rolls one passes
    // 9.
    void UpdateAfterRoll(int newPosition, int newDiceCount);
    void UpdateAfterMagicRoll(int newPosition, int newMagicDiceCount);
    // Sets the attempts left, but adds the draws to the season's total.
    void SetJailAttempts(int attempts, int rngCallsConsumed);
    void IncrementLapCount() { Increase(_runtimeData.lapCount); }

    int GetStartTileAmount() const {
        // A record that never had a pot set holds 0 and reads as 2. Storing 0 therefore shows the
        // starting pot, not an empty one.
        return _runtimeData.startTileAmount > 0 ? _runtimeData.startTileAmount : StartingPot;
    }
    void SetStartTileAmount(int amount) { Store(_runtimeData.startTileAmount, amount); }

    void MarkAdWatched() { Store(_runtimeData.adWatched, true); }
    bool HasUnclaimedMilestoneRewards(const std::vector<BoardMilestoneStep>& steps) const {
        // Measured against event points, where the hunt uses shears spent.
        return HasUnclaimedStep(steps, &BoardMilestoneStep::pointsRequired, _runtimeData.eventPoints);
    }

    bool IsFragmentCollected(CellPosition position) const;
    void CollectFragment(CellPosition position);
    // Signed, so that it compares with the signed `fragmentCells` without a conversion to
    // unsigned.
    int GetCollectedFragmentCount() const { return static_cast<int>(_runtimeData.collectedFragments.size()); }
    void ResetFragments();
    bool IsFragmentRewardClaimed() const { return _runtimeData.fragmentRewardClaimed; }
    void ClaimFragmentReward() { Store(_runtimeData.fragmentRewardClaimed, true); }
    /// The reward is due once every fragment cell of the layout, of which it has `fragmentCells`, has been visited.
    bool HasUnclaimedFragmentReward(std::ptrdiff_t fragmentCells) const {
        // Without the first test, a layout with no fragment cells would owe a reward at once, as 0
        // >= 0. With 5 cells, 4 collected give false and 5 give true, until the reward is claimed.
        return fragmentCells > 0 && GetCollectedFragmentCount() >= fragmentCells && !IsFragmentRewardClaimed();
    }

    void AddEventPointsToQueue(int amount) { _eventPointsQueue.Add(amount); }
    // Tells no listener; the next method does the same and then notifies.
    void DrainEventPointsQueue(int amount) { _eventPointsQueue.Drain(amount); }
    void DrainEventPointsQueueAndNotify(int amount) { DrainAndNotify(_eventPointsQueue, amount); }
    int GetDisplayEventPoints() const { return _eventPointsQueue.Shown(_runtimeData.eventPoints); }
    void ClearEventPointsQueue() { _eventPointsQueue.Clear(); }

    // Touches only the display; the dice themselves come through `AddDice`.
    void AddDiceToQueue(int amount) { _diceQueue.Add(amount); }
    void DrainDiceQueueAndNotify(int amount) { DrainAndNotify(_diceQueue, amount); }
    int GetDisplayDiceCount() const { return _diceQueue.Shown(_runtimeData.diceCount); }

    void AddMagicDiceToQueue(int amount) { _magicDiceQueue.Add(amount); }
    void DrainMagicDiceQueueAndNotify(int amount) { DrainAndNotify(_magicDiceQueue, amount); }
    int GetDisplayMagicDiceCount() const { return _magicDiceQueue.Shown(_runtimeData.magicDiceCount); }

    /// Of both kinds of dice.
    void ClearDiceQueue();

private:
    // Shared by the three queues. The notice goes out on every call, whatever the amount.
    void DrainAndNotify(DisplayQueue<int>& queue, int amount);

    Deps _deps;
    // Kept outside `ZadireduBoardData`, so the description of the record does not include what is
    // still queued.
    DisplayQueue<int> _eventPointsQueue;
    DisplayQueue<int> _diceQueue;
    DisplayQueue<int> _magicDiceQueue;
};

} // namespace vg
