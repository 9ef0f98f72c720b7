#pragma once

#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace vg {

class IPlayableAreaService;
class IViewSpawner;
class Random;
struct GameplayConfig;

/// Scatters crates ahead of the hero, and clears those it has left far behind. The ground is a grid, a single column
/// in a corridor, and each cell gets one chance at a crate as the hero first comes near. A walled level has none.
class BoxDropletSpawnSystem final : public System {
public:
    static constexpr int MaxActiveCount = 100;

    struct Deps {
        World& world;
        IViewSpawner& views;
        const IPlayableAreaService& area;
        const GameplayConfig& config;
        Random& random;
    };
    explicit BoxDropletSpawnSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    struct Cell {
        int x = 0;
        int y = 0;
        auto operator<=>(const Cell&) const = default;
    };

    [[nodiscard]] bool IsCorridor() const;
    [[nodiscard]] Vec2 CellSize() const;
    [[nodiscard]] Cell CellAt(Vec2 position) const;
    /// How far from the hero's cell the crates are scattered, in cells.
    [[nodiscard]] Cell Reach() const;
    [[nodiscard]] std::size_t ReachableCellCount() const;

    /// Whether the cell is seen for the first time.
    bool Visit(Cell cell);
    void CheckSurroundingCells(Cell center);
    void SpawnBoxDropletInCell(Cell cell);
    void SpawnBoxDroplet(const std::string& type, Vec2 position);
    void ConfigureDropComponents(Entity box);
    void CheckDespawnDistance(Cell heroCell);

    Deps _deps;
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<BoxDropletGridComponent> _boxes{_world, With<BoxDropletTagComponent>, Without<IsDeadTagComponent>};
    /// Sorted, and sized for every cell that can be met once the hero is first seen.
    std::vector<Cell> _visitedCells{Cell{}}; ///< The hero doesn't start on top of a crate.
    std::optional<Cell> _heroCell;
    int _activeCount = 0; ///< Unlike the filter, it includes those of this frame.
    std::string _viewId;  ///< Kept, so that naming a crate's view doesn't allocate each time.
};

} // namespace vg
