#include "pvp/setup/Pvp_PowerCalculator.h"

#include "base/math/Math.h"
#include "base/records/EnumNames.h"
#include "config/remote/ArenaSettings.h"
#include "meta/model/loadout/LoadoutRules.h"
#include "pvp/setup/Pvp_StatBuilder.h"

#include <algorithm>

namespace vg::Pvp_PowerCalculator {
namespace {

/// The rating gives a piece or a rune whose rarity names nothing the bonus of no rarity at all, where the fighters'
/// stats read it as Normal. The loadout keeps what it knows of the record in the record's order, and what it left out
/// has an id that it doesn't know, so the two are walked side by side by id.
Loadout RatedLoadout(const PvpSideDto& side, Loadout loadout) {
    std::size_t kept = 0;
    for (const PvpEquipmentDto& piece : side.loadout->equipment) {
        if (kept == loadout.gear.size()) break;
        if (loadout.gear[kept].equipmentId != piece.id) continue;
        if (!ParseEnum<EquipmentRarity>(piece.rarity, LetterCase::Ignore))
            loadout.gear[kept].rarity = EquipmentRarity::None;
        ++kept;
    }
    kept = 0;
    for (const PvpRuneDto& rune : side.loadout->runes) {
        if (kept == loadout.runes.size()) break;
        if (loadout.runes[kept].runeId != rune.id) continue;
        if (!ParseEnum<RuneRarity>(rune.rarity, LetterCase::Ignore)) loadout.runes[kept].rarity = RuneRarity::None;
        ++kept;
    }
    return loadout;
}

} // namespace

PvpSidePowers Calculate(const PvpSideDto& side, const Pvp_StatBuilder& stats, const PvpArenaConfig* arena,
                        std::vector<double>* heroPowers) {
    PvpSidePowers powers;
    if (!side.loadout || side.heroes.empty()) return powers;
    // The side is read once; its fighters differ only in their own heroes.
    const Loadout shared = stats.ToLoadout(side, nullptr);
    const std::vector<PvpFighterStats> fighters = stats.BuildSide(side, shared, {});
    const PowerFactors sideFactors = stats.Rules().Factors(RatedLoadout(side, shared));
    const std::span<const float> divisors =
        arena ? std::span<const float>(arena->slotDamageDivisors) : std::span<const float>();
    const float reviveFactor = GetReviveHpFactor(arena, stats.Rules().GetSanctuaryReviveCount(shared));
    for (std::size_t slot = 0; slot < fighters.size(); ++slot) {
        const PvpFighterStats& fighter = fighters[slot];
        const int damage = Pvp_StatBuilder::Fold(side.loadout->baseDamage, fighter.effects, StatType::Damage);
        const int health = Pvp_StatBuilder::Fold(side.loadout->baseHp, fighter.effects, StatType::MaxHealth);
        // The factors of gear, runes, evolution and owned heroes are the side's; the star bonus is the slot's own.
        const PowerFactors factors =
            stats.Rules().WithFightingHero(sideFactors, Pvp_StatBuilder::ToHeroData(side.heroes[slot]));
        const double weight = GetStatMultiplier(divisors, static_cast<int>(slot));
        const int raised = RoundToInt(reviveFactor * static_cast<float>(health));
        const double power = ComputeCpFormula({damage, raised}, weight, factors);
        if (heroPowers) heroPowers->push_back(power);
        if (slot == 0) powers.combatPower = ComputeCpFormula({damage, health}, weight, factors);
        powers.lineupPower += power;
    }
    return powers;
}

} // namespace vg::Pvp_PowerCalculator
