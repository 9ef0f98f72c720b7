/*
 * Each Decorate overload first puts its component back to starting values, then takes the
 * loadout's gear, runes or hero, asks the effect tables for their custom numbers and writes those
 * by field name. The reset has to come first, or it would wipe what the tables gave. FieldOf
 * translates between the names in the effect files and the names of the fields, and both the
 * filling and the startup check go through it, so the two judge a name alike. No overload keeps
 * anything between calls, so they can run in any order.
 */
#include "meta/model/loadout/LoadoutDecorator.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/records/Records.h"
#include "combat/components/LoadoutFields.h"
#include "config/effects/EquipmentEffectsCsvLoader.h"
#include "config/effects/HeroEffectsCsvLoader.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/HeroRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabase.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace vg {
namespace {

/// The exceptions to "a name is its field's".
struct FieldName {
    // What FieldOf returns, and the name that SetField and HasField look up.
    std::string_view field;
    /// In the effect files; empty for a field that they may not set.
    std::string_view name = {};
};

// A row with two names renames a field, and a row with one closes it to the effect files. A new
// counter or timer that effects must not touch needs a row here, since a name without a row passes
// through as it is.
constexpr FieldName Exceptions[]{
    {"postRevivalDamageBoost", "postRevivalDamage"},
    {"postRevivalMovementSpeedBoost", "postRevivalMovementSpeed"},
    {"xpMultiplier", "xpGainMultiplier"},
    {"runeDamageReduction", "damageReduction"},
    {"dodgeStatReductionScale", "dodgeAsDamageReductionRatio"},
    // What a thing is and looks like.
    {"weaponType"},
    {"weaponVisualId"},
    {"baseProjectileId"},
    {"heroId"},
    {"elvenArcherViewId"},
    {"elvenArcherViewIdB"},
    {"elvenArcherArrowId"},
    {"shadowViewId"},
    // What changes during a battle.
    {"smgShotCounter"},
    {"arcBurstHitCounter"},
    {"meleeEffectiveRange"},
    {"meleeEffectiveArcAngle"},
    {"invulnerabilityCooldownRemaining"},
    {"berserkActive"},
    {"hpRegenTimer"},
    {"thunderStrikeTimer"},
    {"meteorStrikeTimer"},
    {"poisonStrikeTimer"},
    {"bulletRainCooldownTimer"},
    {"clusterGrenadeTimer"},
    {"elvenArchersTimer"},
    {"incinerateTimer"},
    {"incinerateTimer2"},
};

// Goes from a file's name to the field's. "xpGainMultiplier" gives "xpMultiplier", "xpMultiplier"
// itself gives nothing, and a name outside the table comes back unchanged. The same table serves
// all components.
std::string_view FieldOf(std::string_view name) {
    for (const FieldName& exception : Exceptions) {
        if (exception.name == name) return exception.field;
        // The field's own name is refused even where it has another name for the files, so that
        // each renamed field has one spelling only.
        if (exception.field == name) return {};
    }
    return name;
}

// Writes in the order of the list, so a later entry overwrites an earlier one. Names that belong
// to another component turn up here as a matter of course, because each rune's whole list is
// offered to all four rune components.
template <class Component> void SetFields(Component& component, const CustomFields& fields) {
    for (const auto& [name, value] : fields) SetField(component, FieldOf(name), double{value});
}

// True when at least one of the components has the field. Each instance is a plain function, so it
// can be stored in a table and passed by pointer.
template <class... Components> bool IsHeardBy(std::string_view name) {
    return (HasField<Components>(FieldOf(name)) || ...);
}

// Starting values for a bat, not final ones: the gear effects are applied afterwards and may
// replace them.
void SetUpSwing(WeaponComponent& bat) {
    bat.bulletDamageMultiplier = 0.5f;
    bat.meleeDamageMultiplier = 1;
    bat.meleeRangeMultiplier = 0.4f;
    bat.meleeInnerRadius = 2;
    bat.meleeArcAngleMin = 90;
    bat.meleeArcAngleMax = 150;
    bat.meleeArcAngleStep = 20;
    bat.meleeSwingDuration = 0.2f;
    bat.meleeKnockbackMultiplier = 3;
    bat.meleeFireRateMultiplier = 1;
    bat.meleeAOEMultiplier = 0.05f;
    bat.meleeRangeItemScaling = 0.6f;
    bat.deathKnockbackMultiplier = 6;
}

/// The weapons that are more than the plain pistol, by their gear id.
struct WeaponModel {
    std::string_view equipmentId;
    WeaponType type;
    std::string_view visualId;
    std::string_view projectileId;
};
// A new weapon that should not look and fire like the pistol needs a row here. The id is compared
// whole.
constexpr WeaponModel WeaponModels[]{
    {"eqp_shotgun", WeaponType::Shotgun, "weapon_shotgun", "bullet_shotgun"},
    {"eqp_metal_bat", WeaponType::BaseballBat, "weapon_metal_bat", "bullet_tooth"},
    {"eqp_rail_gun", WeaponType::RailGun, "weapon_rail_gun", "bullet_lazer"},
    {"eqp_smg", WeaponType::SMG, "weapon_smg", "bullet_smg"},
    {"eqp_arc_rifle", WeaponType::ArcRifle, "weapon_arc_rifle", "bullet_arc"},
};

/// Any other id keeps the pistol.
void ChooseModel(WeaponComponent& weapon, std::string_view equipmentId) {
    const auto* model = std::ranges::find(WeaponModels, equipmentId, &WeaponModel::equipmentId);
    if (model == std::end(WeaponModels)) return;
    weapon.weaponType = model->type;
    weapon.weaponVisualId = model->visualId;
    weapon.baseProjectileId = model->projectileId;
    if (weapon.weaponType == WeaponType::BaseballBat) SetUpSwing(weapon);
}

/// Back to the defaults, except for the named fields.
template <class Component> void ResetKeeping(Component& component, auto... kept) {
    // The kept members are copied out of the old component before it is overwritten. A counter
    // that the caller doesn't list falls back to its default at each call.
    Component fresh;
    ((fresh.*kept = component.*kept), ...);
    component = std::move(fresh);
}

} // namespace

// Doesn't stop at the first match: if two pieces share the slot, both are applied and the later
// one wins.
template <class Component>
void LoadoutDecorator::ApplyGear(Component& component, EquipmentType slot, const Loadout& loadout) const {
    for (const EquippedGameItem& item : loadout.gear)
        if (item.slot == slot) SetFields(component, _deps.gearEffects.GetCustomFields(item.equipmentId, item.rarity));
}

template <class Component> void LoadoutDecorator::ApplyRunes(Component& component, const Loadout& loadout) const {
    for (const Loadout::Rune& rune : loadout.runes)
        SetFields(component, _deps.runeEffects.GetCustomFields(rune.runeId, rune.rarity));
}

void LoadoutDecorator::Decorate(WeaponComponent& weapon, const Loadout& loadout) const {
    using W = WeaponComponent;
    // Decorating again during a battle would otherwise zero the shot and hit counts and lose the
    // current aim and reach of the swing.
    ResetKeeping(weapon, &W::smgShotCounter, &W::arcBurstHitCounter, &W::meleeAimDirection, &W::meleeEffectiveRange,
                 &W::meleeEffectiveArcAngle);
    // The model goes before the gear effects, because the bat's swing values would overwrite the
    // numbers that the item itself sets. Without a weapon the component stays at its defaults.
    if (const auto* item = FindRow(loadout.gear, &EquippedGameItem::slot, EquipmentType::Weapon))
        ChooseModel(weapon, item->equipmentId);
    ApplyGear(weapon, EquipmentType::Weapon, loadout);
}

void LoadoutDecorator::Decorate(BodyArmourComponent& bodyArmour, const Loadout& loadout) const {
    bodyArmour = {};
    ApplyGear(bodyArmour, EquipmentType::BodyArmour, loadout);
}

void LoadoutDecorator::Decorate(AmuletComponent& amulet, const Loadout& loadout) const {
    amulet = {};
    ApplyGear(amulet, EquipmentType::Amulet, loadout);
}

void LoadoutDecorator::Decorate(BeltComponent& belt, const Loadout& loadout) const {
    belt = {};
    ApplyGear(belt, EquipmentType::Belt, loadout);
}

void LoadoutDecorator::Decorate(GlovesComponent& gloves, const Loadout& loadout) const {
    // A factor of 1 changes nothing until a piece sets another. Fields not named here take their
    // own defaults.
    gloves = {.poisonDurationMultiplier = 1};
    ApplyGear(gloves, EquipmentType::Gloves, loadout);
}

void LoadoutDecorator::Decorate(BootsComponent& boots, const Loadout& loadout) const {
    boots = {};
    ApplyGear(boots, EquipmentType::Boots, loadout);
}

void LoadoutDecorator::Decorate(IronRuneComponent& iron, const Loadout& loadout) const {
    iron = {.bargainBossChanceMultiplier = 1, .bargainWaveEndChanceMultiplier = 1, .ankhRandomReviveChance = 0.5f};
    ApplyRunes(iron, loadout);
}

void LoadoutDecorator::Decorate(PrimalRuneComponent& primal, const Loadout& loadout) const {
    primal = {};
    ApplyRunes(primal, loadout);
}

void LoadoutDecorator::Decorate(CoreRuneComponent& core, const Loadout& loadout) const {
    core = {};
    ApplyRunes(core, loadout);
}

void LoadoutDecorator::Decorate(PhaseRuneComponent& phase, const Loadout& loadout) const {
    phase = {.orbProjectileDamageMultiplier = 1, .orbProjectileTripleCount = 3};
    // Has to run before the timers are set, because a rune may change the intervals. If one sets
    // the thunder interval to 8, the timer starts at 8, where copying it earlier would have taken
    // the default.
    ApplyRunes(phase, loadout);
    // The first thunder and the first meteor wait a full interval.
    phase.thunderStrikeTimer = phase.lightningStrikeTimerInterval;
    phase.meteorStrikeTimer = phase.meteorStrikeTimerInterval;
}

void LoadoutDecorator::Decorate(HeroAbilityComponent& ability, const Loadout& loadout) const {
    using A = HeroAbilityComponent;
    ResetKeeping(ability, &A::clusterGrenadeTimer, &A::elvenArchersTimer, &A::incinerateTimer, &A::incinerateTimer2);
    // Set before the check for a hero, so that the factors are neutral without one too.
    ability.orbitalKatanaSizeMult = 1;
    ability.orbitalKatanaDamageMult = 1;
    if (!loadout.hero) return;
    const HeroData& hero = *loadout.hero;
    ability.heroId = hero.id;
    SetFields(ability, _deps.heroEffects.GetReachedCustomFields(hero.id, hero.heroLevel, hero.starLevel));
}

// Asks for each row at the top rarity or level, so that names which come into play late are
// checked as well. The list runs gear, weapon types, runes, heroes, and repeats are not removed.
std::vector<std::string> LoadoutDecorator::FindUnknownNames(const SheetDatabase& tables) const {
    std::vector<std::string> unknown;
    const auto check = [&](std::string_view id, const CustomFields& fields, bool (*isHeard)(std::string_view)) {
        for (const auto& [name, value] : fields)
            if (!isHeard(name)) unknown.push_back(fmt::format("{}: {}", id, name));
    };

    // Indexed by the number of the EquipmentType, so the order here must follow that enum. A slot
    // beyond the six makes at() throw.
    constexpr std::array BySlot{IsHeardBy<WeaponComponent>, IsHeardBy<BodyArmourComponent>, IsHeardBy<AmuletComponent>,
                                IsHeardBy<BeltComponent>,   IsHeardBy<GlovesComponent>,     IsHeardBy<BootsComponent>};
    // Serves as both level and star count, above any threshold that a table can hold as an int.
    constexpr int Highest = std::numeric_limits<int>::max();
    for (const EquipmentConfig& gear : tables.equipments)
        check(gear.id, _deps.gearEffects.GetCustomFields(gear.id, EquipmentRarity::MythicPlus4),
              BySlot.at(static_cast<std::size_t>(gear.slot)));
    // An empty weapon type is accepted, and only a filled one has to parse.
    for (const EquipmentConfig& gear : tables.equipments)
        if (!gear.weaponType.empty() && !ParseEnum<WeaponType>(gear.weaponType))
            unknown.push_back(fmt::format("{}: weapon type {}", gear.id, gear.weaponType));
    // One of the four is enough, as ApplyRunes offers each rune to them all. Gear is held to the
    // component of its own slot.
    for (const RuneConfig& rune : tables.runes)
        check(rune.id, _deps.runeEffects.GetCustomFields(rune.id, RuneRarity::Mythic),
              IsHeardBy<IronRuneComponent, PrimalRuneComponent, CoreRuneComponent, PhaseRuneComponent>);
    for (const Hero& hero : tables.heroes)
        check(hero.id, _deps.heroEffects.GetReachedCustomFields(hero.id, Highest, Highest),
              IsHeardBy<HeroAbilityComponent>);
    return unknown;
}

// Only logs: a wrong name doesn't stop the start.
void LoadoutDecorator::OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig&) {
    for (const std::string& name : FindUnknownNames(tables))
        GameLogger::LogWarning("STATS", "A table or an effect file names what no component has: {}", name);
}

} // namespace vg
