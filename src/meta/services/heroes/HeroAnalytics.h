#pragma once

#include <string_view>

namespace vg {

class IAnalyticsService;

/// The analytics events of heroes, with the shards and scrolls that flow. An amount of 0 sends no currency event.
class HeroAnalytics final {
public:
    struct Deps {
        IAnalyticsService& analytics;
    };
    explicit HeroAnalytics(Deps deps) : _deps(deps) {}

    void LogUnlock(std::string_view heroId, int shards);
    void LogStarUp(std::string_view heroId, int finalStar, int shards);
    /// For each level.
    void LogHeroXpSpend(int scrolls);
    /// Once for each press.
    void LogLevelUp(std::string_view heroId, int finalLevel) { LogUpgrade(heroId, "level_up", finalLevel); }
    void LogLevelDown(std::string_view heroId, int formerLevel, int refund);

private:
    void LogUpgrade(std::string_view heroId, std::string_view type, int upgradeLevel);
    void LogShardSpend(std::string_view heroId, std::string_view source, int shards);

    Deps _deps;
};

} // namespace vg
