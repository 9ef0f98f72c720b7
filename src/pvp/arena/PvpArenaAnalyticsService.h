#pragma once

#include "backend/server/ArenaRecords.h"
#include "platform/analytics/AnalyticsParameter.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class ArenaLeagueService;
class IAnalyticsService;
class Pvp_StatBuilder;
struct RemoteConfig;
struct SheetDatabase;

/// What the arena reports: entries, the start and end of each match with its rounds and items, the lobby's taps,
/// lineup changes and shop exchanges. It never waits and never fails its callers.
class PvpArenaAnalyticsService final {
public:
    static constexpr int Rounds = 3;
    static constexpr int Slots = 3;

    struct Deps {
        IAnalyticsService& analytics;
        ArenaLeagueService& league;
        const SheetDatabase& tables;
        const Pvp_StatBuilder& stats;
        const RemoteConfig& remote;
    };
    explicit PvpArenaAnalyticsService(Deps deps) : _deps(deps) {}

    void LogEnter();
    void LogStartGame(const ArenaAttackStartResponse& run);
    void LogEndGame(bool victory, const ArenaAttackCompleteResponse& completed);
    void LogEndGameAbandoned();
    // The lobby's taps.
    void LogCardAttempt() { LogInteraction("card_attempt"); }
    void LogCardSuccess() { LogInteraction("card_success"); }
    void LogRewardsTap() { LogInteraction("rewards_tap"); }
    void LogLineupTap() { LogInteraction("lineup_tap"); }
    void LogShopTap() { LogInteraction("shop_tap"); }
    void LogProfileTap() { LogInteraction("profile_tap"); }
    void LogChallengeAttempt() { LogInteraction("challenge_attempt"); }
    void LogChallengeSuccess() { LogInteraction("challenge_success"); }
    /// The slot counts from 1.
    void LogLineupHeroAdded(std::string_view heroId, int heroLevel, int heroStarLevel, int slot) {
        LogLineupChange("add_hero", heroId, heroLevel, heroStarLevel, slot);
    }
    void LogLineupHeroRemoved(std::string_view heroId, int heroLevel, int heroStarLevel, int slot) {
        LogLineupChange("remove_hero", heroId, heroLevel, heroStarLevel, slot);
    }
    void LogShopExchange(std::int64_t currency, std::int64_t currencyEarned, std::string_view rewardId,
                         int rewardAmount, std::int64_t spent);

    void RecordRoundResult(int roundNumber, bool playerWon);
    void RecordRoundItems(int roundNumber, int heroSlot, const std::vector<std::string>& itemIds);

private:
    void LogInteraction(std::string_view type);
    void LogLineupChange(std::string_view type, std::string_view heroId, int heroLevel, int heroStarLevel, int slot);
    /// Every event of the arena starts with the week, the day, the league and the bracket.
    void Send(std::string_view event, AnalyticsParameters parameters);
    /// One side of the match, "player" or "opponent": its heroes' powers, its gear and runes, and its heroes.
    AnalyticsParameters DescribeSide(std::string_view prefix, const PvpSnapshotSideDto& snapshot,
                                     const std::vector<std::string>& lineup, std::int64_t lineupPower) const;
    void SendEndGame(std::string_view result, int playerChange, int opponentChange, int rank, int score);

    Deps _deps;
    std::string _gameId;
    int _playerLossPoints = 0;
    int _defWin = 0;
    int _defLoss = 0;
    std::array<std::string, Rounds> _roundResults;
    std::array<std::array<std::vector<std::string>, Rounds>, Slots> _items;
};

} // namespace vg
