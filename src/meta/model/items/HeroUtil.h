#pragma once

#include "core/enums/HeroEnums.h"

#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct Hero;
struct HeroData;
struct HeroLevel;
struct HeroStarCpBonus;
struct HeroThresholdCpBonus;

/// Look-ups in the hero tables. What they don't find is null, 0 or Normal.
namespace HeroUtil {

inline constexpr std::string_view STierType = "S Tier";
inline constexpr std::string_view SPTierType = "SP Tier";
inline constexpr std::string_view DefaultHeroId = "hero_joe";
inline constexpr int MaxStars = 5;

const Hero* FindConfig(const std::vector<Hero>& heroes, std::string_view heroId);
const HeroData* FindOwnedHero(const std::vector<HeroData>& ownedHeroes, std::string_view heroId);
HeroTier GetTier(const Hero* hero);
std::string GetName(const Hero& hero);

const HeroLevel* FindLevelRow(const std::vector<HeroLevel>& levels, int level);
int GetMaxLevel(const std::vector<HeroLevel>& levels);
int GetDamage(const HeroLevel& row, HeroTier tier);
int GetHp(const HeroLevel& row, HeroTier tier);

/// From the highest threshold that the hero has reached.
float GetCpThresholdBonus(const std::vector<HeroThresholdCpBonus>& table, int heroLevel, HeroTier tier);
float GetCpStarBonus(const std::vector<HeroStarCpBonus>& table, int starLevel, HeroTier tier);

/// A hero's shards in analytics and rewards: "hero_shard_joe".
std::string ShardCurrencyType(std::string_view heroId);

} // namespace HeroUtil
} // namespace vg
