/*
 * Turns hero progress into analytics events. A step paid in shards sends the currency event first
 * and the upgrade event after it, both through the private helpers, while scroll spending is
 * reported apart from the level-up event.
 */
#include "meta/services/heroes/HeroAnalytics.h"

#include "meta/model/items/HeroUtil.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {
namespace {
constexpr std::string_view ScrollCurrency = "xpHero";
}

void HeroAnalytics::LogUnlock(std::string_view heroId, int shards) {
    LogShardSpend(heroId, "hero_unlock", shards);
    _deps.analytics.LogEvent("hero_upgrade", {{"hero_id", heroId}, {"type", "unlock"}});
}

void HeroAnalytics::LogStarUp(std::string_view heroId, int finalStar, int shards) {
    // Reports rely on this spelling.
    LogShardSpend(heroId, "hero_start_up", shards);
    LogUpgrade(heroId, "star_up", finalStar);
}

void HeroAnalytics::LogHeroXpSpend(int scrolls) {
    // `RaiseLevels` calls this once per level gained, so a press that gains three paid levels
    // sends three spend events.
    if (scrolls > 0) _deps.analytics.LogSpendEvent(ScrollCurrency, "hero_level_up", scrolls);
}

void HeroAnalytics::LogLevelDown(std::string_view heroId, int formerLevel, int refund) {
    if (refund > 0) _deps.analytics.LogEarnEvent(ScrollCurrency, "hero_leveldown", refund);
    // Sent even when the refund is 0, unlike the earn event above.
    _deps.analytics.LogEvent("hero_leveldown",
                             {{"hero_id", heroId}, {"hero_level", formerLevel}, {"heroxp_amount", refund}});
}

void HeroAnalytics::LogUpgrade(std::string_view heroId, std::string_view type, int upgradeLevel) {
    _deps.analytics.LogEvent("hero_upgrade", {{"hero_id", heroId}, {"type", type}, {"upgrade_level", upgradeLevel}});
}

void HeroAnalytics::LogShardSpend(std::string_view heroId, std::string_view source, int shards) {
    // The currency is derived from the hero's id, whereas scrolls share one currency name.
    if (shards > 0) _deps.analytics.LogSpendEvent(HeroUtil::ShardCurrencyType(heroId), source, shards);
}

} // namespace vg
