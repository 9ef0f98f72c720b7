/*
 * Holds the default numbers of a battle, split by topic into plain structs that GameplayConfig
 * joins again by inheriting from all of them. Code with a GameplayConfig reads a value directly,
 * as in config.purgeAOERadius, while code that needs one topic can take just that base by
 * reference. No struct checks or computes anything, so paired limits stay in order only as long as
 * the numbers are edited together. Each struct is followed by a Boost.Describe list that makes its
 * fields visible by name to generic code.
 */
#pragma once

#include "base/math/Vec2.h"
#include "config/tuning/EnemyBehaviourTuning.h"
#include "config/tuning/XpTuning.h"

#include <boost/describe/class.hpp>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace vg {

/// The extent of the battlefield, and where on it the bargainer may appear.
struct FieldTuning {
    Vec2 playerAreaLimit{20, 20};
    Vec2 verticalLevelBounds{10, 1000};
    Vec2 boxLevelBounds{10, 10};
    float startingItemAppearDelay = 1.2f;
    float bargainerCollectionRadius = 1.5f;
    // Min and max bound one range, so min has to stay at or below max. The defaults leave a span
    // of 3 units, from 6 to 9.
    float bargainerSpawnDistanceMin = 6;
    float bargainerSpawnDistanceMax = 9;
    float bargainerBoxPerimeterBand = 3;
    float bargainerBoxBossExclusionRadius = 4;
    float bargainerVerticalPerimeterBand = 3;
    float bargainerVerticalBossAheadDistance = 10;
    float bargainerVerticalBossExclusionRadius = 4;
    float bargainerEdgePadding = 1;
};
// The list repeats the field names by hand. A field left out still compiles, but code that walks
// the description can't see it, while a name that doesn't exist fails to compile.
BOOST_DESCRIBE_STRUCT(FieldTuning, (),
                      (playerAreaLimit, verticalLevelBounds, boxLevelBounds, startingItemAppearDelay,
                       bargainerCollectionRadius, bargainerSpawnDistanceMin, bargainerSpawnDistanceMax,
                       bargainerBoxPerimeterBand, bargainerBoxBossExclusionRadius, bargainerVerticalPerimeterBand,
                       bargainerVerticalBossAheadDistance, bargainerVerticalBossExclusionRadius, bargainerEdgePadding))

/// How a gun stands from the hand that holds it: its muzzle is `reach` along the barrel and `lift` above its line.
struct GunReach {
    float reach = 0;
    float lift = 0;
};
BOOST_DESCRIBE_STRUCT(GunReach, (), (reach, lift))

/// Where the shots of the hero and of its archers leave their weapons, from the middle of whoever holds them, as their
/// rigs hold them at rest. Without any, shots leave from the middle.
struct HeroMuzzleTuning {
    Vec2 gunPivot;                                     ///< The hand that holds a single gun.
    // The transparent comparator std::less<> lets the map be searched with a string_view or a
    // literal without building a std::string first.
    std::map<std::string, GunReach, std::less<>> guns; ///< By the weapon's look.
    GunReach otherGun;                                 ///< For a look that isn't among `guns`.
    // The hands are matched to the guns by index, so swapping the two entries swaps the muzzles.
    // Both share the one `dualGun` reach.
    std::array<Vec2, 2> dualGunPivots{};               ///< The hands of two guns, in the order of `DualWieldComponent`.
    GunReach dualGun;
    Vec2 archerBowPivot; ///< From the middle of a summoned archer.
    GunReach archerBow;
};
BOOST_DESCRIBE_STRUCT(HeroMuzzleTuning, (),
                      (gunPivot, guns, otherGun, dualGunPivots, dualGun, archerBowPivot, archerBow))

/// The hero's shots. Raw sizes below and above 1 map linearly onto the drawn ones.
struct ShotTuning {
    float maxAccuracyDeviationAngle = 15;
    int maxChainAmount = 3;
    // The scale is split at 1. Taking raw 1 as drawn at 1, raw 0.1 gives 0.5, raw 3 lies halfway
    // from 1 to 5 and gives 2.5, and raw 5 gives 4. The raw limits have to stay on their own sides
    // of 1, or one half would have no width to map from.
    float bulletScaleMinRaw = 0.1f;
    float bulletScaleMaxRaw = 5;
    float bulletScaleMinOutput = 0.5f;
    float bulletScaleMaxOutput = 4;
    float lazerSpeed = 10;
    float shotgunAngleVariationDivisor = 3;
    float shotgunSpeedVariationRange = 0.15f;
    float arcBurstShotDelay = 0.08f;
    float arcBurstBetweenBurstDelay = 0.2f;
    // Five points down the right half of a circle of radius 0.75, from top to bottom. The diagonal
    // ones use 0.53 because 0.75 times the cosine of 45 degrees is about 0.53, so a new radius
    // means scaling every point.
    std::vector<Vec2> arcBulletColliderPoints{{0, 0.75f}, {0.53f, 0.53f}, {0.75f, 0}, {0.53f, -0.53f}, {0, -0.75f}};
    HeroMuzzleTuning heroMuzzles;
    /// A grenade without a fuse of its own is in the air as long as its throw takes at this speed, within the bounds.
    float grenadeFlightSpeed = 10;
    // At 10 units a second, a throw of 5 units takes 0.5 seconds. Throws shorter than 1.5 units
    // still last 0.15 seconds, and those beyond 10 units land after 1 second. Changing the speed
    // moves both of these distances.
    float grenadeFlightMinSeconds = 0.15f;
    float grenadeFlightMaxSeconds = 1;
};
BOOST_DESCRIBE_STRUCT(ShotTuning, (),
                      (maxAccuracyDeviationAngle, maxChainAmount, bulletScaleMinRaw, bulletScaleMaxRaw,
                       bulletScaleMinOutput, bulletScaleMaxOutput, lazerSpeed, shotgunAngleVariationDivisor,
                       shotgunSpeedVariationRange, arcBurstShotDelay, arcBurstBetweenBurstDelay,
                       arcBulletColliderPoints, heroMuzzles, grenadeFlightSpeed, grenadeFlightMinSeconds,
                       grenadeFlightMaxSeconds))

/// Burning, poison, shock and frost, and what keeps the hero alive.
struct StatusTuning {
    // A share of 1 would cancel hits altogether. A cap of 0.8 lets at least a fifth through, so a
    // hit of 50 still costs 10.
    float maxPlayerDamageReduction = 0.8f;
    float burningDamageMultiplier = 0.3f;
    float burningFireRateMultiplier = 2;
    float wildfireContagionSpreadTimerDivisor = 5;
    // Counted in whole ticks, unlike the durations in seconds below, so its real length depends on
    // the tick rate. `contagionCooldownTicks` has the same unit.
    int wildfireContagionCooldownTicks = 10;
    float poisonDamageMultiplier = 1;
    float poisonFireRateMultiplier = 1.5f;
    float contagionSpreadTimerDivisor = 5;
    float contagionRadius = 2;
    int contagionCooldownTicks = 50;
    float shockingStunDuration = 0.5f;
    float shockingDamageMultiplier = 0.1f;
    float freezingBaseDuration = 1;
    float freezingEnhancedDuration = 2;
    float freezingCooldownDuration = 10;
    float freezeDamageMultiplier = 0.05f;
    float freezeTickInterval = 0.5f;
    // The healing factors are very small shares: 0.005 of 1000 is 5, and the end coefficient, a
    // tenth of it, gives 0.5.
    float vampireBaseHealMultiplier = 0.005f;
    float vampireHealEndCoefficient = 0.0005f;
    float vampireBossHealCoefficient = 1;
};
BOOST_DESCRIBE_STRUCT(StatusTuning, (),
                      (maxPlayerDamageReduction, burningDamageMultiplier, burningFireRateMultiplier,
                       wildfireContagionSpreadTimerDivisor, wildfireContagionCooldownTicks, poisonDamageMultiplier,
                       poisonFireRateMultiplier, contagionSpreadTimerDivisor, contagionRadius, contagionCooldownTicks,
                       shockingStunDuration, shockingDamageMultiplier, freezingBaseDuration, freezingEnhancedDuration,
                       freezingCooldownDuration, freezeDamageMultiplier, freezeTickInterval, vampireBaseHealMultiplier,
                       vampireHealEndCoefficient, vampireBossHealCoefficient))

/// Splashes, corpse explosions and the purge aura.
struct AreaTuning {
    // One twelfth of a second, which is five frames at 60 frames a second.
    float splashDamageAreaOfEffectLifetime = 0.083333336f;
    float handGrenadeAOERadius = 1.5f;
    float corpseExplosionAOERadius = 2;
    float purgeAOERadius = 1.2f;
    float purgeFireRateMultiplier = 0.5f;
    float purgeDamageRateMultiplier = 1;
    // A factor on a radius, not a distance: applied to the corpse explosion's radius of 2, it
    // makes cells of 1 unit.
    float corpseBatchCellRadiusFactor = 0.5f;
    int corpseBatchMaxFrames = 3;
    float splashVfxReducedAlphaMultiplier = 0.4f;
    float corpseVfxReducedAlphaMultiplier = 0.6f;
};
BOOST_DESCRIBE_STRUCT(AreaTuning, (),
                      (splashDamageAreaOfEffectLifetime, handGrenadeAOERadius, corpseExplosionAOERadius, purgeAOERadius,
                       purgeFireRateMultiplier, purgeDamageRateMultiplier, corpseBatchCellRadiusFactor,
                       corpseBatchMaxFrames, splashVfxReducedAlphaMultiplier, corpseVfxReducedAlphaMultiplier))

/// What lies on the ground, how it flies to the hero, and the crates that hold it.
struct PickupTuning {
    float nuclearBombDamageMultiplier = 2;
    float nuclearEffectDuration = 0.5f;
    float meatHealPercentage = 0.1f;
    float collectableInitialVelocity = 2;
    float collectableLootForce = 100;
    float magnetableInitialVelocity = 4;
    float magnetableLootForce = 150;
    float linearPickupStartMultiplier = 1;
    float linearPickupFinalMultiplier = 2;
    float retreatDuration = 0.3f;
    // The lower and upper end of one range, so min has to stay at or below max.
    float retreatDistanceMin = 0.5f;
    float retreatDistanceMax = 1.5f;
    TutorialXPConfig tutorialXPConfig;
    XPBatchConfig xpBatchConfig;
    // Only the five named values are set here. The entity count of 50, the warmup of 500 and the
    // cell size of 3 come from XPBatchConfig and follow any change there. The designators must
    // keep the order in which XPBatchConfig declares its fields, or this doesn't compile. The look
    // values should keep rising, here 25, 75 and 200.
    XPBatchConfig rushArenaXpBatchConfig{.minBatchThreshold = 5,
                                         .maxBatchThreshold = 25,
                                         .smallXPMaxValue = 25,
                                         .mediumXPMaxValue = 75,
                                         .premiumXPMinValue = 200};
    // Weights count relative to their sum and needn't add up to 100. Four equal ones give each
    // kind a quarter, while raising coins alone to 75 would give them 75 of 150, a half.
    float boxDropletCoinWeight = 25;
    float boxDropletMeatWeight = 25;
    float boxDropletBombWeight = 25;
    float boxDropletMagnetWeight = 25;
    int boxDropletCoinAmount = 5;
    float boxDropletMeatHealPercentage = 0.2f;
    float boxDropletGridCellSize = 100;
    float boxDropletSpawnChance = 0.3f;
    float boxDropletCellMargin = 0.3f;
    // Counted in grid cells, not world units: 3 cells of 100 units are 300 units, so changing the
    // cell size changes this distance too.
    int boxDropletDespawnCellDistance = 3;
};
BOOST_DESCRIBE_STRUCT(PickupTuning, (),
                      (nuclearBombDamageMultiplier, nuclearEffectDuration, meatHealPercentage,
                       collectableInitialVelocity, collectableLootForce, magnetableInitialVelocity, magnetableLootForce,
                       linearPickupStartMultiplier, linearPickupFinalMultiplier, retreatDuration, retreatDistanceMin,
                       retreatDistanceMax, tutorialXPConfig, xpBatchConfig, rushArenaXpBatchConfig,
                       boxDropletCoinWeight, boxDropletMeatWeight, boxDropletBombWeight, boxDropletMagnetWeight,
                       boxDropletCoinAmount, boxDropletMeatHealPercentage, boxDropletGridCellSize,
                       boxDropletSpawnChance, boxDropletCellMargin, boxDropletDespawnCellDistance))

/// Culling of far enemies, the length of boss fights, and the quirks of single kinds.
struct EnemyTuning {
    float enemyDespawnDistance = 50;
    float despawnDistanceMult = 1;
    float despawnMirrorMultiplier = 1;
    float despawnCheckInterval = 0.5f;
    // Batch size and interval together set the pace. Ten enemies every 0.5 seconds make 20 a
    // second, so with a smaller batch or a longer interval a large crowd takes longer to get
    // through.
    int despawnBatchSize = 10;
    int rigidbodySimCheckBatchSize = 50;
    float rigidbodySimCheckInterval = 0.5f;
    float rigidbodySimRadius = 25;
    float rigidbodySimMult = 1.5f;
    float bossAlertDelay = 6;
    float dynamicBossMinDuration = 20;
    float dynamicBossMaxDuration = 120;
    // The maximum comes before the minimum here, the other way round from the durations above, so
    // take care when filling these by position.
    float dynamicBossMaxHpMultiplier = 3;
    float dynamicBossMinHpMultiplier = 0.5f;
    BatEnemyConfig batEnemyConfig;
    // Starts with the same defaults as `batEnemyConfig`, being of the same type, but is a separate
    // copy, so tuning one bat leaves the other alone.
    BatEnemyConfig mechaBatEnemyConfig;
    RotEnemyConfig rotEnemyConfig;
    BloaterEnemyConfig bloaterEnemyConfig;
    SkeletonDragonEnemyConfig skeletonDragonEnemyConfig;
    MiniChargerEnemyConfig miniChargerEnemyConfig;
    GroundSlamAttackConfig groundSlamAttackConfig;
};
BOOST_DESCRIBE_STRUCT(EnemyTuning, (),
                      (enemyDespawnDistance, despawnDistanceMult, despawnMirrorMultiplier, despawnCheckInterval,
                       despawnBatchSize, rigidbodySimCheckBatchSize, rigidbodySimCheckInterval, rigidbodySimRadius,
                       rigidbodySimMult, bossAlertDelay, dynamicBossMinDuration, dynamicBossMaxDuration,
                       dynamicBossMaxHpMultiplier, dynamicBossMinHpMultiplier, batEnemyConfig, mechaBatEnemyConfig,
                       rotEnemyConfig, bloaterEnemyConfig, skeletonDragonEnemyConfig, miniChargerEnemyConfig,
                       groundSlamAttackConfig))

/// Lightning, meteors and the rain of arrows.
struct StrikeTuning {
    float lightningAOERadius = 3;
    float lightningDamageMultiplier = 1;
    float lightningBulletDamageMultiplier = 0.5f;
    float lightningBulletRangeMultiplier = 1;
    float lightningBeamSpeedAtMinZoom = 30;
    float lightningBeamSpeedAtMaxZoom = 40;
    float lightningBeamFireRateMultiplier = 1;
    float lightningKnockbackMultiplier = 1;
    float lightningBeamKnockbackMultiplier = 1;
    // One factor for each generation, by position from 0. A base chance of 0.4 becomes 0.4, 0.2
    // and 0.1 in turn. The list can be given another length, so check an index against its size.
    std::vector<float> lightningStrikeGenerationChanceMultipliers{1, 0.5f, 0.25f};
    float lightningStrikeRepeatedSpawnMultiplier = 0.5f;
    float meteorAOERadius = 3;
    float meteorDamageMultiplier = 1;
    float meteorKnockbackMultiplier = 1;
    float meteorStrikeFireRateMultiplier = 1;
    float meteorRotAOERadiusMultiplier = 3;
    float meteorRotDamageMultiplier = 1;
    float meteorRotDamageFireRateMultiplier = 1;
    float meteorRotDuration = 3;
    float cometDamageMultiplier = 1.5f;
    float bulletRainDamageMultiplier = 1;
    float bulletRainDuration = 3;
    // A rate, not an interval: 4 ticks a second over a duration of 3 seconds make 12 ticks.
    float bulletRainTickRate = 4;
    float bulletRainAreaRadius = 2;
    float bulletRainCooldown = 2;
};
BOOST_DESCRIBE_STRUCT(StrikeTuning, (),
                      (lightningAOERadius, lightningDamageMultiplier, lightningBulletDamageMultiplier,
                       lightningBulletRangeMultiplier, lightningBeamSpeedAtMinZoom, lightningBeamSpeedAtMaxZoom,
                       lightningBeamFireRateMultiplier, lightningKnockbackMultiplier, lightningBeamKnockbackMultiplier,
                       lightningStrikeGenerationChanceMultipliers, lightningStrikeRepeatedSpawnMultiplier,
                       meteorAOERadius, meteorDamageMultiplier, meteorKnockbackMultiplier,
                       meteorStrikeFireRateMultiplier, meteorRotAOERadiusMultiplier, meteorRotDamageMultiplier,
                       meteorRotDamageFireRateMultiplier, meteorRotDuration, cometDamageMultiplier,
                       bulletRainDamageMultiplier, bulletRainDuration, bulletRainTickRate, bulletRainAreaRadius,
                       bulletRainCooldown))

/// Enhanced orbitals swing between a wide and a low radius.
struct EnhancedOrbitalTuning {
    float enhancedOrbitalSpeedMultiplier = 1.5f;
    // The wide factor, paired with the low one below. Both scale the same radius, so an orbit of
    // 2.5 swings between 3 and 2.
    float enhancedOrbitalRadiusMultiplier = 1.2f;
    float enhancedOrbitalRadiusMultiplierLow = 0.8f;
    float enhancedOrbitalRadiusAlternationPeriod = 3;
    float enhancedOrbitalRadiusAlternationPeriodLow = 3;
    float enhancedOrbitalSizeMultiplier = 1.5f;
    float enhancedOrbitalTransitionDuration = 0.5f;
};
BOOST_DESCRIBE_STRUCT(EnhancedOrbitalTuning, (),
                      (enhancedOrbitalSpeedMultiplier, enhancedOrbitalRadiusMultiplier,
                       enhancedOrbitalRadiusMultiplierLow, enhancedOrbitalRadiusAlternationPeriod,
                       enhancedOrbitalRadiusAlternationPeriodLow, enhancedOrbitalSizeMultiplier,
                       enhancedOrbitalTransitionDuration))

/// The general tuning of a battle, one flat record made of the topics above. Times are in seconds, distances in world
/// units and shares from 0 to 1.
struct GameplayConfig : FieldTuning,
                        ShotTuning,
                        StatusTuning,
                        AreaTuning,
                        PickupTuning,
                        EnemyTuning,
                        StrikeTuning,
                        EnhancedOrbitalTuning {};
// The struct declares no fields of its own, so the last list is empty and the fields are reached
// through the bases. A new topic has to be added both to the inheritance and to this list. Two
// topics must not share a field name, since reading it from a GameplayConfig would be ambiguous.
BOOST_DESCRIBE_STRUCT(GameplayConfig,
                      (FieldTuning, ShotTuning, StatusTuning, AreaTuning, PickupTuning, EnemyTuning, StrikeTuning,
                       EnhancedOrbitalTuning),
                      ())

} // namespace vg
