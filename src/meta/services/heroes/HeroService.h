#pragma once

#include "meta/model/items/HeroUtil.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class HeroAnalytics;
class HeroDataRepo;
class HeroEffectsCsvLoader;
class SheetDatabaseSo;
struct PlayerStats;

/// A hero's own numbers, and what the next level adds. One that isn't owned is shown at level 1.
struct HeroDisplayInfo {
    std::string name;
    std::string description;
    int level = 0;
    int maxLevel = 0;
    int attack = 0;
    int attackBonus = 0;
    int hp = 0;
    int hpBonus = 0;
    std::optional<int> levelUpCost; ///< None at the highest level.
    bool canLevelUp = false;        ///< Whether the scrolls are there, even for a hero that isn't owned.
};

struct HeroLevelPerk {
    std::string description;
    int requiredLevel = 0;
    bool reached = false;
};

struct HeroStarPerk {
    std::string title; ///< May be empty.
    std::string description;
    int requiredStars = 0;
    bool reached = false;
    bool isAllHeroes = false;
};

/// Unlocks heroes and gives them stars with their own shards, and levels them with the scrolls that all share.
/// What answers false has changed nothing. A hero that isn't owned has level 0 and no stars.
class HeroService final {
public:
    static constexpr std::array LevelMilestones{20, 40, 60, 80, 100, 120};

    struct Deps {
        HeroDataRepo& heroes;
        SheetDatabaseSo& tables;
        HeroEffectsCsvLoader& effects;
        HeroAnalytics& analytics;
    };
    explicit HeroService(Deps deps) : _deps(deps) {}

    const std::vector<Hero>& GetRoster() const;
    const Hero* FindConfig(std::string_view heroId) const { return HeroUtil::FindConfig(GetRoster(), heroId); }
    HeroTier GetTier(std::string_view heroId) const { return HeroUtil::GetTier(FindConfig(heroId)); }
    int GetMaxLevel() const;

    const std::vector<HeroData>& GetOwnedHeroes() const;
    bool IsUnlocked(std::string_view heroId) const;
    bool IsSelected(std::string_view heroId) const;
    bool TrySelect(std::string_view heroId);
    int GetShardAmount(std::string_view heroId) const;
    int GetHeroScrolls() const;

    int GetUnlockCost(std::string_view heroId) const;
    bool CanUnlock(std::string_view heroId) const;
    /// The first hero owned becomes the selected one.
    bool TryUnlock(std::string_view heroId);
    /// For free.
    bool GrantHero(std::string_view heroId);

    int GetHeroStars(std::string_view heroId) const;
    /// None at the last star.
    std::optional<int> GetStarUpgradeCost(std::string_view heroId) const;
    /// The shards of the next step, be it the unlock or a star; 0 at the last star.
    int GetShardProgressTarget(std::string_view heroId) const;
    bool CanUpgradeStar(std::string_view heroId) const;
    bool TryUpgradeStar(std::string_view heroId);

    int GetHeroLevel(std::string_view heroId) const;
    bool CanLevelUp(std::string_view heroId) const;
    bool LevelUp(std::string_view heroId) { return RaiseLevels(heroId, 1) > 0; }
    /// Returns the levels gained.
    int LevelUpToMax(std::string_view heroId) { return RaiseLevels(heroId, GetMaxLevel()); }
    bool CanLevelDown(std::string_view heroId) const { return GetHeroLevel(heroId) > 1; }
    int GetLevelDownRefund(std::string_view heroId) const;
    /// Back to level 1, with a full refund. The stars stay.
    bool TryLevelDown(std::string_view heroId);

    // For the badges.
    bool CanAnyHeroUnlock() const { return AnyHero(&HeroService::CanUnlock); }
    bool CanAnyHeroLevelUp() const { return AnyHero(&HeroService::CanLevelUp); }
    bool CanAnyHeroUpgradeStar() const { return AnyHero(&HeroService::CanUpgradeStar); }

    HeroDisplayInfo GetDisplayInfo(std::string_view heroId) const;
    std::vector<HeroLevelPerk> GetLevelPerks(std::string_view heroId) const;
    /// By the stars that they need, from none up.
    std::vector<HeroStarPerk> GetStarPerks(std::string_view heroId) const;

private:
    const HeroLevel* FindLevelRow(int level) const;
    bool AnyHero(bool (HeroService::*test)(std::string_view) const) const;
    int RaiseLevels(std::string_view heroId, int most);
    PlayerStats StatsAt(const Hero& hero, const HeroLevel& level) const;

    Deps _deps;
};

} // namespace vg
