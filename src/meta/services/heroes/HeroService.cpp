/*
 * Answers questions about heroes from the save and the config tables, and carries out unlocks,
 * star upgrades and level changes. Each paid step follows one path: a `Can...` test, the cost read
 * from the tables, the spending, the change in the save, and then the analytics and the log. The
 * cost is read before the change, because the hero's current stars or level choose which cost
 * applies. The display methods build on the same lookups, so screens and actions use the same
 * numbers.
 */
#include "meta/services/heroes/HeroService.h"

#include "base/containers/Append.h"
#include "base/log/GameLogger.h"
#include "config/effects/HeroEffectsCsvLoader.h"
#include "config/tables/HeroRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "data/loadout/HeroDataRepo.h"
#include "meta/model/loadout/PlayerStats.h"
#include "meta/services/heroes/HeroAnalytics.h"

#include <algorithm>

namespace vg {
namespace {
constexpr std::string_view Tag = "HEROES";
}

const std::vector<Hero>& HeroService::GetRoster() const { return _deps.tables.database.heroes; }

int HeroService::GetMaxLevel() const { return HeroUtil::GetMaxLevel(_deps.tables.database.heroLevels); }

const std::vector<HeroData>& HeroService::GetOwnedHeroes() const { return _deps.heroes.GetData().heroes; }

bool HeroService::IsUnlocked(std::string_view heroId) const { return _deps.heroes.IsUnlocked(heroId); }

bool HeroService::IsSelected(std::string_view heroId) const {
    const HeroData* hero = _deps.heroes.FindHero(heroId);
    return hero && hero->selected;
}

bool HeroService::TrySelect(std::string_view heroId) {
    if (!IsUnlocked(heroId)) return false;
    _deps.heroes.SelectHero(heroId);
    return true;
}

int HeroService::GetShardAmount(std::string_view heroId) const { return _deps.heroes.GetShardAmount(heroId); }

int HeroService::GetHeroScrolls() const { return _deps.heroes.GetHeroScrolls(); }

int HeroService::GetUnlockCost(std::string_view heroId) const {
    const Hero* config = FindConfig(heroId);
    return config ? config->unlockShardCost : 0;
}

bool HeroService::CanUnlock(std::string_view heroId) const {
    return !IsUnlocked(heroId) && GetShardAmount(heroId) >= GetUnlockCost(heroId);
}

bool HeroService::TryUnlock(std::string_view heroId) {
    if (!CanUnlock(heroId)) return false;
    const int cost = GetUnlockCost(heroId);
    // `CanUnlock` has just compared the balance with this same cost, so the result of the spending
    // isn't looked at. A free hero skips it.
    if (cost > 0) _deps.heroes.TrySpendShards(heroId, cost);
    _deps.heroes.UnlockHero(heroId, 0, 1);
    _deps.analytics.LogUnlock(heroId, cost);
    GameLogger::Log(Tag, "[HeroService] Unlocked hero {0}", heroId);
    return true;
}

bool HeroService::GrantHero(std::string_view heroId) {
    if (IsUnlocked(heroId)) return false;
    _deps.heroes.UnlockHero(heroId, 0, 1);
    // With 0 shards only the upgrade event goes out, and no spending is reported.
    _deps.analytics.LogUnlock(heroId, 0);
    GameLogger::Log(Tag, "[HeroService] Granted hero {0} (free)", heroId);
    return true;
}

int HeroService::GetHeroStars(std::string_view heroId) const {
    const HeroData* hero = _deps.heroes.FindHero(heroId);
    return hero ? hero->starLevel : 0;
}

// The current star count is the index of the next star's cost: a hero with 2 stars reads entry 2,
// the price of the third. A negative entry means there is no such step, while 0 is a free one.
// Ownership isn't tested here, so a hero that isn't owned gets the cost of the first star.
std::optional<int> HeroService::GetStarUpgradeCost(std::string_view heroId) const {
    const Hero* config = FindConfig(heroId);
    // A negative count turns into a huge unsigned number here, which the range tests below reject.
    const auto stars = static_cast<std::size_t>(GetHeroStars(heroId));
    if (!config || stars >= HeroUtil::MaxStars || stars >= config->starShardCosts.size() ||
        config->starShardCosts[stars] < 0)
        return std::nullopt;
    return config->starShardCosts[stars];
}

int HeroService::GetShardProgressTarget(std::string_view heroId) const {
    return IsUnlocked(heroId) ? GetStarUpgradeCost(heroId).value_or(0) : GetUnlockCost(heroId);
}

bool HeroService::CanUpgradeStar(std::string_view heroId) const {
    const std::optional<int> cost = GetStarUpgradeCost(heroId);
    return IsUnlocked(heroId) && cost && GetShardAmount(heroId) >= *cost;
}

bool HeroService::TryUpgradeStar(std::string_view heroId) {
    if (!CanUpgradeStar(heroId)) return false;
    // `CanUpgradeStar` has made sure that there is a cost. It must be read before the increment,
    // after which the same call would give the price of the following star.
    const int cost = *GetStarUpgradeCost(heroId);
    if (cost > 0) _deps.heroes.TrySpendShards(heroId, cost);
    _deps.heroes.IncrementHeroStar(heroId);
    // Read again after the increment, so the event carries the new star count.
    _deps.analytics.LogStarUp(heroId, GetHeroStars(heroId), cost);
    GameLogger::Log(Tag, "[HeroService] Upgraded {0} to star {1}", heroId, GetHeroStars(heroId));
    return true;
}

int HeroService::GetHeroLevel(std::string_view heroId) const {
    // A damaged save may hold any number; the table says which levels there are.
    const HeroData* hero = _deps.heroes.FindHero(heroId);
    return hero ? std::clamp(hero->heroLevel, 0, GetMaxLevel()) : 0;
}

bool HeroService::CanLevelUp(std::string_view heroId) const {
    // At the highest level there is no next row, which ends levelling. Ownership needs its own
    // test, since a hero that isn't owned counts as level 0 and could still find a row for level
    // 1.
    const HeroLevel* next = FindLevelRow(GetHeroLevel(heroId) + 1);
    return IsUnlocked(heroId) && next && GetHeroScrolls() >= next->scrollCost;
}

// Buys one level at a time and asks `CanLevelUp` again before each, so it stops at `most`, at the
// end of the table or when the scrolls run out. With 35 scrolls and next costs of 10, 20 and 30,
// it gains two levels, keeps 5 scrolls and returns 2.
int HeroService::RaiseLevels(std::string_view heroId, int most) {
    int gained = 0;
    for (; gained < most && CanLevelUp(heroId); ++gained) {
        // The row exists because `CanLevelUp` has just found it. It has to be looked up before the
        // level rises, or the cost would be that of the level after.
        const int cost = FindLevelRow(GetHeroLevel(heroId) + 1)->scrollCost;
        _deps.heroes.TrySpendHeroScrolls(cost);
        _deps.heroes.IncrementHeroLevel(heroId);
        _deps.analytics.LogHeroXpSpend(cost);
        GameLogger::Log(Tag, "[HeroService] Leveled up {0} to {1}", heroId, GetHeroLevel(heroId));
    }
    // One event for the whole run, with the level reached; none when nothing was gained.
    if (gained > 0) _deps.analytics.LogLevelUp(heroId, GetHeroLevel(heroId));
    return gained;
}

// Adds up the rows from level 2 to the current one, as a row's cost is what reaching its level
// takes. At level 4, with rows 2, 3 and 4 costing 10, 20 and 30, the refund is 60. The sum follows
// the current table, not a record of what was paid, and it saturates instead of overflowing.
int HeroService::GetLevelDownRefund(std::string_view heroId) const {
    const int level = GetHeroLevel(heroId);
    int refund = 0;
    for (const HeroLevel& row : _deps.tables.database.heroLevels)
        if (row.level > 1 && row.level <= level) refund = SaturatingAdd(refund, row.scrollCost);
    return refund;
}

bool HeroService::TryLevelDown(std::string_view heroId) {
    if (!CanLevelDown(heroId)) return false;
    // The level and the refund are both taken before the reset, since at level 1 the refund would
    // be 0.
    const int level = GetHeroLevel(heroId);
    const int refund = GetLevelDownRefund(heroId);
    _deps.heroes.AddHeroScrolls(refund);
    _deps.heroes.ResetHeroLevel(heroId);
    _deps.analytics.LogLevelDown(heroId, level, refund);
    GameLogger::Log(Tag, "[HeroService] Leveled down {0} to level 1, refunded {1} scrolls", heroId, refund);
    return true;
}

// Fills the info in stages and returns early with what it has: nothing for an unknown hero, only
// texts and levels without a row for the current level, and no bonuses or cost without a next row.
HeroDisplayInfo HeroService::GetDisplayInfo(std::string_view heroId) const {
    const Hero* config = FindConfig(heroId);
    if (!config) return {};
    HeroDisplayInfo info{.name = HeroUtil::GetName(*config),
                         .description = Loc::Get(LocKeys::HeroDescription(heroId), config->description),
                         .level = std::max(GetHeroLevel(heroId), 1),
                         .maxLevel = GetMaxLevel()};

    const HeroLevel* current = FindLevelRow(info.level);
    if (!current) return info;
    const PlayerStats stats = StatsAt(*config, *current);
    info.attack = stats.totalDamage;
    info.hp = stats.totalHealth;

    const HeroLevel* next = FindLevelRow(info.level + 1);
    if (!next) return info;
    const PlayerStats nextStats = StatsAt(*config, *next);
    // The difference of two complete results, so a perk first reached at the next level is part of
    // the bonus. Going from 100 to 112 damage shows 12.
    info.attackBonus = nextStats.totalDamage - info.attack;
    info.hpBonus = nextStats.totalHealth - info.hp;
    info.levelUpCost = next->scrollCost;
    info.canLevelUp = GetHeroScrolls() >= next->scrollCost;
    return info;
}

std::vector<HeroLevelPerk> HeroService::GetLevelPerks(std::string_view heroId) const {
    const Hero* config = FindConfig(heroId);
    std::vector<HeroLevelPerk> perks;
    for (std::size_t index = 0; config && index < config->levelThresholds.size(); ++index) {
        // Perks pair with milestones by position: the third, at index 2, needs level 60. A perk
        // beyond the last milestone gets 0.
        const int required = index < LevelMilestones.size() ? LevelMilestones[index] : 0;
        perks.push_back({.description = Loc::Get(LocKeys::HeroLevelPerk(heroId, static_cast<int>(index)),
                                                 config->levelThresholds[index]),
                         .requiredLevel = required,
                         .reached = GetHeroLevel(heroId) >= required});
    }
    return perks;
}

std::vector<HeroStarPerk> HeroService::GetStarPerks(std::string_view heroId) const {
    const Hero* config = FindConfig(heroId);
    std::vector<HeroStarPerk> perks;
    for (std::size_t index = 0; config && index < config->starUpgrades.size(); ++index) {
        const int stars = static_cast<int>(index);
        // The list of titles may be shorter than that of the perks. A missing or empty title stays
        // empty and isn't looked up for translation.
        const std::string title = index < config->starUpgradeTitles.size() ? config->starUpgradeTitles[index] : "";
        perks.push_back({.title = title.empty() ? title : Loc::Get(LocKeys::HeroStarPerkTitle(heroId, stars), title),
                         .description = Loc::Get(LocKeys::HeroStarPerk(heroId, stars), config->starUpgrades[index]),
                         .requiredStars = stars,
                         .reached = IsUnlocked(heroId) && GetHeroStars(heroId) >= stars,
                         .isAllHeroes = _deps.effects.HasGlobalStarEffect(heroId, stars)});
    }
    return perks;
}

const HeroLevel* HeroService::FindLevelRow(int level) const {
    return HeroUtil::FindLevelRow(_deps.tables.database.heroLevels, level);
}

bool HeroService::AnyHero(bool (HeroService::*test)(std::string_view) const) const {
    // Goes over the whole roster, not just the owned heroes, because `CanUnlock` can only hold for
    // one that isn't owned. It stops at the first hit.
    return std::ranges::any_of(GetRoster(), [&](const Hero& hero) { return (this->*test)(hero.id); });
}

/// With its own perks and what every owned hero gives to all, but without gear, runes and evolution.
PlayerStats HeroService::StatsAt(const Hero& hero, const HeroLevel& level) const {
    // `level` may be one that the hero hasn't reached, as in the preview of the next one; the
    // stars are the current ones.
    std::vector<ItemEffect> effects = _deps.effects.GetReachedStatEffects(hero.id, level.level, GetHeroStars(hero.id));
    for (const HeroData& owned : GetOwnedHeroes()) {
        // This hero counts with the level asked about instead of the saved one, so a preview
        // includes what its next level would give to all. The others count with their saved
        // levels.
        const int ownedLevel = owned.id == hero.id ? level.level : owned.heroLevel;
        Append(effects, _deps.effects.GetReachedGlobalStatEffects(owned.id, ownedLevel, owned.starLevel));
    }
    const HeroTier tier = HeroUtil::GetTier(&hero);
    return FoldStats({HeroUtil::GetDamage(level, tier), HeroUtil::GetHp(level, tier)}, effects);
}

} // namespace vg
