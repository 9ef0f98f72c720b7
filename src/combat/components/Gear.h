/*
 * Holds the numbers by which the hero's weapon and worn pieces change a battle. The structs are
 * plain data with defaults and no methods of their own. LoadoutFields.h lists their fields by name
 * through Boost.Describe, which lets the effect tables set them, so a field renamed here must be
 * renamed there and in its table column. Some fields keep running state in among the tuning, so
 * replacing a whole component in mid-battle resets that state too.
 */
#pragma once

#include "base/math/Vec2.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace vg {

/// The hero's weapons, each of which fires or swings in its own way.
enum class WeaponType { Pistol, Shotgun, BaseballBat, RailGun, SMG, ArcRifle };
// A weapon added to the enum must be added here as well: Boost.Describe knows only the names in
// this list, so a lookup by name through it would not find the new one.
BOOST_DESCRIBE_ENUM(WeaponType, Pistol, Shotgun, BaseballBat, RailGun, SMG, ArcRifle)

// What the hero wears, as effects on the battle. A field is named as its column in the effect tables.

/// Starts as the plain pistol.
struct WeaponComponent {
    WeaponType weaponType = WeaponType::Pistol;
    std::string weaponVisualId = "weapon_pistol";
    std::string baseProjectileId = "bullet";

    // Guns.
    float bulletDamageMultiplier = 1;
    float bulletFireRateMultiplier = 1;
    float bulletRangeMultiplier = 1;
    float pvpBulletDamageMultiplier = 1;
    float pvpMeleeDamageMultiplier = 1;
    // One bullet at a spread of 0 is a single straight shot, so a weapon that fans out has to set
    // both this and `shotgunSpreadAngle`.
    int shotgunBulletCount = 1;
    float shotgunSpreadAngle = 0;
    float brutalityPierceAll = 0;
    float brutalityPierceDamageMultiplier = 0;

    // Swings.
    float meleeDamageMultiplier = 0;
    // The swing multipliers start at 0, not at the neutral 1 of `bulletDamageMultiplier`: a
    // product with one that was left unset is 0, not the unchanged value.
    float meleeRangeMultiplier = 0;
    float meleeInnerRadius = 0;
    float meleeArcAngleMin = 0;
    float meleeArcAngleMax = 0;
    float meleeArcAngleStep = 0;
    float meleeSwingDuration = 0;
    float meleeKnockbackMultiplier = 0;
    float meleeFireRateMultiplier = 0;
    float meleeAOEMultiplier = 0;
    float meleeRangeItemScaling = 0;
    float deathKnockbackMultiplier = 0;

    // Bursts.
    int smgBurstShotInterval = 0;
    // Described in LoadoutFields.h like the tuning beside it, so a table column of this name would
    // overwrite the running count.
    int smgShotCounter = 0; ///< Changes during the battle.
    float smgBurstDelay = 0;
    int arcBurstHitThreshold = 0;
    int arcBurstHitCounter = 0; ///< Changes during the battle.
    int arcBurstProjectileCount = 0;
    float arcBurstDamageBonus = 0;

    // Second guns and second shots.
    bool dualWield = false;
    float doubleTapChance = 0;
    float doubleTapDelay = 0;
    float doubleTapSpreadAngle = 0;
    float doubleTapSpeedBonusMin = 0;
    float doubleTapSpeedBonusMax = 0;

    // Chains.
    float infiniteChain = 0;
    float arcChainMaxAmount = 0;
    float arcSplitShotChainLimit = 0;

    // What a swing does besides.
    float meleeSlowDownPercent = 0;
    float meleeSlowDownDuration = 0;
    float meleeHitDamageBonus = 0;
    float meleeHitDamageMinCap = 0;
    float meleeBossAutoAim = 0;
    // Left out of the list in LoadoutFields.h, unlike the other fields of this struct, so it can't
    // be set by name through that description.
    Vec2 meleeAimDirection;           ///< Changes during the battle.
    float meleeEffectiveRange = 0;    ///< Changes during the battle.
    float meleeEffectiveArcAngle = 0; ///< Changes during the battle.
    bool meleeFullCircle = false;
    float meleeSwingDuration360 = 0;
    int meleeMaxChainLimit = 0;
    int meleeSplitShotChainLimit = 0;
};

struct BodyArmourComponent {
    bool chainedSlowEnabled = false;
    float deflectionDamageMultiplier = 0;
    float thornsDamageMultiplier = 0;
    int sanctuaryReviveCount = 0;
    float postRevivalDamageBoost = 0;
    float postRevivalMovementSpeedBoost = 0;
    bool poisonContagionEnabled = false;
    int rageMaxStacks = 0;
    // Kept apart from `rageMaxStacks`, so the full bonus may be due before the stacks run out. A
    // threshold above the maximum could not be reached by stacks that stop there.
    int rageFullBonusThreshold = 0;
    float rageStackDuration = 0;
    float ragePerStackFireRateBonus = 0;
    float rageFullDamageBonus = 0;
};

struct AmuletComponent {
    float corpseExplosionDamagePercent = 0;
    float hpBasedDamageBonus = 0;
    float chainDamageDecayReduction = 0;
    float pierceDamageDecayReduction = 0;
    float fullHpEnemyDamageBonus = 0;
    float ignitionDamageEscalation = 0;
    float lowHpDamageBonus = 0;
    float woundedEnemyDamageBonus = 0;
    bool bloodlustAppliesCritStats = false;
};

struct BeltComponent {
    float chainRangeBonus = 0;
    float pierceRangeBonus = 0;
    float splashDamageBonus = 0;
    float invulnerabilityDuration = 0;
    float invulnerabilityCooldown = 0;
    float invulnerabilityCooldownRemaining = 0; ///< Changes during the battle.
    // `AmuletComponent` has fields of the same names as this one and the next. They are separate
    // values, so setting one piece's leaves the other's as it was.
    float chainDamageDecayReduction = 0;
    float pierceDamageDecayReduction = 0;
    float brittleDamageMultiplier = 0;
    float berserkDamageMultiplier = 0;
    bool berserkActive = false; ///< Changes during the battle.
    int enduranceMaxStacks = 0;
    float enduranceStackDuration = 0;
    float endurancePerStackDamageReduction = 0;
    int enduranceFullBonusThreshold = 0;
    float enduranceFullDamageBonus = 0;
    float bulwarkLethalDamageProtection = 0;
    float bulwarkCooldown = 0;
    float bulwarkInvulnerabilityDuration = 0;
};

struct GlovesComponent {
    float highHpDamageBonus = 0;
    float highHpThreshold = 0;
    float vampiricCritKillHealPercent = 0;
    float poisonDurationMultiplier = 0;
    int extraBurnTicks = 0;
    int feralMaxStacks = 0;
    float feralStackDuration = 0;
    float feralPerStackCritChanceBonus = 0;
    float savageChance = 0;
    float savageCritDamageMultiplier = 0;
    float impaleDamageBonus = 0;
    // The bonus and its duration are set separately, here as for expose and link below. A row that
    // sets only the bonus leaves it a duration of 0.
    float impaleDuration = 0;
    float exposeDamageBonus = 0;
    float exposeDuration = 0;
    float linkDamageShare = 0;
    float linkDuration = 0;
};

struct BootsComponent {
    float chainMovementSpeedBonus = 0;
    // The cap starts at 0 like the bonus, so a row that raises the bonus has to raise the cap too
    // if the cap is to leave room for it.
    float chainMovementSpeedMax = 0;
    float pierceMovementSpeedBonus = 0;
    float pierceMovementSpeedMax = 0;
    float maimDamageReduction = 0;
    float maimDuration = 0;
    float suppressDamageReduction = 0;
    float suppressDuration = 0;
    float hpRegenAmount = 0;
    float hpRegenInterval = 0;
    float hpRegenTimer = 0; ///< Changes during the battle.
    float shackleDamageReduction = 0;
    float shackleDuration = 0;
    float aoeMovementSpeedMax = 0;
    float aoeMovementSpeedStep = 0;
    float baseMovementSpeedBonus = 0;
    float hpMovementSpeedMax = 0;
    float hpMovementSpeedStep = 0;
    float conductivityDamageReduction = 0;
    float conductivityDuration = 0;
    int rushMaxStacks = 0;
    float rushStackDuration = 0;
    float rushPerStackMovementSpeedBonus = 0;
    int rushFullBonusThreshold = 0;
    float rushFullDamageBonus = 0;
};

} // namespace vg
