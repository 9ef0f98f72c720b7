#pragma once

#include "base/tasks/Task.h"
#include "config/tables/RewardItem.h"
#include "liveops/diceboard/ZadireduEventConfig.h"
#include "meta/model/rewards/Reward.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vg {

class FeatureUnlockService;
class IAdmonService;
class IAnalyticsService;
class RewardFactory;
class RewardGrantService;
class SeededRandomService;
class ZadireduBoardDataRepo;
class ZadireduLiveopsService;

enum class DiceRollStatus { Success, NotEnoughDice };

/// What one roll did, for the board to play back. The rewards are already paid when it is returned.
struct DiceRollResult {
    int Steps = 0;
    std::vector<CellPosition> Path; ///< Every cell entered, the one it started on left out.
    /// Only when the roll landed on a gate: the road's cells in order.
    std::optional<std::vector<CellPosition>> VeilgateRoadPath;
    ZadireduBoardCell LandedCell; ///< Where the token stands now.
    DiceRollStatus Status = DiceRollStatus::NotEnoughDice;
    std::optional<std::vector<Reward>> GrantedRewards;
    bool RewardsRefreshed = false;    ///< Start was entered, so the board's rewards are new.
    int StartCrossedAtPathIndex = -1; ///< The last entry of Start in `Path`.
};

struct JailDiceResult {
    int Dice1 = 0;
    int Dice2 = 0;
    bool Matched = false;
    int GrantedDiceCount = 0;

    bool operator==(const JailDiceResult&) const = default;
};

/// The dice board's rules: a token walks a loop of cells by dice, the cells pay what the season's seed laid on them,
/// Start keeps a growing pot, the jail offers three throws for doubles, gates carry the token down a road that pays
/// every cell, and fragments add up to a chest. Everything that lasts is in the board's repository; every call pays
/// and stores in one go, so that it reaches the disk as one commit.
class ZadireduBoardService final {
public:
    static constexpr std::string_view Tag = "ZADIREDU";
    static constexpr int JailDiceAttempts = 3;
    static constexpr int StartEntryPoints = 2;

    struct Deps {
        ZadireduLiveopsService& feature;
        const RewardFactory& rewards;
        RewardGrantService& grants;
        ZadireduBoardDataRepo& data;
        IAnalyticsService& analytics;
        const FeatureUnlockService& features;
        IAdmonService& ads;
    };
    explicit ZadireduBoardService(Deps deps) : _deps(deps) {}

    std::string ActiveThemeKey() const;
    std::string EffectiveFragmentType() const;
    bool IsPrimalFragment() const;
    std::string FragmentCellKey() const { return EffectiveFragmentType(); }
    int TotalFragmentCount() const { return _totalFragmentCount; }

    /// A roll paid with a die; a value of 1 or more is walked instead of a throw.
    DiceRollResult TryRollAndMove(int stepsOverride = 0);
    /// A roll of the chosen value, paid with a magic die.
    DiceRollResult TryMagicRollAndMove(int selectedSteps);
    /// One throw for doubles, only while the token sits in the jail with throws left.
    JailDiceResult RollJailDice();
    bool IsInJail() const;

    /// Also puts a token that stands nowhere on Start. (0, 0) while the event isn't running.
    CellPosition GetCurrentCellPosition();
    CellPosition GetNextCellPosition() const;

    bool HasUnclaimedFragmentReward() const;
    std::optional<std::vector<Reward>> ForceClaimFragmentReward();
    void CollectAllFragments();

    /// The tasks' advert, which pays one magic die once a season. Run it in the root scope.
    Task<bool> WatchAdForMagicDie();

    void GrantDice(int amount, std::string_view source);
    void GrantMagicDice(int amount, std::string_view source);

    /// Null before the board's rewards are first laid out, and for a cell without one.
    std::optional<Reward> TryGetCellReward(CellPosition position) const;
    /// What lies on the cells this lap, in layout order.
    const std::vector<std::pair<CellPosition, RewardItem>>& CellRewards() const { return _cellRewards; }

    /// Lays out this lap's rewards again from the seed and counts the fragment cells; the board does this when it
    /// opens.
    void PrepareBoard();
    const ZadireduEventConfig* Config() const;
    /// The event runs, with a board to play and its season's dice.
    bool IsActive() const;

    /// How a cell reads in the board's analytics: its kind of tile and how much lies on it; empty and 0 while the
    /// event doesn't run or where there is no cell.
    std::pair<std::string, int> GetTileInfo(CellPosition position) const;
    /// A reward's kind in the words of the board's analytics.
    static std::string RewardKindToAnalyticsString(RewardKind kind, EquipmentRarity rarity);

private:
    using Rewards = std::vector<Reward>;

    SeededRandomService* Rng() const;
    void EnsureValidPosition();
    DiceRollResult Move(int steps, bool magic);
    int WalkPath(const ZadireduEventConfig& config, int from, int steps, DiceRollResult& result, Rewards& startRewards);
    Rewards HandleStart(bool isLanding);
    Rewards HandleLanding(const ZadireduEventConfig& config, int& index, DiceRollResult& result);
    Rewards HandleVeilgate(const ZadireduEventConfig& config, int& index, DiceRollResult& result);
    Rewards CollectCellReward(const ZadireduBoardCell& cell);
    Rewards TryCollectFragment(const ZadireduBoardCell& cell);
    Rewards ClaimCellReward(const ZadireduBoardCell& cell);
    Rewards ClaimStartTileReward();
    Rewards GrantQueued(const Reward& reward);
    void AccumulateEventRewards(const Rewards& granted);
    void RollCellRewards();
    void RollCellRewardsOnce(const ZadireduEventConfig& config, SeededRandomService& rng);
    const RewardItem* FindCellReward(CellPosition position) const;

    Deps _deps;
    std::vector<std::pair<CellPosition, RewardItem>> _cellRewards;
    bool _hasCellRewards = false;
    int _totalFragmentCount = 0;
};

} // namespace vg
