#pragma once

#include "base/math/Vec2.h"
#include "base/text/Interned.h"
#include "combat/components/DamageContext.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vg {

// Areas: splashes that hit once, and zones that pulse.

/// Where an area is and how far it reaches.
struct AreaOfEffectComponent {
    float radius = 0;
    Vec2 position;
    int sortingOrder = 0; ///< 0 leaves it to the view.
};
struct AreaOfEffectDamageComponent {
    static constexpr int NoBatch = -1;

    DamageContext damageContext;
    int batchId = NoBatch; ///< A batch of the hero's buffer, dealt instead; good only in the update of the spawn.
};
struct AreaOfEffectHitOnceTagComponent {};
struct PulsatingComponent {
    float timer = 0;
    float damagePeriod = 0;
};
struct DamageDealerCooldownComponent {
    float cooldown = 0;
};
/// The purge aura's spell of full-strength pulses.
struct FullPulseStateComponent {
    int activeTicksRemaining = 0;
    int cooldownTicksRemaining = 0;
};

struct MeteorStrikeRotComponent {
    Vec2 position;
    float radius = 0;
    float duration = 0;
    float durationScale = 0;
    DamageContext damageContext;
    LayerMask hitLayerMask = 0;
    bool fromShadow = false;
};
struct BulletRainRotComponent {
    Vec2 position;
    float radius = 0;
    float duration = 0;
    DamageContext damageContext;
    LayerMask hitLayerMask = 0;
};

struct RotTagComponent {};
struct RotBurstComponent {
    bool hasProcessed = false;
    float flipScaleX = 0;
};
struct TimedBombComponent {
    float countdown = 0;
    int damage = 0;
    float radius = 0;
    Vec2 spawnPosition;
    float flipScaleX = 0;
};

// What an enemy leaves behind.

struct RotComponent {
    float duration = 0;
    float radius = 0;
    int damage = 0;
};
struct SpawnBombOnDeathComponent {
    int damage = 0;
    float radius = 0;
    float countdown = 0;
    float initialDelay = 0;
};

// Splashes that land close together share one area, and one search for targets.

struct DamageEntry {
    Entity excludeId;
    int damage = 0;
    bool isCritical = false;
};
enum class AoeBatchKind : std::uint8_t { Splash, Corpse };
struct BatchMetadata {
    int startIndex = 0;
    int count = 0;
    AoeBatchKind kind = AoeBatchKind::Splash;
};
/// On the hero. Emptied every update.
struct AOEBatchBufferComponent {
    static constexpr std::size_t MaxEntries = 8192;
    static constexpr std::size_t MaxBatches = 512;

    std::vector<DamageEntry> entries;
    std::vector<BatchMetadata> batches;
};

struct SpawnAreaOfEffectRequest {
    /// Corpses burst by the hundred in a crowd, and each names its blast without a copy of its own.
    InternedName bulletId;
    Vec2 position;
    float radius = 0;
    DamageContext damageContext;
    Entity excludeEntityId;
    int sortingOrder = 0;
};
struct SpawnRotRequest {
    std::string bulletId;
    Vec2 position;
    float radius = 0;
    float duration = 0;
    DamageContext damageContext;
    Entity ownerEntityId;
};
struct SpawnRotBurstRequest {
    /// Every charger in a crowd slams again and again, and names its burst without a copy of its own.
    InternedName bulletId;
    Vec2 position;
    float radius = 0;
    DamageContext damageContext;
    float flipScaleX = 0;
};
struct SpawnTimedBombRequest {
    std::string bombId;
    Vec2 position;
    int damage = 0;
    float radius = 0;
    float countdown = 0;
    float initialDelay = 0;
    Entity sourceEntity;
};
struct SpawnMeteorStrikeRotRequest {
    Vec2 position;
    float radius = 0;
    DamageContext damageContext;
    float durationMultiplier = 1;
    bool fromShadow = false;
};
struct SpawnBulletRainRotRequest {
    Vec2 position;
    DamageContext damageContext;
};

// Strikes from the sky. The hero's components hold the time to the next one.

struct LightningBulletsComponent {
    float timer = 0;
};
struct LightningStrikeComponent {
    Vec2 position;
    float radius = 0;
    DamageContext damageContext;
    LayerMask hitLayerMask = 0;
    bool fromShadow = false;
};
/// A strike on its way down, in the seconds of the rules' steps: it lands when they have run out, and its look shows
/// the impact once the fuse is gone.
struct StrikeFuseComponent {
    float secondsLeft = 0;
};
struct SpawnLightningRequest {};
struct LightningStrikeImpactRequest {
    Entity strikeEntity;
};

struct MeteorBulletsComponent {
    float timer = 0;
};
struct MeteorStrikeComponent {
    Vec2 position;
    float radius = 0;
    DamageContext damageContext;
    LayerMask hitLayerMask = 0;
    bool isComet = false;
    bool fromShadow = false;
};
struct SpawnMeteorRequest {};
struct MeteorStrikeImpactRequest {
    Entity strikeEntity;
};

} // namespace vg
