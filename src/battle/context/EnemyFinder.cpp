#include "battle/context/EnemyFinder.h"

#include "base/math/Random.h"

namespace vg {

// One pass, newest first, keeping two picks that are each fair among those seen so far: any one at all, and one
// inside `preferred`. Each enemy draws once, and once more when it stands inside.
Entity EnemyFinder::PickRandom(Random& random, const Rect& preferred) const {
    Entity any;
    Entity inside;
    int seen = 0;
    int seenInside = 0;
    for (auto [enemy, movement] : _enemies) {
        if (random.Range(0, ++seen) == 0) any = enemy;
        if (preferred.Contains(movement.worldPosition) && random.Range(0, ++seenInside) == 0) inside = enemy;
    }
    return inside ? inside : any;
}

const TargetGrid& EnemyFinder::Grid() {
    const bool hasNewcomers = _enemies.Count() > std::ssize(_targets);
    if (_gridFrame == _world.Frame() && !hasNewcomers) return _grid;

    _targets.clear();
    for (auto [enemy, movement] : _enemies) _targets.push_back({enemy, movement.worldPosition});
    _grid.Rebuild(_targets);
    _gridFrame = _world.Frame();
    return _grid;
}

} // namespace vg
