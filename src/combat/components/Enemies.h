#pragma once

#include "base/math/Vec2.h"
#include "base/text/Interned.h"
#include "combat/components/ChestTier.h"
#include "engine/ecs/Entity.h"

#include <cstdint>
#include <string>

namespace vg {

/// Marks an enemy, and says which row of the enemy table it comes from.
struct EnemyTagComponent {
    InternedName enemyTag; ///< The enemy's id in the table.
};
/// Split off another enemy. It counts as no kill, and holds up no wave.
struct ChildEnemyTagComponent {};
/// The katana may split this enemy.
struct KatanaTagComponent {};
/// Carries coins.
struct GoldenEnemyTagComponent {};
/// Still appearing: neither moves nor can be hit.
struct IsSpawningTag {};
struct RendererVisibilityComponent {
    bool isVisible = false;
};

// Spawning.

/// How and why an enemy entered the battle.
struct EnemySpawnMetadata {
    struct Wave {
        Entity waveEntityId;
        int waveNumber = 0;
        bool isBoss = false;
        bool isLastBoss = false;
    };
    struct Triggered {
        Entity triggerEntity;
    };
    struct Bouncer {
        std::int64_t healthAmount = 0;
        int damageAmount = 0;
        Vec2 direction;
        int generation = 0;
    };

    std::string lootConfig; ///< An elite's loot, as words between commas.
    bool isElite = false;
    std::string eliteBaseId;
    bool isDirectional = false;
    Vec2 direction;
    Wave waveMetaData;
    Triggered triggeredMetaData;
    Bouncer bouncerMetaData;
    Entity ownerEntityId;
    Entity spawnerEntity;
    bool excludeFromBossBar = false;
};
struct SpawnEnemyRequest {
    InternedName enemyId;
    Vec2 position;
    float hpMultiplier = 1;
    float damageMultiplier = 1;
    EnemySpawnMetadata metadata;
};
struct SpawnChildEnemyRequest {
    InternedName enemyId;
    Vec2 position;
    float mult = 1;
};
/// Stays on a new enemy until the spawner's next update, so that every other system sees it exactly once.
struct FreshlySpawnedComponent {
    EnemySpawnMetadata metadata;
};
/// Kills all but the bosses.
struct ClearEnemiesRequest {};

// Attacks.

enum class AttackType { None, GroundSlam };
enum class AttackPhase { NotStarted, Started };

struct AttackComponent {
    AttackType attackType = AttackType::None;
    float actionDelay = 0; ///< The blow lands when `animationTimer` has run down to this.
    float attackDuration = 0;
    float animationTimer = 0;
    AttackPhase phase = AttackPhase::NotStarted;
};

/// A view that does something of its own whenever its timer runs out.
class IActionView {
public:
    virtual void OnAction(Vec2 targetPosition) = 0;

protected:
    ~IActionView() = default;
};
struct TimedActionComponent {
    float timer = 0;
    float cooldown = 0;
};
struct TimedActionViewComponent {
    IActionView* actionViewRef = nullptr;
};

// Bosses.

struct BossTagComponent {};
struct BossSpawnedRequest {
    Entity bossEntity;
};
struct BossBarRenameRequest {
    Entity boss;
    std::string name;
};

/// A boss's entrance: a marker first, then the walls, then the boss.
struct BossSpawnPhaseComponent {
    float spawnStartTime = 0;
    float indicatorDuration = 0;
    float revealDelay = 0;
    bool indicatorPhaseComplete = false;
    bool spawnPhaseComplete = false;
    float bossRectWidth = 0;
    float bossRectHeight = 0;
    float bossRectRadius = 0;
    bool useBossCircularArea = false;
};

enum class ColliderLockType { Spawning, Death, CrushAttack, JumpAttack, DashAttack };

/// The reasons for which a boss can't be touched just now.
struct ColliderLockComponent {
    int lockFlags = 0;

    [[nodiscard]] bool IsLocked() const { return lockFlags != 0; }
    [[nodiscard]] bool HasLock(ColliderLockType type) const { return (lockFlags & Bit(type)) != 0; }
    void Acquire(ColliderLockType type) { lockFlags |= Bit(type); }
    void Release(ColliderLockType type) { lockFlags &= ~Bit(type); }

private:
    static int Bit(ColliderLockType type) { return 1 << static_cast<int>(type); }
};

/// A blob of the boss that splits.
struct BouncerBossComponent {
    int generation = 0;
    Vec2 direction;
    int maxSplits = 0;
    int childCount = 0;
    float healthScaleFactor = 0;
};
/// What the smallest blob leaves. The last worm to die drops the whole boss's loot.
struct BouncerWormComponent {
    Vec2 currentDirection;
    float currentSpeed = 0;
    float walkDirectionTimer = 0;
    bool isRunning = false;
    int dropXp = 0;
    int dropChestCount = 0;
    ChestTier dropChestTier = ChestTier::Normal;
};

} // namespace vg
