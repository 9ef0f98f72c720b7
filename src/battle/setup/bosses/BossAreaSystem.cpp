/*
 * Runs a boss's entrance and its arena. A spawn request that opens a fight stores the arena in the
 * area service and shows a preview. Timers kept on the boss then raise the walls and later release
 * the boss itself. When no boss is left, the arena and its visuals are cleared. The area service
 * holds the shape and bounds, and _bossAreaActive records whether the walls have gone up.
 */
#include "battle/setup/bosses/BossAreaSystem.h"

#include "battle/setup/bosses/IPlayableAreaVisualizer.h"
#include "config/tuning/BossSpawnConfig.h"

namespace vg {

void BossAreaSystem::OnUpdate(float) {
    for (const BossSpawnedRequest& request : _world.Consume<BossSpawnedRequest>())
        if (OpensAFight(request.bossEntity)) BeginEntrance(request.bossEntity);

    for (auto [boss] : _bosses)
        if (auto* phase = _world.Find<BossSpawnPhaseComponent>(boss)) AdvanceEntrance(boss, *phase);

    // Checking the area service as well covers a boss that vanishes during the preview, before the
    // walls are up.
    if (_bosses.IsEmpty() && (_bossAreaActive || _deps.area.IsRuntimeAreaActive())) ClearArena();
}

void BossAreaSystem::OnDispose() { _deps.area.DeactivateRuntimeArea(); }

// Split pieces and worms belong to a fight already under way, so they start no entrance, and
// neither does a boss that arrives while the walls stand.
bool BossAreaSystem::OpensAFight(Entity boss) const {
    const auto* blob = _world.Find<BouncerBossComponent>(boss);
    const bool isPiece = (blob && blob->generation > 0) || _world.Has<BouncerWormComponent>(boss);
    return !_bossAreaActive && !isPiece && !_hero.IsEmpty() && _bosses.Contains(boss);
}

void BossAreaSystem::BeginEntrance(Entity boss) {
    const Vec2 position = _world.Get<MovementComponent>(boss).worldPosition;
    const BossSpawnData data = _deps.visualizer.GetBossSpawnData(_world.Get<EnemyTagComponent>(boss).enemyTag);
    // Stays on the boss until AdvanceEntrance removes it at the end of the reveal delay.
    _world.Add<IsSpawningTag>(boss);
    _world.Set(boss, BossSpawnPhaseComponent{.spawnStartTime = _world.Time(),
                                             .indicatorDuration = data.spawnIndicatorDuration,
                                             .revealDelay = data.spawnRevealDelay,
                                             .bossRectWidth = data.bossRectWidth,
                                             .bossRectHeight = data.bossRectHeight,
                                             .bossRectRadius = data.bossRectRadius,
                                             .useBossCircularArea = data.useBossCircularArea});

    // Round arenas exist only in open levels; elsewhere the same boss gets a rectangle, which the
    // area service fits into the level.
    const bool isRound = data.useBossCircularArea && _deps.area.GetLevelType() == LevelType::Open;
    const AreaShape shape = isRound ? AreaShape::Circular : AreaShape::Rectangular;
    // The arena counts as the current area from here on, so positions are clamped to it while the
    // walls are still a preview.
    _deps.area.UpdateBossArea(
        position, {data.bossRectWidth, data.bossRectHeight, data.bossRectRadius, data.useBossCircularArea}, shape);
    _deps.visualizer.ShowAreaPreview(position, data, shape);
    _deps.visualizer.ShowBossSpawnIndicator(position, data);
}

// A boss that had no entrance of its own has a phase of zeros, and so appears at once.
void BossAreaSystem::AdvanceEntrance(Entity boss, BossSpawnPhaseComponent& phase) {
    // Both delays count from the spawn time. With a start at 10, an indicator of 2 and a reveal
    // delay of 0.5, the walls rise at 12 and the boss is released at 12.5. One long frame can
    // complete both steps in order.
    const float elapsed = _world.Time() - phase.spawnStartTime;
    if (!phase.indicatorPhaseComplete && elapsed >= phase.indicatorDuration) {
        phase.indicatorPhaseComplete = true;
        // Comes before RaiseWalls so that the walls leave preview mode before the final ones are
        // shown.
        HideMarkers();
        // The exchange lets only the first boss to finish its indicator raise the walls; others
        // find the flag already set.
        if (!std::exchange(_bossAreaActive, true)) RaiseWalls();
    }
    if (!phase.spawnPhaseComplete && elapsed >= phase.indicatorDuration + phase.revealDelay) {
        phase.spawnPhaseComplete = true;
        _world.Remove<IsSpawningTag>(boss);
    }
}

void BossAreaSystem::RaiseWalls() {
    // Read back from the service and not from the boss's data, because the bounds may have been
    // moved or trimmed to fit the level.
    const Rect bounds = _deps.area.GetCurrentAreaBounds();
    if (_deps.area.GetCurrentAreaShape() == AreaShape::Circular)
        _deps.visualizer.ShowCircularArea(bounds.Center(), _deps.area.GetCircularRadius());
    else
        _deps.visualizer.ShowRectangularArea(bounds);
}

void BossAreaSystem::HideMarkers() {
    _deps.visualizer.HideAreaPreview();
    _deps.visualizer.HideBossSpawnIndicator();
}

void BossAreaSystem::ClearArena() {
    // If the walls never went up, the preview and the spawn marker are still showing and must be
    // taken down here; otherwise AdvanceEntrance has already hidden them.
    if (!std::exchange(_bossAreaActive, false)) HideMarkers();
    _deps.area.DeactivateRuntimeArea();
    _deps.visualizer.HideArea();
}

} // namespace vg
