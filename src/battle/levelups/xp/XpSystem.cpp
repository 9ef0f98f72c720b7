/*
 * Handles the frame's requests in a fixed order: drops become gems first, then collected gems pay
 * the hero, and last the hero's total goes to the level view. A drop takes one of three ways: a
 * gem of its own, a shared pool that is later released as one gem, or, once spatial merging is on,
 * the gem resting in its grid cell. Merging starts when the run has dropped enough experience in a
 * mode that allows it, and then stays on. From that moment BatchConfig answers with the other set
 * of limits for all three.
 */
#include "battle/levelups/xp/XpSystem.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "battle/context/BaseWaveGameMode.h"
#include "battle/hero/pickups/PickupKinds.h"
#include "config/tuning/GameplayConfig.h"
#include "core/messages/AudioMessages.h"

namespace vg {

namespace {

constexpr float XpSoundThrottle = 0.1f;

// Big is what lies between the medium and premium limits: with limits of 5, 20 and 100, a gem of
// 20 is Medium, 21 to 99 are Big and 100 is Premium.
XPCategory CategoryOf(int xp, const XPBatchConfig& config) {
    if (xp <= config.smallXPMaxValue) return XPCategory::Small;
    if (xp <= config.mediumXPMaxValue) return XPCategory::Medium;
    return xp >= config.premiumXPMinValue ? XPCategory::Premium : XPCategory::Big;
}

} // namespace

void XpSystem::OnUpdate(float) {
    _gemCount = _gems.Count();
    for (const SpawnXPRequest& drop : _world.Consume<SpawnXPRequest>()) Accumulate(drop);

    bool collected = false;
    for (const CollectXPRequest& request : _world.Consume<CollectXPRequest>()) collected |= Collect(request);
    // However many gems are collected in a frame, they make one sound at most, and none within the
    // throttle of the last one.
    if (collected && _world.Time() > _lastXpCollectSoundTime + XpSoundThrottle) {
        _deps.router.Publish(PlaySfxEvent{SfxId::XpCollect, AudioConstants::SfxQuiet});
        _lastXpCollectSoundTime = _world.Time();
    }

    if (const XPLevelsComponent* hero = _heroXp.Single()) _deps.levels.UpdateXp(hero->xp);
}

void XpSystem::Accumulate(const SpawnXPRequest& drop) {
    if (TrySpatialMerge(drop)) return;

    const bool hasRoom = _gemCount < BatchConfig().minXPEntityCountForBatching;
    // A drop gets its own gem only while the pool is empty; otherwise it joins the pool, so that
    // the waiting experience comes out with it.
    if (hasRoom && _accumulatedXp < 1) {
        SpawnGem(drop);
        return;
    }
    _accumulatedXp += drop.xp;
    // On a full field the pool waits for its threshold: at a threshold of 10, 6 pooled and a drop
    // of 3 make 9 and wait, and a further 2 release one gem of 11.
    if (hasRoom || _accumulatedXp >= _batchThreshold) ReleaseBatch(drop);
}

bool XpSystem::TrySpatialMerge(const SpawnXPRequest& drop) {
    // Counted before the mode is checked, and held at the integer's limit instead of overflowing.
    _runSpawnedXp = SaturatingAdd(_runSpawnedXp, drop.xp);
    const int warmupXp = _deps.config.rushArenaXpBatchConfig.xpMergeWarmupXp;
    if (!_deps.mode.Settings().useHighDensityXpBatching || _runSpawnedXp < warmupXp) return false;

    // On the first merge the pool is emptied, because from here on Accumulate returns before it
    // reaches the pool and that experience would never come out. The flag is already set by then,
    // so the released gem is sized by the merge limits.
    if (!std::exchange(_mergeActive, true)) {
        ReleaseBatch(drop);
        GameLogger::Log("XP", "[XPSystem] Spatial merge ACTIVE ({} XP spawned this run >= warm-up {}). Cell size {}.",
                        _runSpawnedXp, warmupXp, BatchConfig().xpMergeCellSize);
    }
    MergeOrSpawn(drop);
    return true;
}

void XpSystem::MergeOrSpawn(const SpawnXPRequest& drop) {
    const Cell cell = CellOf(drop.spawnPosition);
    // A reference into the map, so that a new gem takes over the cell when the old one has moved
    // or gone.
    Entity& owner = _xpCellOwners[cell];
    if (RestsIn(owner, cell)) {
        auto& gem = _world.Get<XPComponent>(owner);
        SetValue(gem, gem.xp + drop.xp);
    } else {
        owner = SpawnGem(drop);
    }
}

// A gem can take in more only while it is alive, not yet drawn by the magnet and still inside the
// cell. Its current position is checked, since that may differ from where it was dropped.
bool XpSystem::RestsIn(Entity gem, Cell cell) const {
    const auto* movement = _world.Find<MagnetMovementComponent>(gem);
    return movement && !_world.Has<IsDestroyedComponent>(gem) && movement->movementState == MagnetMovementState::None &&
           CellOf(movement->currentPosition) == cell;
}

void XpSystem::ReleaseBatch(const SpawnXPRequest& latestDrop) {
    if (_accumulatedXp < 1) return;
    // The exchange empties the pool as it fills the gem, which appears at the latest drop and
    // takes its direction.
    SpawnGem({std::exchange(_accumulatedXp, 0), latestDrop.spawnPosition, latestDrop.hitDirection});
    RollBatchThreshold();
}

void XpSystem::RollBatchThreshold() {
    _batchThreshold = _deps.random.Range(BatchConfig().minBatchThreshold, BatchConfig().maxBatchThreshold + 1);
}

Entity XpSystem::SpawnGem(const SpawnXPRequest& drop) {
    const Entity entity = SpawnPickup(_world, _deps.views, PickupKind::Xp, drop.spawnPosition);
    if (!entity) return entity;
    ++_gemCount;
    auto& gem = _world.Add<XPComponent>(entity);
    gem.spawnDirection = drop.hitDirection;
    SetValue(gem, drop.xp);
    return entity;
}

void XpSystem::SetValue(XPComponent& gem, int xp) const {
    gem.xp = xp;
    gem.category = CategoryOf(xp, BatchConfig());
    // Refreshes the sprite at once, so that a gem that has grown does not wait for its view's own
    // update.
    if (gem.view) gem.view->OnUpdate();
}

bool XpSystem::Collect(const CollectXPRequest& request) {
    const auto* gem = _world.Find<XPComponent>(request.xpEntity);
    // A second request for the same gem finds it marked as destroyed and pays nothing.
    if (!gem || _world.Has<IsDestroyedComponent>(request.xpEntity)) return false;
    // With skipStatsUpdate the gem still goes and still counts for the sound, but the hero gains
    // nothing.
    if (XPLevelsComponent* hero = _heroXp.Single(); hero && !request.skipStatsUpdate)
        hero->xp += static_cast<float>(gem->xp);
    _world.Add<IsDestroyedComponent>(request.xpEntity);
    return true;
}

const XPBatchConfig& XpSystem::BatchConfig() const {
    return _mergeActive ? _deps.config.rushArenaXpBatchConfig : _deps.config.xpBatchConfig;
}

// Rounds down rather than towards zero, so that the cells beside the axes are no wider than the
// rest: at a cell size of 2, (3.5, -0.5) falls in cell (1, -1).
XpSystem::Cell XpSystem::CellOf(Vec2 position) const {
    const Vec2 cell = position / BatchConfig().xpMergeCellSize;
    return {FloorToInt(cell.x), FloorToInt(cell.y)};
}

} // namespace vg
