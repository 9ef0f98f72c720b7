#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/targets/TargetGrid.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"

namespace vg {

class Random;

/// Finds enemies that can be fought: alive, and done with appearing. It takes their places once an update, at the first
/// question; one that has died since is left out.
class EnemyFinder final {
public:
    struct Deps {
        World& world;
    };
    /// Whether an enemy that is still appearing is found too.
    enum class Appearing { Left, Found };
    explicit EnemyFinder(Deps deps, Appearing appearing = Appearing::Left)
        : _world(deps.world),
          _enemies{_world, With<EnemyTagComponent>,
                   appearing == Appearing::Found ? Without<IsDeadTagComponent>
                                                 : Without<IsSpawningTag, IsDeadTagComponent>} {}

    [[nodiscard]] bool AnyAlive() const { return !_enemies.IsEmpty(); }
    [[nodiscard]] bool Contains(Entity entity) const { return _enemies.Contains(entity); }

    /// The nearest one that `accept(entity)` lets through, or null. Don't keep the result beyond the update.
    [[nodiscard]] const Target* Nearest(Vec2 point, auto accept, float maxDistance = TargetGrid::NoLimit) {
        return Grid().Nearest(point, maxDistance, [&](Entity enemy) { return Contains(enemy) && accept(enemy); });
    }
    [[nodiscard]] const Target* Nearest(Vec2 point) {
        return Nearest(point, [](Entity) { return true; });
    }

    /// Calls `visit(target)` for each one no further away than `radius`.
    void ForEachWithin(Vec2 center, float radius, auto visit) {
        Grid().ForEachWithin(center, radius, [&](const Target& target) {
            if (Contains(target.entity)) visit(target);
        });
    }

    /// Fills `grid` with those that `keep(entity)` lets through, for many searches among a few: each finds them in
    /// the order that this finder would. One that dies meanwhile stays in it. `keep` is asked first, as it is there
    /// to leave out most, and should be cheap.
    void Select(TargetGrid& grid, auto keep) {
        grid.Select(Grid(), [&](const Target& target) { return keep(target.entity) && Contains(target.entity); });
    }

    /// Any one, and one inside `preferred` if there is such a one. The null entity when none is alive.
    [[nodiscard]] Entity PickRandom(Random& random, const Rect& preferred) const;

private:
    const TargetGrid& Grid();

    World& _world;
    Filter<MovementComponent> _enemies;
    std::vector<Target> _targets;
    TargetGrid _grid;
    int _gridFrame = -1;
};

} // namespace vg
