#pragma once

#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

#include <cstdint>
#include <string>
#include <unordered_set>

namespace vg {

class IPlayableAreaService;
class IViewSpawner;
class Random;
struct GameplayConfig;

/// The cells that have had their one chance at a crate, and the hero's cell. One for the battle, on its own entity.
struct BoxDropletGridTrackerComponent {
    /// Keys of `BoxDropletSpawnSystem::PackGridCoordinate`.
    std::unordered_set<std::uint64_t> visitedCells;
    int currentPlayerGridX = 0;
    int currentPlayerGridY = 0;
    int lastCheckedGridX = -1;
    int lastCheckedGridY = -1;
    float spawnChance = 0;
    float cellSize = 0;
    float cellMargin = 0;
    int despawnDistance = 0;
};

/// How many crates lie on the field, and the cap. One for the battle, on its own entity.
struct BoxDropletActiveTrackerComponent {
    int activeCount = 0;
    int maxActiveCount = 0;
    float lastSpawnTime = 0; ///< Seconds since the last crate was laid.
    float spawnCooldown = 0;
};

/// Scatters crates ahead of the hero, and clears those it has left far behind. The ground is a grid, a single column
/// in a corridor, and each cell gets one chance at a crate as the hero first comes near. A walled level has none.
class BoxDropletSpawnSystem final : public System {
public:
    static constexpr int MaxActiveCount = 100;
    /// Room made at once for the cells that a battle is likely to see.
    static constexpr std::size_t VisitedCellsCapacity = 1000;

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

    /// One key per cell, negative coordinates included.
    static std::uint64_t PackGridCoordinate(int x, int y) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32U | static_cast<std::uint32_t>(y);
    }

private:
    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };

    [[nodiscard]] bool IsCorridor() const;
    [[nodiscard]] Cell HeroCell(Vec2 position, const BoxDropletGridTrackerComponent& grid) const;

    void InitializeTracker();
    void InitializeGridTracker();
    void CheckPlayerGridMovement(Vec2 heroPosition, BoxDropletGridTrackerComponent& grid);
    void CheckSurroundingCells(Cell center, BoxDropletGridTrackerComponent& grid);
    void SpawnBoxDropletInCell(Cell cell, const BoxDropletGridTrackerComponent& grid);
    void SpawnBoxDroplet(const std::string& type, Vec2 position);
    void ConfigureBoxDroplet(Entity box, const std::string& type, Vec2 position);
    void ConfigureDropComponents(Entity box);
    void UpdateActiveCount();
    void CheckDespawnDistance(Vec2 heroPosition, const BoxDropletGridTrackerComponent& grid);
    [[nodiscard]] bool IsFull() const;

    Deps _deps;
    Filter<BoxDropletActiveTrackerComponent> _activeTracker{_world};
    Filter<BoxDropletGridTrackerComponent> _gridTracker{_world};
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<BoxDropletGridComponent> _boxes{_world, With<BoxDropletTagComponent>, Without<IsDeadTagComponent>};

    // Set once, as the battle starts.
    bool _isSpawningDisabled = false;
    bool _isCorridor = false;
    float _gridCellSize = 0;   ///< A cell's width.
    float _gridCellHeight = 0; ///< A cell's height.
    std::string _viewId;       ///< Kept, so that naming a crate's view doesn't allocate each time.
};

} // namespace vg
