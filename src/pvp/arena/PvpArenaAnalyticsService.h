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

/// What the arena reports: entries, the start and end of each match with its rounds and items, the lobby's taps,
/// lineup changes and shop exchanges. It never waits and never fails its callers.
class PvpArenaAnalyticsService final {
public:
    static constexpr int Rounds = 3;
    static constexpr int Slots = 3;

    struct Deps {
        IAnalyticsService& analytics;
        ArenaLeagueService& league;
    };
    explicit PvpArenaAnalyticsService(Deps deps) : _deps(deps) {}

    void LogEnter();
    void LogStartGame(const ArenaAttackStartResponse& run);
    void LogEndGame(bool victory, const ArenaAttackCompleteResponse& completed);
    void LogEndGameAbandoned();
    /// "card_attempt", "card_success", "rewards_tap", "lineup_tap", "shop_tap", "profile_tap", "challenge_attempt",
    /// "challenge_success".
    void LogInteraction(std::string_view type);
    /// "add_hero" or "remove_hero"; the slot counts from 1.
    void LogLineupChange(std::string_view type, std::string_view heroId, int heroLevel, int heroStarLevel, int slot);
    void LogShopExchange(std::int64_t currency, std::int64_t currencyEarned, std::string_view rewardId,
                         int rewardAmount, std::int64_t spent);

    void RecordRoundResult(int roundNumber, bool playerWon);
    void RecordRoundItems(int roundNumber, int heroSlot, const std::vector<std::string>& itemIds);

private:
    /// Every event of the arena starts with the week, the day, the league and the bracket.
    void Send(std::string_view event, AnalyticsParameters parameters);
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
