/*
 * Lays crates in the grid cells around the hero and marks distant ones as destroyed. OnAwake
 * settles the shape of the grid and makes two tracker entities, one for the visited cells and one
 * for the count. Each update serves the spawn requests, recounts the crates, offers new cells if
 * the hero has changed cell, and then clears by distance. Both ways of laying a crate meet in
 * SpawnBoxDroplet, which holds to the cap. Visited cells are never forgotten, so a cleared stretch
 * stays bare when the hero comes back.
 */
#include "battle/hero/crates/BoxDropletSpawnSystem.h"

#include "base/math/Math.h"
#include "base/math/Random.h"
#include "battle/context/IPlayableAreaService.h"
#include "combat/components/Damage.h"
#include "combat/views/IViewSpawner.h"
#include "config/tuning/GameplayConfig.h"

#include <cstdlib>

namespace vg {

void BoxDropletSpawnSystem::OnAwake() {
    // What a crate holds is drawn as it is scattered, and each kind may first turn up late in a fight.
    _world.ReserveComponents<DropCoinComponent, DropMeatComponent, DropBombComponent, DropMagnetComponent>();

    const LevelType levelType = _deps.area.GetLevelType();
    // No trackers are made for such a level, and OnUpdate stops at the flag before it looks for
    // them.
    if (levelType == LevelType::Box) {
        _isSpawningDisabled = true;
        return;
    }
    _isCorridor = levelType == LevelType::Vertical;
    const float cellSize = _deps.config.boxDropletGridCellSize;
    // A corridor's cell is as wide as the area, so only its height comes from the config. Both
    // sizes must be set before InitializeGridTracker, which copies the width.
    _gridCellSize = _isCorridor ? _deps.area.GetCurrentAreaBounds().Width() : cellSize;
    _gridCellHeight = cellSize;
    InitializeTracker();
    InitializeGridTracker();
}

void BoxDropletSpawnSystem::InitializeTracker() {
    if (_activeTracker.Single()) return;
    _world.CreateWith(BoxDropletActiveTrackerComponent{.maxActiveCount = MaxActiveCount});
}

void BoxDropletSpawnSystem::InitializeGridTracker() {
    if (_gridTracker.Single()) return;
    BoxDropletGridTrackerComponent grid{.spawnChance = _deps.config.boxDropletSpawnChance,
                                        .cellSize = _gridCellSize,
                                        .cellMargin = _deps.config.boxDropletCellMargin,
                                        .despawnDistance = _deps.config.boxDropletDespawnCellDistance};
    grid.visitedCells.reserve(VisitedCellsCapacity);
    // The hero doesn't start on top of a crate.
    grid.visitedCells.insert(PackGridCoordinate(0, 0));
    _world.CreateWith(std::move(grid));
}

void BoxDropletSpawnSystem::OnUpdate(float deltaTime) {
    if (_isSpawningDisabled) return;

    for (const SpawnBoxDropletRequest& request : _world.Consume<SpawnBoxDropletRequest>())
        SpawnBoxDroplet(request.dropletType, request.position);
    // Nothing here subtracts from the count when a crate goes, so this recount is what makes room
    // under the cap again.
    UpdateActiveCount();
    const MovementComponent* hero = _hero.Single();
    if (BoxDropletGridTrackerComponent* grid = _gridTracker.Single(); hero && grid) {
        CheckPlayerGridMovement(hero->worldPosition, *grid);
        CheckDespawnDistance(hero->worldPosition, *grid);
    }
    if (auto* tracker = _activeTracker.Single()) tracker->lastSpawnTime += deltaTime;
}

bool BoxDropletSpawnSystem::IsCorridor() const { return _isCorridor; }

// Cells are centred on multiples of their size, because the position is rounded rather than cut
// off: with a size of 10, an x of 14 falls in cell 1 and an x of 16 in cell 2.
BoxDropletSpawnSystem::Cell BoxDropletSpawnSystem::HeroCell(Vec2 position,
                                                            const BoxDropletGridTrackerComponent& grid) const {
    if (IsCorridor()) return {0, RoundToInt(position.y / _gridCellHeight)};
    return {RoundToInt(position.x / grid.cellSize), RoundToInt(position.y / grid.cellSize)};
}

void BoxDropletSpawnSystem::CheckPlayerGridMovement(Vec2 heroPosition, BoxDropletGridTrackerComponent& grid) {
    const Cell cell = HeroCell(heroPosition, grid);
    // The last checked cell starts as (-1, -1), so a hero who starts in (0, 0) has the cells
    // around it offered on the first update.
    if (cell == Cell{grid.lastCheckedGridX, grid.lastCheckedGridY}) return;
    grid.currentPlayerGridX = grid.lastCheckedGridX = cell.x;
    grid.currentPlayerGridY = grid.lastCheckedGridY = cell.y;
    CheckSurroundingCells(cell, grid);
}

void BoxDropletSpawnSystem::CheckSurroundingCells(Cell center, BoxDropletGridTrackerComponent& grid) {
    const auto offer = [&](Cell cell) {
        // Marked before the roll, whatever comes of it: each cell has one chance in a battle.
        if (!grid.visitedCells.insert(PackGridCoordinate(cell.x, cell.y)).second) return;
        // Runs only for a cell that was new to the set, so passing by again doesn't roll again.
        if (_deps.random.Range(0.f, 1.f) <= grid.spawnChance) SpawnBoxDropletInCell(cell, grid);
    };
    if (IsCorridor()) {
        // Looks two rows each way, so most offers repeat. Stepping from row 0 to row 1 offers -1,
        // 0, 2 and 3, and only 3 is new, as row 0 was marked at the start.
        for (const int dy : {-2, -1, 1, 2}) offer({0, center.y + dy});
        return;
    }
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) offer({center.x + dx, center.y + dy});
}

void BoxDropletSpawnSystem::SpawnBoxDropletInCell(Cell cell, const BoxDropletGridTrackerComponent& grid) {
    // The cell is marked by now, so a full field costs it its one chance.
    if (IsFull()) return;
    Vec2 half;
    Vec2 center;
    if (IsCorridor()) {
        // The margin is taken off both sides: a width of 10 and a margin of 0.1 give a half width
        // of 4, which leaves 1 free at each side. The open grid's formula below comes to the same.
        // A margin above 0.5 would turn the range round.
        const float inner = 1 - 2 * grid.cellMargin;
        half = {_gridCellSize * 0.5f * inner, _gridCellHeight * 0.5f * inner};
        center = {0, _gridCellHeight * static_cast<float>(cell.y)};
    } else {
        half = Vec2(grid.cellSize * (0.5f - grid.cellMargin));
        center = grid.cellSize * Vec2(static_cast<float>(cell.x), static_cast<float>(cell.y));
    }
    const float x = _deps.random.Range(-half.x, half.x);
    const float y = _deps.random.Range(-half.y, half.y);
    SpawnBoxDroplet("basic", _deps.area.ClampPosition(center + Vec2{x, y}));
}

bool BoxDropletSpawnSystem::IsFull() const {
    const auto* tracker = _activeTracker.Single();
    return tracker && tracker->activeCount >= tracker->maxActiveCount;
}

void BoxDropletSpawnSystem::SpawnBoxDroplet(const std::string& type, Vec2 position) {
    // Requests come straight here from OnUpdate, without the test in SpawnBoxDropletInCell.
    if (IsFull()) return;
    position = _deps.area.ClampPosition(position);
    const Entity box = _deps.views.SpawnEntity(_viewId.assign("box_droplet_").append(type), position);
    if (!box) return;
    ConfigureBoxDroplet(box, type, position);
    if (auto* tracker = _activeTracker.Single()) {
        // Counted at once, so that further crates in the same update are held to the cap before
        // the next recount.
        ++tracker->activeCount;
        tracker->lastSpawnTime = 0;
    }
}

void BoxDropletSpawnSystem::ConfigureBoxDroplet(Entity box, const std::string& type, Vec2 position) {
    _world.Set(box, BoxDropletTagComponent{type});
    _world.Set(box, HealthComponent{1});
    if (auto* initial = _world.Find<InitialHealthComponent>(box)) initial->maxHealth = 1;
    ConfigureDropComponents(box);
    // Filed under the cell of where it lies after the clamp, which may be a neighbour of the one it was meant for.
    const int gridX = IsCorridor() ? 0 : RoundToInt(position.x / _gridCellSize);
    // Rounded just as in HeroCell, since CheckDespawnDistance subtracts one from the other.
    const int gridY = RoundToInt(position.y / (IsCorridor() ? _gridCellHeight : _gridCellSize));
    _world.Set(box, BoxDropletGridComponent{gridX, gridY, position});
    _world.Set(box, MovementComponent{position});
}

// Lays the four weights end to end and sees where one roll lands, so they needn't add up to 1.
// Weights of 50, 30, 15 and 5 end at 50, 80, 95 and 100, and a roll of 85 gives a bomb.
void BoxDropletSpawnSystem::ConfigureDropComponents(Entity box) {
    const GameplayConfig& config = _deps.config;
    const float coinEnd = config.boxDropletCoinWeight;
    const float meatEnd = coinEnd + config.boxDropletMeatWeight;
    const float bombEnd = meatEnd + config.boxDropletBombWeight;
    const float roll = _deps.random.Range(0.f, bombEnd + config.boxDropletMagnetWeight);
    if (roll < coinEnd)
        _world.Set(box, DropCoinComponent{config.boxDropletCoinAmount});
    else if (roll < meatEnd)
        _world.Set(box, DropMeatComponent{config.meatHealPercentage});
    else if (roll < bombEnd)
        _world.Add<DropBombComponent>(box);
    else
        _world.Add<DropMagnetComponent>(box);
}

void BoxDropletSpawnSystem::UpdateActiveCount() {
    if (auto* tracker = _activeTracker.Single()) tracker->activeCount = static_cast<int>(_boxes.Count());
}

void BoxDropletSpawnSystem::CheckDespawnDistance(Vec2 heroPosition, const BoxDropletGridTrackerComponent& grid) {
    const Cell hero = HeroCell(heroPosition, grid);
    for (auto [box, place] : _boxes) {
        const int rows = std::abs(place.gridY - hero.y);
        // The larger of the two offsets counts, so diagonal steps cost no more than straight ones:
        // 3 columns and 2 rows away is a distance of 3. In a corridor the limit must be at least
        // 2, or crates laid two rows ahead would be cleared in the same update.
        const int distance = IsCorridor() ? rows : std::max(std::abs(place.gridX - hero.x), rows);
        // A marked crate can still match the filter, which leaves out only dead ones, so the mark
        // is tested before it is added.
        if (distance > grid.despawnDistance && !_world.Has<IsDestroyedComponent>(box))
            _world.Add<IsDestroyedComponent>(box);
    }
}

} // namespace vg
