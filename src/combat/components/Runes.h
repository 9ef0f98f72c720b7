/*
 * Holds the numbers that the hero's runes feed into a battle, split over four plain structs with
 * no behaviour of their own. Chances, bonuses and counts start at 0 and switches at false, while a
 * few multipliers start at a neutral 1. The last struct also keeps running timers beside its
 * settings, so it is not purely configuration.
 */
#pragma once

namespace vg {

// The hero's runes, by group, as effects on the battle. A field is named as its column in the effect tables.

/// What the iron runes change: xp, invulnerability, dodges, bargains and revivals.
struct IronRuneComponent {
    // Neutral at 1, unlike the bargain multipliers below, which start at 0.
    float xpMultiplier = 1;
    float levelUpInvulnerabilityDuration = 0;
    float runeDamageReduction = 0;
    float dodgeStatReductionScale = 0;
    float bargainBossChanceMultiplier = 0;
    float bargainWaveEndChanceMultiplier = 0;
    float bargainDamagePerStack = 0;
    bool bargainAlwaysAfterBoss = false;
    int ankhReviveCount = 0;
    float ankhRandomReviveChance = 0;
    bool fullHpRevive = false;
    float damageIncreasePerDeath = 0;
    // The three weights start at 0, so until one is set there is no total to draw from.
    int riftDraw1xWeight = 0;
    int riftDraw3xWeight = 0;
    int riftDraw5xWeight = 0;
    float eliteDoubleRiftDrawChance = 0;
    bool riftDrawForceMulti = false;
    bool fourLeafFirstSelectionLegendary = false;
    int fourLeafConsecutiveLowRarityCount = 0;
    int lightningStrikeExtraChains = 0;
    float lightningStrikeDoubleChance = 0;
    // The two ends of a range, to be kept with the minimum no larger than the maximum. Left at 0,
    // they describe no delay.
    float lightningStrikeDelayMin = 0;
    float lightningStrikeDelayMax = 0;
};

// The three multipliers start at 1 and so change nothing by themselves; the other fields start at
// 0.
struct CoreRuneComponent {
    float poisonWeakenDamageReduction = 0;
    float burnTickRateMultiplier = 1;
    float freezeDurationMultiplier = 1;
    float meteorRotDurationMultiplier = 1;
    float meteorCometChance = 0;
    float shockedEnemyDamageAddition = 0;
    float shockedEnemyDamageIncreaseDuration = 0;
    float insideAuraDamageAddition = 0;
    float auraFullPulseChance = 0;
    // Whole ticks, as is the cooldown below, unlike the float durations above.
    int auraFullPulseDurationTicks = 0;
    int auraFullPulseCooldownTicks = 0;
};

struct PrimalRuneComponent {
    float weaponDamagePerSkill = 0;
    float elementalDamagePerSkill = 0;
    float critDamagePerSkill = 0;
    float aoeDamagePerSkill = 0;
    float orbitalDamagePerEntity = 0;
    float hpEffectivenessBonus = 0;
    int extraBoxMeatCount = 0;
    float meatFrenzyDamageMultiplier = 0;
    float meatFrenzyDuration = 0;
    // An override that was never set looks the same as one of 0 percent.
    float meatHealPercentOverride = 0;
    float meatIncreaseMaxHpChance = 0;
    float meatMaxHpIncreasePercent = 0;
    float extraDiagonalShotChance = 0;
    float diagonalShotAngle = 0;
    float diagonalShotDamageBonus = 0;
    float distanceDamageMaxBonus = 0;
    // Starts at 0, so it cannot serve as a divisor until it is set.
    float distanceDamageMaxDistance = 0;
    float elementalCritChance = 0;
    bool elementalRetriggerEnabled = false;
    float inflictedElementDamageAddition = 0;
    float reverseOrbitalChance = 0;
    float reverseOrbitalDuration = 0;
    float reverseOrbitalDamageMultiplier = 0;
    float reverseOrbitalSpeedMultiplier = 0;
    int orbitalCountBonus = 0;
    bool reverseOrbitalAlwaysActive = false;
    float massiveBlowChance = 0;
    float massiveBlowDamageMultiplier = 0;
    float critExecuteHpThreshold = 0;
    bool savageInstantKillEnabled = false;
    float aoeVulnerabilityDuration = 0;
    float aoeVulnerabilityDamageAddition = 0;
    // An amount for each enemy, with its ceiling in the next field: at 0.05 each and a maximum of
    // 0.5, ten enemies reach the ceiling.
    float aoeCrowdDamagePerEnemy = 0;
    float aoeCrowdDamageMaxBonus = 0;
    bool areaAppliesToAoeDamage = false;
};

// Four timers here change during the battle, among settings that do not. Assigning a fresh struct
// in mid-fight would put them back to 0, so carry them over when only the settings are to be
// replaced.
struct PhaseRuneComponent {
    float lightningStrikeOnDamageChance = 0;
    // A timer compared with an interval of 0 is due at once, so the default has to be told apart
    // from a real interval.
    float lightningStrikeTimerInterval = 0;
    float thunderStrikeTimer = 0; ///< Changes during the battle.
    float lightningStrikeChainTriggerChance = 0;
    float meteorStrikeOnDamageChance = 0;
    float meteorStrikeTimerInterval = 0;
    float meteorStrikeTimer = 0; ///< Changes during the battle.
    float meteorStrikeCascadeChance = 0;
    int meteorStrikeCascadeCount = 0;
    float meteorStrikeCascadeDelayMin = 0;
    float meteorStrikeCascadeDelayMax = 0;
    float poisonStrikeTimerInterval = 0;
    float poisonStrikeTimer = 0; ///< Changes during the battle.
    float poisonStrikeAreaRadius = 0;
    float poisonTickDamageStepBonus = 0;
    float wildfireAreaRadius = 0;
    bool wildfireSpreadEnabled = false;
    int shockChainJumpCount = 0;
    float shockChainRadius = 0;
    int orbProjectileSpawnCount = 0;
    float orbProjectileDamageMultiplier = 0;
    float orbProjectileTripleChance = 0;
    int orbProjectileTripleCount = 0;
    bool orbProjectileModifiersEnabled = false;
    float permafrostSlowRadius = 0;
    float permafrostSlowPercent = 0;
    bool permafrostSlowStackingEnabled = false;
    float bulletRainOnHitChance = 0;
    float bulletRainCooldownTimer = 0; ///< Changes during the battle.
};

} // namespace vg
