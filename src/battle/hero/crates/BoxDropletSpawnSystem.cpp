#include "battle/hero/crates/BoxDropletSpawnSystem.h"

#include "base/math/Math.h"
#include "base/math/Random.h"
#include "battle/context/IPlayableAreaService.h"
#include "combat/components/Damage.h"
#include "combat/views/IViewSpawner.h"
#include "config/tuning/GameplayConfig.h"

#include <algorithm>

namespace vg {

// What a crate holds is drawn as it is scattered, and each kind may first turn up late in a fight.
void BoxDropletSpawnSystem::OnAwake() {
    _world.ReserveComponents<DropCoinComponent, DropMeatComponent, DropBombComponent, DropMagnetComponent>();
}

void BoxDropletSpawnSystem::OnUpdate(float) {
    if (_deps.area.GetLevelType() == LevelType::Box) return;

    _activeCount = _boxes.Count();
    for (const SpawnBoxDropletRequest& request : _world.Consume<SpawnBoxDropletRequest>())
        SpawnBoxDroplet(request.dropletType, request.position);

    const MovementComponent* hero = _hero.Single();
    if (!hero) return;
    const Cell cell = CellAt(hero->worldPosition);
    if (!_heroCell) _visitedCells.reserve(ReachableCellCount());
    if (std::exchange(_heroCell, cell) != cell) CheckSurroundingCells(cell);
    CheckDespawnDistance(cell);
}

bool BoxDropletSpawnSystem::IsCorridor() const { return _deps.area.GetLevelType() == LevelType::Vertical; }

Vec2 BoxDropletSpawnSystem::CellSize() const {
    const float size = _deps.config.boxDropletGridCellSize;
    return {IsCorridor() ? _deps.area.GetLevelBounds().Width() : size, size};
}

BoxDropletSpawnSystem::Cell BoxDropletSpawnSystem::CellAt(Vec2 position) const {
    const Vec2 cells = position / CellSize();
    return {IsCorridor() ? 0 : RoundToInt(cells.x), RoundToInt(cells.y)};
}

BoxDropletSpawnSystem::Cell BoxDropletSpawnSystem::Reach() const { return IsCorridor() ? Cell{0, 2} : Cell{1, 1}; }

// The hero stays in the level, so these are the cells of the level and a ring of its neighbours around them.
std::size_t BoxDropletSpawnSystem::ReachableCellCount() const {
    const Rect level = _deps.area.GetLevelBounds();
    const Cell low = CellAt(level.min);
    const Cell high = CellAt(level.max);
    const Cell reach = Reach();
    return static_cast<std::size_t>(high.x - low.x + 1 + 2 * reach.x) *
           static_cast<std::size_t>(high.y - low.y + 1 + 2 * reach.y);
}

bool BoxDropletSpawnSystem::Visit(Cell cell) {
    const auto place = std::ranges::lower_bound(_visitedCells, cell);
    if (place != _visitedCells.end() && *place == cell) return false;
    _visitedCells.insert(place, cell);
    return true;
}

void BoxDropletSpawnSystem::CheckSurroundingCells(Cell center) {
    const Cell reach = Reach();
    for (int dx = -reach.x; dx <= reach.x; ++dx) {
        for (int dy = -reach.y; dy <= reach.y; ++dy) {
            const Cell cell{center.x + dx, center.y + dy};
            if (cell == center || !Visit(cell)) continue;
            if (_deps.random.Chance(_deps.config.boxDropletSpawnChance)) SpawnBoxDropletInCell(cell);
        }
    }
}

void BoxDropletSpawnSystem::SpawnBoxDropletInCell(Cell cell) {
    const Vec2 center = CellSize() * Vec2(cell.x, cell.y);
    const Vec2 half = CellSize() * (0.5f - _deps.config.boxDropletCellMargin);
    SpawnBoxDroplet("basic", center + Vec2{_deps.random.Range(-half.x, half.x), _deps.random.Range(-half.y, half.y)});
}

void BoxDropletSpawnSystem::SpawnBoxDroplet(const std::string& type, Vec2 position) {
    if (_activeCount >= MaxActiveCount) return;
    position = _deps.area.ClampPosition(position);
    const Entity box = _deps.views.SpawnEntity(_viewId.assign("box_droplet_").append(type), position);
    if (!box) return;

    ++_activeCount;
    const Cell cell = CellAt(position);
    _world.Set(box, BoxDropletTagComponent{type});
    _world.Set(box, BoxDropletGridComponent{cell.x, cell.y, position});
    _world.Set(box, MovementComponent{position});
    _world.Set(box, HealthComponent{1});
    ConfigureDropComponents(box);
}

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

void BoxDropletSpawnSystem::CheckDespawnDistance(Cell heroCell) {
    for (auto [box, place] : _boxes) {
        const int distance = std::max(std::abs(place.gridX - heroCell.x), std::abs(place.gridY - heroCell.y));
        if (distance > _deps.config.boxDropletDespawnCellDistance) _world.Add<IsDestroyedComponent>(box);
    }
}

} // namespace vg
