/*
 * Turns requests for damaging areas into entities, merging those that crowd together so that a
 * swarm of hits costs few areas. Each update the requests are sorted: splashes, and corpse
 * explosions where the mode batches them, gather in grid cells, while the rest are placed at once.
 * Cells that are full or old enough are then flushed into one area each, whose damage is either a
 * batch in the hero's buffer or a plain sum. All areas are built in the same place, which also
 * handles the shadow tint and the throttled sound.
 */
#include "battle/projectiles/areas/SplashSpawner.h"

#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "battle/context/BaseWaveGameMode.h"
#include "combat/common/AreaIds.h"
#include "combat/components/Bullets.h"
#include "combat/views/IViewSpawner.h"
#include "config/tuning/GameplayConfig.h"
#include "core/messages/AudioMessages.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::size_t FlushCountThreshold = 5;
constexpr int MaxBatchFrames = 2;
constexpr float SplashSoundThrottle = 0.1f;

AreaOfEffectComponent AreaOf(const GridCellBatch& cell) {
    return {.radius = cell.maxRadius, .position = cell.Center()};
}

} // namespace

void SplashSpawner::ProcessRequests() {
    // The last update's batches have been dealt by now.
    AOEBatchBufferComponent* buffer = _heroBuffer.Single();
    // An area that was spawned batched holds only a batch id, so its entries must stay in the
    // buffer until the next call. Clearing has to come before the flushes below, which write new
    // batches.
    if (buffer) {
        buffer->entries.clear();
        buffer->batches.clear();
    }
    // Routing before flushing lets a cell that fills up in this update go out in this same update.
    for (const SpawnAreaOfEffectRequest& request : _world.Consume<SpawnAreaOfEffectRequest>()) Route(request);
    FlushReadyCells(buffer);
    FlushReadyCorpseCells(buffer);
}

void SplashSpawner::Route(const SpawnAreaOfEffectRequest& request) {
    if (request.bulletId == AreaIds::Splash) {
        _splashes.Add(SplashCellKey::OfSplash(request.position), request, _world.Frame());
    } else if (request.bulletId == AreaIds::CorpseExplosion && _deps.mode.Settings().useCorpseExplosionBatching) {
        _corpses.Add(
            SplashCellKey::OfCorpse(request.position, request.radius, _deps.config.corpseBatchCellRadiusFactor),
            request, _world.Frame());
    } else {
        SpawnArea(request.bulletId, {request.radius, request.position, request.sortingOrder}, {request.damageContext},
                  request.excludeEntityId);
    }
}

void SplashSpawner::FlushReadyCells(AOEBatchBufferComponent* buffer) {
    // With a buffer, a cell goes out at five entries or at an age of two frames: one begun in
    // frame 10 leaves in frame 12 at the latest, if this runs every frame. Without a buffer
    // nothing waits.
    const auto isReady = [&](const GridCellBatch& cell) {
        return !buffer || cell.entries.size() >= FlushCountThreshold || AgeOf(cell) >= MaxBatchFrames;
    };
    _splashes.Flush(isReady, [&](const GridCellBatch& cell) {
        // With no buffer, each entry gets its own area and keeps the entity it spares. When the
        // buffer is merely full, one area deals the sum and spares nobody.
        if (!buffer) {
            for (const DamageEntry& entry : cell.entries)
                SpawnArea(AreaIds::Splash, AreaOf(cell), {DamageContext::Default(entry.damage)}, entry.excludeId);
        } else if (!TrySpawnBatched(AreaIds::Splash, cell, *buffer, AoeBatchKind::Splash)) {
            SpawnArea(AreaIds::Splash, AreaOf(cell), {DamageContext::Default(TotalDamageOf(cell.entries))});
        }
    });
}

void SplashSpawner::FlushReadyCorpseCells(AOEBatchBufferComponent* buffer) {
    const auto isReady = [&](const GridCellBatch& cell) {
        // A setting of 0 still gives an age of 1, so a cell begun in frame 10 stays open to
        // explosions until frame 11.
        return !buffer || AgeOf(cell) >= std::max(1, _deps.config.corpseBatchMaxFrames);
    };
    _corpses.Flush(isReady, [&](const GridCellBatch& cell) {
        if (buffer && TrySpawnBatched(AreaIds::CorpseExplosion, cell, *buffer, AoeBatchKind::Corpse)) return;
        DamageContext damage = DamageContext::Default(TotalDamageOf(cell.entries));
        damage.isAoe = true;
        SpawnArea(AreaIds::CorpseExplosion, AreaOf(cell), {damage});
    });
}

bool SplashSpawner::TrySpawnBatched(std::string_view viewId, const GridCellBatch& cell, AOEBatchBufferComponent& buffer,
                                    AoeBatchKind kind) {
    const int batchId = AllocateBatch(buffer, cell.entries, kind);
    if (batchId == AreaOfEffectDamageComponent::NoBatch) return false;
    SpawnArea(viewId, AreaOf(cell), {.batchId = batchId});
    return true;
}

void SplashSpawner::SpawnArea(std::string_view viewId, const AreaOfEffectComponent& area,
                              const AreaOfEffectDamageComponent& damage, Entity spared) {
    const Entity entity = _deps.views.SpawnEntity(viewId, area.position);
    if (!entity) return;
    _world.Set(entity, area);
    _world.Set(entity, damage);
    _world.Set(entity, TimedDeathComponent{_deps.config.splashDamageAreaOfEffectLifetime});
    _world.Add<BulletCollisionComponent>(entity).excludedEntityIds = {spared};

    const ShadowModeComponent* shadow = _heroShadow.Single();
    if (shadow && shadow->isActive && _deps.random.Chance(shadow->explosionBlackChance))
        _world.Add<ShadowTintComponent>(entity);
    PlaySplashSound();
    NotifyViewInitialized(_world, entity);
}

void SplashSpawner::PlaySplashSound() {
    // Cells that flush together share one sound: after one at 2.0 s, an area placed at 2.05 s is
    // silent.
    if (_world.Time() - _lastSplashSoundTime <= SplashSoundThrottle) return;
    _lastSplashSoundTime = _world.Time();
    _deps.router.Publish(PlaySfxEvent{SfxId::Splash, AudioConstants::SfxVeryQuiet});
}

} // namespace vg
