/*
 * A loadout is turned into two things here: lists of stat effects, which Stats folds over the
 * player's starting damage and health, and the factors that its bonuses make. ComputeCpFormula
 * joins the two into combat power. The source methods each build one list on their own and share
 * nothing but the tables, which they look up afresh at each call. The sums in PowerBonuses and the
 * rules in LineupPower are free functions that take their input as arguments, so they also work
 * without a LoadoutRules.
 */
#include "meta/model/loadout/LoadoutRules.h"

#include "base/containers/Append.h"
#include "config/effects/EquipmentEffectsCsvLoader.h"
#include "config/effects/HeroEffectsCsvLoader.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "config/remote/ArenaSettings.h"
#include "config/tables/CombatPowerRows.h"
#include "config/tables/EvolutionConfig.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "config/tuning/LevelConfigSo.h"
#include "config/tuning/MajorUpgradeEffectsSO.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/EvolutionTrack.h"
#include "meta/model/items/HeroUtil.h"
#include "meta/model/items/RuneUtil.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

// The value becomes a float whatever type it had, so whole numbers above 16,777,216 may be
// rounded.
ItemEffect Flat(StatType stat, auto value) { return {stat, EffectType::Base, static_cast<float>(value)}; }

} // namespace

// Damage 50 and health 200 give a root of 100; with k at 2, equipment at 1.5 and the other factors
// at 1, the power is 300. The multiplier acts on damage inside the root, so 0.25 halves the power
// rather than quartering it.
double ComputeCpFormula(PlayerStats stats, double statMultiplier, const PowerFactors& factors) {
    const double product = stats.totalDamage * statMultiplier * stats.totalHealth;
    // Keeps a negative product away from the square root, which would give NaN.
    if (product <= 0) return 0;
    return std::sqrt(product) * double{factors.k} * double{factors.equipment} * double{factors.runes} *
           double{factors.heroes} * double{factors.evolution};
}

// Two revivals or more all count as the second step.
float LineupPower::GetReviveHpFactor(const PvpArenaConfig* arena, int reviveCount) {
    if (reviveCount < 1) return 1;
    if (!arena) return reviveCount == 1 ? 2.f : 3.f;
    return reviveCount == 1 ? arena->revival1LineupPowerConstant : arena->revival2LineupPowerConstant;
}

// With divisors 1, 2, 4 the place 1 gives 1 / 2 = 0.5. Places past the end use the last divisor,
// so place 5 gives 0.25, and a negative one turns into a huge index and ends there too. Divisors
// below 1 count as 1, which rules out dividing by zero. Place 0 divides the first by itself and
// gives 1.
double LineupPower::GetStatMultiplier(std::span<const float> divisors, int slot) {
    if (divisors.empty()) return 1;
    const double first = std::max(1.f, divisors[0]);
    const double own = std::max(1.f, divisors[std::min(static_cast<std::size_t>(slot), divisors.size() - 1)]);
    return first / own;
}

namespace PowerBonuses {

// What a missing row does depends on the key: without "k" the whole combat power becomes 0, while
// without "majorEvo" the evolution factor merely stays at 1.
float GetCpConstant(const SheetDatabase& tables, std::string_view key) {
    const CpConstant* constant = FindRow(tables.cpConstants, &CpConstant::key, key);
    return constant ? constant->value : 0;
}

// The bare sum, to which Factors adds the 1: bonuses of 0.25 and 0.5 make a factor of 1.75. Float
// sums depend on their order, so reordering the gear may change the last bits.
float GearBonus(const SheetDatabase& tables, std::span<const EquippedGameItem> gear) {
    float sum = 0;
    for (const EquippedGameItem& item : gear)
        sum += EquipmentUtil::GetCpSkillBonus(tables.equipmentCpBonuses, item.rarity, item.slot);
    return sum;
}

// The rarity comes from the loadout, but the category is looked up in the rune table by id.
float RuneBonus(const SheetDatabase& tables, std::span<const Loadout::Rune> runes) {
    float sum = 0;
    for (const Loadout::Rune& rune : runes)
        sum += RuneUtil::GetCpSkillBonus(tables.runeCpBonuses, RuneUtil::GetCategoryForRune(tables.runes, rune.runeId),
                                         rune.rarity);
    return sum;
}

float ThresholdBonus(const SheetDatabase& tables, std::span<const HeroData> owned) {
    float sum = 0;
    for (const HeroData& hero : owned)
        sum += HeroUtil::GetCpThresholdBonus(tables.heroThresholdCpBonuses, hero.heroLevel,
                                             HeroUtil::GetTier(HeroUtil::FindConfig(tables.heroes, hero.id)));
    return sum;
}

// Counts rows and doesn't take the index for a count. It shares IsUnlockedMajor with
// UnlockedMajors, so power and effects agree on what is unlocked.
int MajorEvoCount(const SheetDatabase& tables, int topUnlockedMajorConfigIndex) {
    return static_cast<int>(std::ranges::count_if(tables.evolutionConfigsV2, [&](const EvolutionConfig& row) {
        return IsUnlockedMajor(row, topUnlockedMajorConfigIndex);
    }));
}

} // namespace PowerBonuses

LoadoutRules::Effects LoadoutRules::GearStats(const Loadout& loadout) const {
    Effects effects;
    FillGearStats(loadout, effects);
    return effects;
}

void LoadoutRules::FillGearStats(const Loadout& loadout, Effects& effects) const {
    const SheetDatabase& tables = _deps.tables.database;
    // The list may still hold the last call's effects, which would otherwise be counted again.
    effects.clear();
    for (const EquippedGameItem& item : loadout.gear) {
        const EquipmentConfig* config = EquipmentUtil::FindEquipmentConfig(tables.equipments, item.equipmentId);
        // A piece that the table doesn't know is left out, so positions in the list need not match
        // those in the gear.
        if (!config) continue;
        // Each piece gives one of the two, never both.
        const StatType stat = EquipmentUtil::IsDamageSlot(item.slot) ? StatType::Damage : StatType::MaxHealth;
        effects.push_back(Flat(stat, EquipmentUtil::GetStatValue(*config, item.rarity, item.level, tables)));
    }
}

LoadoutRules::Effects LoadoutRules::GearBonuses(const Loadout& loadout) const {
    Effects effects;
    FillGearBonuses(loadout, effects);
    return effects;
}

void LoadoutRules::FillGearBonuses(const Loadout& loadout, Effects& effects) const {
    effects.clear();
    for (const EquippedGameItem& item : loadout.gear)
        Append(effects, _deps.gearEffects.GetStatEffects(item.equipmentId, item.rarity));
}

LoadoutRules::Effects LoadoutRules::MinorEvolutions(const Loadout& loadout) const {
    Effects effects;
    // Spends one level on each row from the top of the table. With 2 levels and rows of 10 health,
    // 5 damage and 20 health, the result is 10 health and 5 damage. Levels beyond the last row add
    // nothing.
    for (int left = loadout.evolutionLevels; const EvolutionConfig& row : _deps.tables.database.evolutionConfigsV2) {
        if (left <= 0) break;
        // Spent before the upgrades are looked at, so a row that gives neither still costs a
        // level.
        --left;
        if (row.hpUpgrade > 0) effects.push_back(Flat(StatType::MaxHealth, row.hpUpgrade));
        if (row.damageUpgrade > 0) effects.push_back(Flat(StatType::Damage, row.damageUpgrade));
    }
    return effects;
}

LoadoutRules::Effects LoadoutRules::MajorEvolutions(const Loadout& loadout) const {
    Effects effects;
    // A row without an id brings no effects, yet MajorEvoCount still counts it towards power.
    for (const EvolutionConfig* row : UnlockedMajors(loadout))
        if (!row->majorUniqueId.empty()) Append(effects, _deps.majorEffects.GetEffects(row->majorUniqueId));
    return effects;
}

// Each rune adds two layers: the baseline that its category and rarity share, then the effects of
// its own id.
LoadoutRules::Effects LoadoutRules::Runes(const Loadout& loadout) const {
    const SheetDatabase& tables = _deps.tables.database;
    Effects effects;
    for (const Loadout::Rune& rune : loadout.runes) {
        const RuneCategory category = RuneUtil::GetCategoryForRune(tables.runes, rune.runeId);
        for (const RuneStats& baseline : tables.runeStats) {
            const float value = baseline.Get(rune.rarity);
            // Without the test for None, a rune of no category would match baseline rows that have
            // none either.
            if (category == RuneCategory::None || baseline.category != category || value == 0) continue;
            effects.push_back(
                Flat(baseline.stat == RuneStatType::Damage ? StatType::Damage : StatType::MaxHealth, value));
        }
        // Outside the category test, so a rune without a baseline still brings its own effects.
        Append(effects, _deps.runeEffects.GetStatEffects(rune.runeId, rune.rarity));
    }
    return effects;
}

LoadoutRules::Effects LoadoutRules::Heroes(const Loadout& loadout) const {
    Effects effects = FightingHero(loadout);
    Append(effects, OwnedHeroes(loadout));
    return effects;
}

// Leaves out what the hero gives to all. That comes from OwnedHeroes alone, so a fighter missing
// from ownedHeroes doesn't contribute it.
LoadoutRules::Effects LoadoutRules::FightingHero(const Loadout& loadout) const {
    Effects effects;
    const std::optional<HeroData>& hero = loadout.hero;
    if (!loadout.heroesUnlocked || !hero) return effects;
    // A level without a row gives no base damage or health, but the effects reached by level and
    // stars are still added.
    if (const HeroLevel* row = HeroUtil::FindLevelRow(_deps.tables.database.heroLevels, hero->heroLevel)) {
        effects.push_back(Flat(StatType::Damage, HeroUtil::GetDamage(*row, TierOf(*hero))));
        effects.push_back(Flat(StatType::MaxHealth, HeroUtil::GetHp(*row, TierOf(*hero))));
    }
    Append(effects, _deps.heroEffects.GetReachedStatEffects(hero->id, hero->heroLevel, hero->starLevel));
    return effects;
}

LoadoutRules::Effects LoadoutRules::OwnedHeroes(const Loadout& loadout) const {
    Effects effects;
    if (!loadout.heroesUnlocked) return effects;
    for (const HeroData& owned : loadout.ownedHeroes)
        Append(effects, _deps.heroEffects.GetReachedGlobalStatEffects(owned.id, owned.heroLevel, owned.starLevel));
    return effects;
}

PlayerStats LoadoutRules::Stats(const Loadout& loadout) const {
    Effects effects;
    // Pointers to the source methods, called in turn. A new source counts towards the stats only
    // once it is listed here.
    for (const auto source : {&LoadoutRules::GearStats, &LoadoutRules::GearBonuses, &LoadoutRules::MinorEvolutions,
                              &LoadoutRules::MajorEvolutions, &LoadoutRules::Runes, &LoadoutRules::Heroes})
        Append(effects, (this->*source)(loadout));
    const PlayerConfig& player = _deps.level.level.playerConfig;
    return FoldStats({player.InitialDamage, player.InitialHealth}, effects);
}

// Each sum gets 1 added, so that an empty loadout multiplies by 1; k is taken as it is. Threshold
// bonuses of 0.5 and a star bonus of 0.25 make a hero factor of 1.75.
PowerFactors LoadoutRules::Factors(const Loadout& loadout) const {
    const SheetDatabase& tables = _deps.tables.database;
    const float stars = loadout.hero ? StarBonus(*loadout.hero) : 0;
    const float majors = PowerBonuses::GetCpConstant(tables, "majorEvo") *
                         static_cast<float>(PowerBonuses::MajorEvoCount(tables, loadout.topUnlockedMajorConfigIndex));

    return {.k = PowerBonuses::GetCpConstant(tables, "k"),
            .equipment = PowerBonuses::GearBonus(tables, loadout.gear) + 1,
            .runes = PowerBonuses::RuneBonus(tables, loadout.runes) + 1,
            .heroes = PowerBonuses::ThresholdBonus(tables, loadout.ownedHeroes) + 1 + stars,
            .evolution = majors + 1};
}

// The given factors must come from a loadout without a hero, or a star bonus is counted twice.
// Such a loadout adds 0 for stars, which leaves the sum untouched.
PowerFactors LoadoutRules::WithFightingHero(PowerFactors withoutHero, const HeroData& hero) const {
    // Added last, as Factors adds it, so that the sum comes out the same to the bit.
    withoutHero.heroes += StarBonus(hero);
    return withoutHero;
}

float LoadoutRules::StarBonus(const HeroData& hero) const {
    return HeroUtil::GetCpStarBonus(_deps.tables.database.heroStarCpBonuses, hero.starLevel, TierOf(hero));
}

// The pointers lead into the evolution table itself, so they last only as long as its rows stay
// where they are. Use them at once rather than storing them.
std::vector<const EvolutionConfig*> LoadoutRules::UnlockedMajors(const Loadout& loadout) const {
    std::vector<const EvolutionConfig*> rows;
    for (const EvolutionConfig& row : _deps.tables.database.evolutionConfigsV2)
        if (IsUnlockedMajor(row, loadout.topUnlockedMajorConfigIndex)) rows.push_back(&row);
    return rows;
}

// Read straight from the gear effects, so no battle component is needed. No armour, or armour
// without the field, means 0.
int LoadoutRules::GetSanctuaryReviveCount(const Loadout& loadout) const {
    const EquippedGameItem* armour = FindRow(loadout.gear, &EquippedGameItem::slot, EquipmentType::BodyArmour);
    if (!armour) return 0;
    return _deps.gearEffects.TryGetCustomField<int>(armour->equipmentId, armour->rarity, "sanctuaryReviveCount")
        .value_or(0);
}

HeroTier LoadoutRules::TierOf(const HeroData& hero) const {
    return HeroUtil::GetTier(HeroUtil::FindConfig(_deps.tables.database.heroes, hero.id));
}

} // namespace vg
