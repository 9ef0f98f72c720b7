#pragma once

namespace vg {

/// The places of a battle's systems, in the order in which they run. The order is part of the rules: a request is read
/// in the same frame by a system further down, and in the next frame by one further up.
enum class SystemSlot {
    // Arena, release and movement
    BossArea,
    Death,
    AutoMove,
    PlayerMovement,
    EnemySeparation,
    Knockback,
    EnemyPhysicsMovement, ///< Runs in the physics step.
    SpeedUp,
    Collectable,
    LinearPickup,

    // Waves and spawning
    WaveOrchestratorV3,
    Bargain,
    TriggerEvent,
    SpawnEnemy,
    BouncerInitialization,
    CoinCave,

    // Items and stats
    ItemApplyStat,
    ItemApplyEnemyDamage,
    VampireHealScaling,
    ItemApply,

    // Orbitals
    OrbitalSpawn,
    OrbitalScaleUpdate,
    OrbitalFireRateSpeed,
    OrbitalAreaRadius,
    OrbitalEnhancement,
    OrbitalReverseSpin,
    Orbital,
    OrbitalCollision,

    // Aim, fire and skills
    DynamicBossHp,
    DualWeapon,
    ProjectileDirection,
    AutoFire,
    ActiveSkillGate,
    ClusterGrenade,
    GrenadeBullet,
    ElvenArcherSummon,
    ShadowSummon,
    ShadowMimic,
    Incinerate,
    IncinerateCone,
    CompanionFollow,
    CompanionAttack,

    // Contact, statuses and their effects
    PlayerCollision,
    Burning,
    Freezing,
    FxOwnerLifecycle,
    SpawnFx,
    FxState,
    SlowEffect,
    Shocking,
    Poison,
    Weakened,
    Linked,

    // Bullets, strikes and areas
    SpawnBullet,
    BulletScaleUpdate,
    MeleeAttack,
    LightningStrike,
    MeteorStrike,
    BulletRain,
    ShooterBullet,
    Attack,
    SpawnAreaOfEffect,
    BulletMovement,
    ProjectileSmartHit,
    AreaOfEffectHit,
    Rot,
    RotBurst,
    TimedBomb,
    EnemyHit,
    Burst,

    // Buffs and heals
    Rage,
    Feral,
    Endurance,
    Rush,
    Vampiric,
    Regeneration,
    TimedAction,

    // Pickups
    Xp,
    Meat,
    LuckyTrainChest,
    Magnet,
    Bomb,
    Coin,
    InGameChest,
    WaveCoinReward,
    BoxDropletSpawn,
    GameData,
    OffScreenIndicator,

    // Damage
    Damage,
    Invulnerability,
    PlayerDodge,
    Health,
    OwnerCleanup,
    DamageUpdate,
    DamageNumber,

    // Tidying up, views and the end of the run
    Rigidbody2DSimulation,
    EnemyDespawn,
    EnemyClear,
    BarSwap,
    EntityView,
    ChapterEnd, ///< Runs in the cleanup phase.
    GameModeEnd,

    Count
};

} // namespace vg
