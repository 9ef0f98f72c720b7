/*
 * Holds a player's season of the hunt and the operations that change it. A move appends a cell to
 * a path, sets the shears left and raises the totals; the end of a lap empties the path again. The
 * record is described field by field for the code that walks it, while three queues outside it
 * serve only the numbers on display. A new season begins with `ResetForNewSeason`, which gives the
 * starting shears and a fresh seed.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/remote/BoardEventSettings.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
#include "data/common/DisplayQueue.h"
#include "data/common/SeasonRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

// Declared only, as references to them are all that this header needs; the methods that call them
// are defined in the .cpp, which includes both.
class GuidSource;
class ITimestampProvider;

/// How many times one reward has been bought in the hunt's exchange.
struct ExchangePurchaseRecord {
    std::string rewardId;
    int count = 0;
};
// Boost.Describe sees just the members listed here, so a new field has to be added to the list
// before code that walks the description can find it.
BOOST_DESCRIBE_STRUCT(ExchangePurchaseRecord, (), (rewardId, count))
VG_DESCRIBE_RANGES(ExchangePurchaseRecord, {"count", 0, ValueRanges::Stock})
using ExchangePurchases =
    Tally<ExchangePurchaseRecord, &ExchangePurchaseRecord::rewardId, &ExchangePurchaseRecord::count>;

// One season's state. A new field belongs in the description below, and a count, time or
// collection also in the list of ranges.
struct TreasureHuntData {
    int dataVersion = 1;
    int bladeCount = 0; ///< Shears.
    int magicBladeCount = 0;
    QuestCounters questSnapshots;
    ClaimedSet<std::string> claimedQuestIds;
    // Unix seconds of the last advert watched. It is read together with `adPaidDays`, and is the
    // one of the two that is pulled back with the clock.
    std::int64_t adWatchedTimestamp = 0;
    std::vector<CellPosition> mainBoardPath; ///< The cells walked in this lap; the player is on the last.
    std::vector<CellPosition> caveBoardPath;
    // The balance to spend in the exchange; `cumulativeEventPoints` keeps what was earned,
    // whatever is spent.
    int eventPoints = 0;
    // Replaced as a whole by `RegenerateSeed`. It has no entry among the ranges below, unlike the
    // counts around it.
    int seed = 0;
    int totalPlayerMoveCount = 0; ///< How many numbers moves have drawn from the season's random sequence.
    int totalShearsSpent = 0;     ///< What the milestones measure.
    // Laps of the trail and of the cave together.
    int lapCount = 0;
    ExchangePurchases exchangePurchases;
    ClaimedSet<int> claimedMilestoneIndices;
    int cumulativeEventPoints = 0;
    std::string activeSeasonId;
    std::string activeAttachmentName;
    PaidPeriods adPaidDays; ///< The game days whose advert was watched, which stay watched when the clock goes back.
};
BOOST_DESCRIBE_STRUCT(TreasureHuntData, (),
                      (dataVersion, bladeCount, magicBladeCount, questSnapshots, claimedQuestIds, adWatchedTimestamp,
                       mainBoardPath, caveBoardPath, eventPoints, seed, totalPlayerMoveCount, totalShearsSpent,
                       lapCount, exchangePurchases, claimedMilestoneIndices, cumulativeEventPoints, activeSeasonId,
                       activeAttachmentName, adPaidDays))
VG_DESCRIBE_RANGES(TreasureHuntData, {"bladeCount", 0, ValueRanges::Stock}, {"magicBladeCount", 0, ValueRanges::Stock},
                   {"adWatchedTimestamp", 0, ValueRanges::LatestDate}, {"eventPoints", 0, ValueRanges::Stock},
                   {"totalPlayerMoveCount", 0, ValueRanges::Stock}, {"totalShearsSpent", 0, ValueRanges::Stock},
                   {"lapCount", 0, ValueRanges::Stock}, {"cumulativeEventPoints", 0, ValueRanges::Stock},
                   {"questSnapshots", 0, ValueRanges::Holdings}, {"claimedQuestIds", 0, ValueRanges::Holdings},
                   {"mainBoardPath", 0, ValueRanges::Holdings}, {"caveBoardPath", 0, ValueRanges::Holdings},
                   {"exchangePurchases", 0, ValueRanges::Holdings},
                   {"claimedMilestoneIndices", 0, ValueRanges::Holdings}, {"adPaidDays", 0, PaidPeriods::MostSpans})

/// A season of the forest trail and its cave.
class TreasureHuntDataRepo final : public TimedEventRepo<TreasureHuntData> {
public:
    static constexpr int DefaultShearCount = 20;

    // Held as references, so both objects must outlive the repo.
    struct Deps {
        GuidSource& seeds;
        ITimestampProvider& time;
    };
    TreasureHuntDataRepo(Deps deps, SaveSlot slot) : TimedEventRepo(std::move(slot)), _deps(deps) {}

    void ResetForNewSeason(std::string seasonId, std::string attachmentName);
    void RegenerateSeed();

    /// (0, 0) at the start of a lap.
    CellPosition GetMainBoardPosition() const;
    void AddToMainBoardPath(CellPosition position);
    // With no cells left, the position reads as the start cell again.
    void ClearMainBoardPath() { Store(_runtimeData.mainBoardPath, {}); }
    void CompleteLap();

    CellPosition GetCaveBoardPosition() const;
    void AddToCaveBoardPath(CellPosition position);
    void ClearCaveBoardPath() { Store(_runtimeData.caveBoardPath, {}); }
    void CompleteCaveLap();

    // Adds to what the player has, whereas `UpdateShearCount` replaces it: with 20 shears,
    // granting 5 makes 25, but updating to 5 leaves 5.
    void GrantShears(int amount) { Increase(_runtimeData.bladeCount, amount); }
    void GrantMagicShears(int amount) { Increase(_runtimeData.magicBladeCount, amount); }
    void UpdateShearCount(int count) { Store(_runtimeData.bladeCount, count); }
    void UpdateMagicShearCount(int count) { Store(_runtimeData.magicBladeCount, count); }

    // Records one move on the main board in four steps: the cell, the shears left, the move count
    // and the shears spent. The position must be the cell reached, since the last one in the path
    // is where the player stands.
    void UpdateAfterMainShearMove(CellPosition newPosition, int newBladeCount);
    /// A chosen move draws no random number, so the move count stays.
    void UpdateAfterMainMagicShearMove(CellPosition newPosition, int newMagicBladeCount);
    void IncrementMoveCount() { Increase(_runtimeData.totalPlayerMoveCount); }
    void IncrementShearsSpent() { Increase(_runtimeData.totalShearsSpent); }

    void AddEventPoints(int amount);
    // The result tells the caller whether the points were taken, so it has to be checked before
    // anything is given in return.
    bool SpendEventPoints(int amount) { return TryTake(_runtimeData.eventPoints, amount); }
    int GetExchangePurchaseCount(std::string_view rewardId) const {
        return _runtimeData.exchangePurchases.Get(rewardId);
    }
    void IncrementExchangePurchaseCount(std::string_view rewardId) {
        // The count is raised in place, which is why the entry is asked for with `Ensure` and not
        // read with `Get`.
        Increase(_runtimeData.exchangePurchases.Ensure(rewardId));
    }

    bool IsAdWatchedToday() const;
    void MarkAdWatched();
    bool HasUnclaimedMilestoneRewards(const std::vector<BoardMilestoneStep>& steps) const {
        // Despite its name, `pointsRequired` is measured here against shears spent, so neither
        // earning nor spending event points moves a milestone.
        return HasUnclaimedStep(steps, &BoardMilestoneStep::pointsRequired, _runtimeData.totalShearsSpent);
    }

    // Changes the display only; the points themselves are stored by `AddEventPoints`. The same
    // split holds for both kinds of shears.
    void AddEventPointsToQueue(int amount) { _eventPointsQueue.Add(amount); }
    void AddShearsToQueue(int amount) { _shearsQueue.Add(amount); }
    void AddMagicShearsToQueue(int amount) { _magicShearsQueue.Add(amount); }
    // Worked out from the stored balance and the queue on each call, so it follows a change in
    // either.
    int GetDisplayEventPoints() const { return _eventPointsQueue.Shown(_runtimeData.eventPoints); }
    int GetDisplayShearCount() const { return _shearsQueue.Shown(_runtimeData.bladeCount); }
    int GetDisplayMagicShearCount() const { return _magicShearsQueue.Shown(_runtimeData.magicBladeCount); }
    /// Clears the queues and, if that changes what is shown, tells the listeners at once.
    void DrainQueuesAndNotify();
    // Tells no listener, unlike `DrainQueuesAndNotify`.
    void ClearQueues();

private:
    Deps _deps;
    // The queues are no part of `TreasureHuntData`, so its description does not cover them and a
    // new repo starts without their amounts.
    DisplayQueue<int> _eventPointsQueue;
    DisplayQueue<int> _shearsQueue;
    DisplayQueue<int> _magicShearsQueue;

private:
    // Only the timestamp moves. `adPaidDays` is left alone, or a day already used could offer its
    // advert again.
    bool PullBackTimes(DateTime now) override { return PullBackBefore(_runtimeData.adWatchedTimestamp, now); }
};

} // namespace vg
