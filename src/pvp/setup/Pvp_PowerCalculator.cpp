/*
 * Rates a side for display and logging. Calculate folds each fighter's effects over the loadout's
 * base damage and health, then puts both through one formula with the side's factors and the
 * slot's weight. The smaller functions only convert the record's heroes, gear and runes into the
 * types that PowerBonuses reads, and leave the sums to it.
 */
#include "pvp/setup/Pvp_PowerCalculator.h"

#include "base/math/Math.h"
#include "base/records/EnumNames.h"
#include "config/remote/ArenaSettings.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/loadout/LoadoutRules.h"
#include "pvp/setup/Pvp_StatBuilder.h"

#include <algorithm>

namespace vg::Pvp_PowerCalculator {

float GetCpConstant(const SheetDatabase& db, std::string_view key) { return PowerBonuses::GetCpConstant(db, key); }

float GetThresholdBonus(const SheetDatabase& db, std::span<const PvpHeroDto> heroes) {
    std::vector<HeroData> owned;
    owned.reserve(heroes.size());
    for (const PvpHeroDto& hero : heroes) owned.push_back(Pvp_StatBuilder::ToHeroData(hero));
    return PowerBonuses::ThresholdBonus(db, owned);
}

float GetEquipmentSkillBonus(const SheetDatabase& db, std::span<const PvpEquipmentDto> equipment) {
    std::vector<EquippedGameItem> gear;
    gear.reserve(equipment.size());
    for (const PvpEquipmentDto& piece : equipment) {
        // The slot comes from the table's row and not from the record, so a piece without a row is
        // left out.
        const EquipmentConfig* config = EquipmentUtil::FindEquipmentConfig(db.equipments, piece.id);
        if (!config) continue;
        gear.push_back(
            {.equipmentId = piece.id,
             .rarity = ParseEnum<EquipmentRarity>(piece.rarity, LetterCase::Ignore).value_or(EquipmentRarity::None),
             .slot = config->slot,
             .level = piece.level});
    }
    return PowerBonuses::GearBonus(db, gear);
}

float GetRuneSkillBonus(const SheetDatabase& db, std::span<const PvpRuneDto> runes) {
    // Unlike gear, a rune that the table doesn't know is still passed on, and the bonus sum gives
    // it nothing.
    std::vector<Loadout::Rune> rated;
    rated.reserve(runes.size());
    for (const PvpRuneDto& rune : runes)
        rated.push_back({.runeId = rune.id,
                         .rarity = ParseEnum<RuneRarity>(rune.rarity, LetterCase::Ignore).value_or(RuneRarity::None)});
    return PowerBonuses::RuneBonus(db, rated);
}

int GetMajorEvoCount(const SheetDatabase& db, int topUnlockedMajorConfigIndex) {
    return PowerBonuses::MajorEvoCount(db, topUnlockedMajorConfigIndex);
}

PvpSidePowers Calculate(const PvpSideDto& side, const Pvp_StatBuilder& stats, const PvpArenaConfig* arena,
                        std::vector<double>* heroPowers) {
    PvpSidePowers powers;
    // Both powers stay 0 here, and nothing is appended to the list of hero powers.
    if (!side.loadout || side.heroes.empty()) return powers;
    const SheetDatabase& db = stats.Tables();
    const PvpLoadoutDto& loadout = *side.loadout;
    // The side is read once; its fighters differ only in their own heroes.
    const Loadout shared = stats.ToLoadout(side, nullptr);
    // The empty last argument leaves out the slot divisors that the match's own preparation
    // passes; here the slot's weight goes into the formula instead.
    const std::vector<PvpFighterStats> fighters = stats.BuildSide(side, shared, {});
    // The bonus grows evenly with the count: at a constant of 0.05, four majors give 0.2 and so an
    // evolution factor of 1.2.
    const float majors =
        GetCpConstant(db, "majorEvo") * static_cast<float>(GetMajorEvoCount(db, loadout.topUnlockedMajorConfigIndex));
    // Each bonus is a fraction on top of 1, so a side without any has a factor of 1 there.
    const PowerFactors sideFactors{.k = GetCpConstant(db, "k"),
                                   .equipment = 1 + GetEquipmentSkillBonus(db, loadout.equipment),
                                   .runes = 1 + GetRuneSkillBonus(db, loadout.runes),
                                   .heroes = 1 + GetThresholdBonus(db, side.rosterHeroes),
                                   .evolution = majors + 1};
    const std::span<const float> divisors =
        arena ? std::span<const float>(arena->slotDamageDivisors) : std::span<const float>();
    // The revival count is read from the shared loadout, so one factor holds for every slot.
    const float reviveFactor = GetReviveHpFactor(arena, stats.Rules().GetSanctuaryReviveCount(shared));
    // The index also reads the side's heroes, so BuildSide must give no more fighters than there
    // are heroes, in the same order.
    for (std::size_t slot = 0; slot < fighters.size(); ++slot) {
        const PvpFighterStats& fighter = fighters[slot];
        const int damage = Pvp_StatBuilder::Fold(loadout.baseDamage, fighter.effects, StatType::Damage);
        const int health = Pvp_StatBuilder::Fold(loadout.baseHp, fighter.effects, StatType::MaxHealth);
        // The factors of gear, runes, evolution and owned heroes are the side's; the star bonus is the slot's own.
        const PowerFactors factors =
            stats.Rules().WithFightingHero(sideFactors, Pvp_StatBuilder::ToHeroData(side.heroes[slot]));
        const double weight = GetStatMultiplier(divisors, static_cast<int>(slot));
        // The formula takes whole health, so the raised value is rounded first: a factor of 1.25
        // on 1001 health gives 1251.25, which becomes 1251.
        const int raised = RoundToInt(reviveFactor * static_cast<float>(health));
        const double power = ComputeCpFormula({damage, raised}, weight, factors);
        // The list isn't cleared first, so it must come in empty if its indices are to match the
        // slots. The values appended are the same ones that add up to the lineup power.
        if (heroPowers) heroPowers->push_back(power);
        // The leader's combat power uses the health without revivals but keeps the slot's weight.
        // For a side of one hero the two powers therefore differ only by what the revivals add.
        if (slot == 0) powers.combatPower = ComputeCpFormula({damage, health}, weight, factors);
        powers.lineupPower += power;
    }
    return powers;
}

} // namespace vg::Pvp_PowerCalculator
