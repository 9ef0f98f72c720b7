#pragma once

#include "core/enums/HeroEnums.h"
#include "core/enums/StatType.h"
#include "meta/model/loadout/Loadout.h"
#include "meta/model/loadout/PlayerStats.h"

#include <span>
#include <string_view>
#include <vector>

namespace vg {

struct PvpArenaConfig;

class EquipmentEffectsCsvLoader;
class HeroEffectsCsvLoader;
class RuneEffectsCsvLoader;
class SheetDatabaseSo;
struct EvolutionConfig;
struct SheetDatabase;
struct LevelConfigSo;
struct MajorUpgradeEffectsSO;

/// What a loadout's bonuses multiply its combat power by.
struct PowerFactors {
    float k = 0;
    float equipment = 1;
    float runes = 1;
    float heroes = 1;
    float evolution = 1;
};

/// The geometric mean of damage and health, times the factors. 0 where that mean doesn't exist.
double ComputeCpFormula(PlayerStats stats, double statMultiplier, const PowerFactors& factors);

/// The rules of a lineup's power, the same for the player's own lineup and for a rival's side.
namespace LineupPower {

/// How many times its health a hero counts for with the body armour's revivals; without settings, as the defaults.
float GetReviveHpFactor(const PvpArenaConfig* arena, int reviveCount);
/// How hard the hero at a place of the lineup hits, as a share of the leader's damage; 1 without divisors.
double GetStatMultiplier(std::span<const float> divisors, int slot);

} // namespace LineupPower

/// The sums that make a loadout's power factors, the same for the player's own loadout and for a rival's side.
namespace PowerBonuses {

/// 0 where the table has no row of the key.
float GetCpConstant(const SheetDatabase& tables, std::string_view key);
/// Each piece's bonus by its base rarity and slot, in order.
float GearBonus(const SheetDatabase& tables, std::span<const EquippedGameItem> gear);
/// Each rune's bonus by its category and rarity, in order; a rune that the table doesn't know adds nothing.
float RuneBonus(const SheetDatabase& tables, std::span<const Loadout::Rune> runes);
/// Each owned hero's bonus for the highest level threshold it has passed, by its tier.
float ThresholdBonus(const SheetDatabase& tables, std::span<const HeroData> owned);
/// How many major evolutions the index of the top one unlocks.
int MajorEvoCount(const SheetDatabase& tables, int topUnlockedMajorConfigIndex);

} // namespace PowerBonuses

/// Turns any loadout into effects, stats and combat power, by the tables in force. It knows no save.
class LoadoutRules final {
public:
    using Effects = std::vector<ItemEffect>;

    struct Deps {
        SheetDatabaseSo& tables;
        LevelConfigSo& level;
        EquipmentEffectsCsvLoader& gearEffects;
        RuneEffectsCsvLoader& runeEffects;
        HeroEffectsCsvLoader& heroEffects;
        MajorUpgradeEffectsSO& majorEffects;
    };
    explicit LoadoutRules(Deps deps) : _deps(deps) {}

    // The sources, in the order in which `Stats` folds them.
    Effects GearStats(const Loadout& loadout) const;
    Effects GearBonuses(const Loadout& loadout) const;
    /// The same, into a list that the caller keeps: it is emptied first, and keeps its room.
    void FillGearStats(const Loadout& loadout, Effects& effects) const;
    void FillGearBonuses(const Loadout& loadout, Effects& effects) const;
    Effects MinorEvolutions(const Loadout& loadout) const;
    Effects MajorEvolutions(const Loadout& loadout) const;
    Effects Runes(const Loadout& loadout) const;
    /// The fighting hero's own, then the owned heroes', which every hero of the loadout shares.
    Effects Heroes(const Loadout& loadout) const;
    Effects FightingHero(const Loadout& loadout) const;
    Effects OwnedHeroes(const Loadout& loadout) const;

    PlayerStats Stats(const Loadout& loadout) const;
    PowerFactors Factors(const Loadout& loadout) const;
    /// The factors of a loadout with `hero` fighting, from those of the same loadout with no hero: what only the
    /// fighting hero adds, so that a side's heroes share the rest.
    PowerFactors WithFightingHero(PowerFactors withoutHero, const HeroData& hero) const;

    std::vector<const EvolutionConfig*> UnlockedMajors(const Loadout& loadout) const;
    /// How often the body armour brings the hero back.
    int GetSanctuaryReviveCount(const Loadout& loadout) const;

private:
    float StarBonus(const HeroData& hero) const;
    HeroTier TierOf(const HeroData& hero) const;

    Deps _deps;
};

} // namespace vg
