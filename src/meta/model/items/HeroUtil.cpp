/*
 * Answers questions about heroes from tables that the caller passes in, and keeps no state of its
 * own. A hero's type text is first turned into a tier, and the tier then picks one of three
 * columns in a level or bonus row.
 */
#include "meta/model/items/HeroUtil.h"

#include "config/tables/CombatPowerRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/HeroRows.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "data/loadout/HeroDataRepo.h"

#include <algorithm>

namespace vg::HeroUtil {
namespace {

// Any tier other than S and SP reads the normal column.
template <class T> T TierValue(T normal, T s, T sp, HeroTier tier) {
    return tier == HeroTier::SPTier ? sp : tier == HeroTier::STier ? s : normal;
}

} // namespace

const Hero* FindConfig(const std::vector<Hero>& heroes, std::string_view heroId) {
    return FindRow(heroes, &Hero::id, heroId);
}

const HeroData* FindOwnedHero(const std::vector<HeroData>& ownedHeroes, std::string_view heroId) {
    return FindRow(ownedHeroes, &HeroData::id, heroId);
}

// The type text must match exactly, so a null hero or any other spelling ends up as Normal.
HeroTier GetTier(const Hero* hero) {
    if (hero && hero->type == STierType) return HeroTier::STier;
    if (hero && hero->type == SPTierType) return HeroTier::SPTier;
    return HeroTier::Normal;
}

std::string GetName(const Hero& hero) { return Loc::Get(LocKeys::HeroName(hero.id), hero.name); }

const HeroLevel* FindLevelRow(const std::vector<HeroLevel>& levels, int level) {
    return FindRow(levels, &HeroLevel::level, level);
}

// The empty case is handled first because std::ranges::max needs at least one element. The rows
// may be in any order.
int GetMaxLevel(const std::vector<HeroLevel>& levels) {
    return levels.empty() ? 0 : std::ranges::max(levels, {}, &HeroLevel::level).level;
}

int GetDamage(const HeroLevel& row, HeroTier tier) {
    return TierValue(row.normalDamage, row.sTierDamage, row.spTierDamage, tier);
}

int GetHp(const HeroLevel& row, HeroTier tier) { return TierValue(row.normalHp, row.sTierHp, row.spTierHp, tier); }

// With thresholds 10, 20 and 30, level 25 uses the row of 20, and level 5 gets 0. Rows may be in
// any order; of two with the same level, the first counts.
float GetCpThresholdBonus(const std::vector<HeroThresholdCpBonus>& table, int heroLevel, HeroTier tier) {
    const HeroThresholdCpBonus* best = nullptr;
    for (const HeroThresholdCpBonus& row : table)
        if (row.level <= heroLevel && (!best || row.level > best->level)) best = &row;
    return best ? TierValue(best->normal, best->s, best->sp, tier) : 0;
}

// Unlike the level thresholds, the star count must have a row of its own: a lower row doesn't
// stand in for it.
float GetCpStarBonus(const std::vector<HeroStarCpBonus>& table, int starLevel, HeroTier tier) {
    const HeroStarCpBonus* row = FindRow(table, &HeroStarCpBonus::star, starLevel);
    return row ? TierValue(row->normal, row->s, row->sp, tier) : 0;
}

// The prefix is cut off so that it doesn't appear twice: "hero_joe" gives "hero_shard_joe". An id
// without it is appended whole.
std::string ShardCurrencyType(std::string_view heroId) {
    constexpr std::string_view Prefix = "hero_";
    if (heroId.starts_with(Prefix)) heroId.remove_prefix(Prefix.size());
    return "hero_shard_" + std::string(heroId);
}

} // namespace vg::HeroUtil
