#pragma once

#include "combat/components/Gear.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/Runes.h"

#include <boost/describe/class.hpp>

namespace vg {

// Lets the effect tables set the loadout's fields by name. Kept apart, since the systems that read them have no use for
// it.

BOOST_DESCRIBE_STRUCT(WeaponComponent, (),
                      (weaponType, weaponVisualId, baseProjectileId, bulletDamageMultiplier, bulletFireRateMultiplier,
                       bulletRangeMultiplier, pvpBulletDamageMultiplier, pvpMeleeDamageMultiplier, shotgunBulletCount,
                       shotgunSpreadAngle, brutalityPierceAll, brutalityPierceDamageMultiplier, meleeDamageMultiplier,
                       meleeRangeMultiplier, meleeInnerRadius, meleeArcAngleMin, meleeArcAngleMax, meleeArcAngleStep,
                       meleeSwingDuration, meleeKnockbackMultiplier, meleeFireRateMultiplier, meleeAOEMultiplier,
                       meleeRangeItemScaling, deathKnockbackMultiplier, smgBurstShotInterval, smgShotCounter,
                       smgBurstDelay, arcBurstHitThreshold, arcBurstHitCounter, arcBurstProjectileCount,
                       arcBurstDamageBonus, dualWield, doubleTapChance, doubleTapDelay, doubleTapSpreadAngle,
                       doubleTapSpeedBonusMin, doubleTapSpeedBonusMax, infiniteChain, arcChainMaxAmount,
                       arcSplitShotChainLimit, meleeSlowDownPercent, meleeSlowDownDuration, meleeHitDamageBonus,
                       meleeHitDamageMinCap, meleeBossAutoAim, meleeEffectiveRange, meleeEffectiveArcAngle,
                       meleeFullCircle, meleeSwingDuration360, meleeMaxChainLimit, meleeSplitShotChainLimit))
BOOST_DESCRIBE_STRUCT(BodyArmourComponent, (),
                      (chainedSlowEnabled, deflectionDamageMultiplier, thornsDamageMultiplier, sanctuaryReviveCount,
                       postRevivalDamageBoost, postRevivalMovementSpeedBoost, poisonContagionEnabled, rageMaxStacks,
                       rageFullBonusThreshold, rageStackDuration, ragePerStackFireRateBonus, rageFullDamageBonus))
BOOST_DESCRIBE_STRUCT(AmuletComponent, (),
                      (corpseExplosionDamagePercent, hpBasedDamageBonus, chainDamageDecayReduction,
                       pierceDamageDecayReduction, fullHpEnemyDamageBonus, ignitionDamageEscalation, lowHpDamageBonus,
                       woundedEnemyDamageBonus, bloodlustAppliesCritStats))
BOOST_DESCRIBE_STRUCT(BeltComponent, (),
                      (chainRangeBonus, pierceRangeBonus, splashDamageBonus, invulnerabilityDuration,
                       invulnerabilityCooldown, invulnerabilityCooldownRemaining, chainDamageDecayReduction,
                       pierceDamageDecayReduction, brittleDamageMultiplier, berserkDamageMultiplier, berserkActive,
                       enduranceMaxStacks, enduranceStackDuration, endurancePerStackDamageReduction,
                       enduranceFullBonusThreshold, enduranceFullDamageBonus, bulwarkLethalDamageProtection,
                       bulwarkCooldown, bulwarkInvulnerabilityDuration))
BOOST_DESCRIBE_STRUCT(GlovesComponent, (),
                      (highHpDamageBonus, highHpThreshold, vampiricCritKillHealPercent, poisonDurationMultiplier,
                       extraBurnTicks, feralMaxStacks, feralStackDuration, feralPerStackCritChanceBonus, savageChance,
                       savageCritDamageMultiplier, impaleDamageBonus, impaleDuration, exposeDamageBonus, exposeDuration,
                       linkDamageShare, linkDuration))
BOOST_DESCRIBE_STRUCT(BootsComponent, (),
                      (chainMovementSpeedBonus, chainMovementSpeedMax, pierceMovementSpeedBonus, pierceMovementSpeedMax,
                       maimDamageReduction, maimDuration, suppressDamageReduction, suppressDuration, hpRegenAmount,
                       hpRegenInterval, hpRegenTimer, shackleDamageReduction, shackleDuration, aoeMovementSpeedMax,
                       aoeMovementSpeedStep, baseMovementSpeedBonus, hpMovementSpeedMax, hpMovementSpeedStep,
                       conductivityDamageReduction, conductivityDuration, rushMaxStacks, rushStackDuration,
                       rushPerStackMovementSpeedBonus, rushFullBonusThreshold, rushFullDamageBonus))
BOOST_DESCRIBE_STRUCT(IronRuneComponent, (),
                      (xpMultiplier, levelUpInvulnerabilityDuration, runeDamageReduction, dodgeStatReductionScale,
                       bargainBossChanceMultiplier, bargainWaveEndChanceMultiplier, bargainDamagePerStack,
                       bargainAlwaysAfterBoss, ankhReviveCount, ankhRandomReviveChance, fullHpRevive,
                       damageIncreasePerDeath, riftDraw1xWeight, riftDraw3xWeight, riftDraw5xWeight,
                       eliteDoubleRiftDrawChance, riftDrawForceMulti, fourLeafFirstSelectionLegendary,
                       fourLeafConsecutiveLowRarityCount, lightningStrikeExtraChains, lightningStrikeDoubleChance,
                       lightningStrikeDelayMin, lightningStrikeDelayMax))
BOOST_DESCRIBE_STRUCT(CoreRuneComponent, (),
                      (poisonWeakenDamageReduction, burnTickRateMultiplier, freezeDurationMultiplier,
                       meteorRotDurationMultiplier, meteorCometChance, shockedEnemyDamageAddition,
                       shockedEnemyDamageIncreaseDuration, insideAuraDamageAddition, auraFullPulseChance,
                       auraFullPulseDurationTicks, auraFullPulseCooldownTicks))
BOOST_DESCRIBE_STRUCT(PrimalRuneComponent, (),
                      (weaponDamagePerSkill, elementalDamagePerSkill, critDamagePerSkill, aoeDamagePerSkill,
                       orbitalDamagePerEntity, hpEffectivenessBonus, extraBoxMeatCount, meatFrenzyDamageMultiplier,
                       meatFrenzyDuration, meatHealPercentOverride, meatIncreaseMaxHpChance, meatMaxHpIncreasePercent,
                       extraDiagonalShotChance, diagonalShotAngle, diagonalShotDamageBonus, distanceDamageMaxBonus,
                       distanceDamageMaxDistance, elementalCritChance, elementalRetriggerEnabled,
                       inflictedElementDamageAddition, reverseOrbitalChance, reverseOrbitalDuration,
                       reverseOrbitalDamageMultiplier, reverseOrbitalSpeedMultiplier, orbitalCountBonus,
                       reverseOrbitalAlwaysActive, massiveBlowChance, massiveBlowDamageMultiplier,
                       critExecuteHpThreshold, savageInstantKillEnabled, aoeVulnerabilityDuration,
                       aoeVulnerabilityDamageAddition, aoeCrowdDamagePerEnemy, aoeCrowdDamageMaxBonus,
                       areaAppliesToAoeDamage))
BOOST_DESCRIBE_STRUCT(PhaseRuneComponent, (),
                      (lightningStrikeOnDamageChance, lightningStrikeTimerInterval, thunderStrikeTimer,
                       lightningStrikeChainTriggerChance, meteorStrikeOnDamageChance, meteorStrikeTimerInterval,
                       meteorStrikeTimer, meteorStrikeCascadeChance, meteorStrikeCascadeCount,
                       meteorStrikeCascadeDelayMin, meteorStrikeCascadeDelayMax, poisonStrikeTimerInterval,
                       poisonStrikeTimer, poisonStrikeAreaRadius, poisonTickDamageStepBonus, wildfireAreaRadius,
                       wildfireSpreadEnabled, shockChainJumpCount, shockChainRadius, orbProjectileSpawnCount,
                       orbProjectileDamageMultiplier, orbProjectileTripleChance, orbProjectileTripleCount,
                       orbProjectileModifiersEnabled, permafrostSlowRadius, permafrostSlowPercent,
                       permafrostSlowStackingEnabled, bulletRainOnHitChance, bulletRainCooldownTimer))
BOOST_DESCRIBE_STRUCT(ClusterGrenadeAbility, (),
                      (clusterGrenadeEnabled, clusterGrenadeCooldown, clusterGrenadeDamageMult, bombletCount,
                       clusterGrenadeBombRadius, clusterGrenadeBombletRadius, clusterGrenadeBombletScatterMin,
                       clusterGrenadeBombletScatterMax, clusterGrenadeSubBombletScatterMin,
                       clusterGrenadeSubBombletScatterMax, clusterGrenadeBombletFuseMin, clusterGrenadeBombletFuseMax,
                       clusterGrenadeTravelTime, clusterGrenadeRadiusMult, bombletRecursion, explosionTierDamageScale,
                       clusterGrenadeTimer))
BOOST_DESCRIBE_STRUCT(ElvenArchersAbility, (),
                      (elvenArchersEnabled, elvenArchersCooldown, elvenArchersCount, elvenArchersDuration,
                       elvenArchersDurationMult, elvenArchersPermanent, elvenArchersTimer, elvenArcherViewId,
                       elvenArcherViewIdB, elvenArcherArrowId, elvenArcherFireRateMult, elvenArcherDamageMult,
                       elvenArcherRangeMult, elvenArcherKnockbackMult, elvenArcherFollowRadius,
                       elvenArcherMinPlayerDistance, elvenArcherMinCompanionDistance, elvenArcherFollowSpeedMult,
                       elvenArcherFollowCheckInterval, elvenArcherWanderMinDistance, elvenArcherWanderMaxDistance,
                       elvenArcherWanderMinTime, elvenArcherWanderMaxTime))
BOOST_DESCRIBE_STRUCT(OrbitalAbility, (),
                      (orbitalCutsEnabled, orbitalKatanaSizeMult, shieldOrbitalDamage, orbitalKatanaElements,
                       orbitalKatanaDamageMult, orbitalKatanaCritBonus))
BOOST_DESCRIBE_STRUCT(IncinerateAbility, (),
                      (incinerateEnabled, incinerateCooldown, incinerateDamageMult, incinerateCharges, incinerateArc,
                       incinerateRange, incinerateLifetime, incinerateHitPerLifetime, incinerateTimer,
                       incinerateTimer2))
BOOST_DESCRIBE_STRUCT(ShadowAbility, (),
                      (shadowEnabled, shadowCooldown, shadowDuration, shadowDurationMult, shadowPermanent, shadowViewId,
                       shadowOffsetX, shadowOffsetY, shadowFollowSpeed, shadowBulletMultiplier, shadowOtherMultiplier,
                       shadowExplosionBlackChance))
BOOST_DESCRIBE_STRUCT(HeroAbilityComponent,
                      (ClusterGrenadeAbility, ElvenArchersAbility, OrbitalAbility, IncinerateAbility, ShadowAbility),
                      (heroId))

} // namespace vg
