#include "battle/context/EnemyFinder.h"

#include "base/math/Random.h"

namespace vg {

Entity EnemyFinder::PickRandom(Random& random, const Rect& preferred) const {
    int preferredCount = 0;
    for (auto [enemy, movement] : _enemies) preferredCount += preferred.Contains(movement.worldPosition);

    int toSkip = random.Range(0, preferredCount > 0 ? preferredCount : _enemies.Count());
    for (auto [enemy, movement] : _enemies)
        if ((preferredCount == 0 || preferred.Contains(movement.worldPosition)) && toSkip-- == 0) return enemy;
    return {};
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
