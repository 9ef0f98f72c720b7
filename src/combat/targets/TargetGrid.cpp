#include "combat/targets/TargetGrid.h"

#include "base/math/Math.h"

#include <algorithm>
#include <numeric>

namespace vg {
namespace {

constexpr float SmallestCell = 2;

} // namespace

void TargetGrid::Rebuild(std::span<const Target> targets) {
    _slots.resize(targets.size());
    if (targets.empty()) return;

    _bounds = {targets.front().position, targets.front().position};
    for (const Target& target : targets) _bounds = _bounds.Including(target.position);
    _cellSize = std::max({SmallestCell, _bounds.Width() / Side, _bounds.Height() / Side});

    // A counting sort: the running sums are the cells' ends, and filling from the back turns them into their starts.
    _cellStarts.assign(Side * Side + 1, 0);
    for (const Target& target : targets) ++_cellStarts[CellAt(target.position).Index()];
    std::partial_sum(_cellStarts.begin(), _cellStarts.end(), _cellStarts.begin());
    for (std::size_t rank = targets.size(); rank-- > 0;)
        _slots[--_cellStarts[CellAt(targets[rank].position).Index()]] = {targets[rank], rank};
}

TargetGrid::Cell TargetGrid::CellAt(Vec2 point) const {
    const auto index = [this](float offset) {
        return static_cast<std::size_t>(Clamp(SaturatingCast(offset / _cellSize), 0, Side - 1));
    };
    return {index(point.x - _bounds.min.x), index(point.y - _bounds.min.y)};
}

bool TargetGrid::CoversAll(Vec2 center, float reach) const {
    // Asked the other way round, so that a point that is not a number ends the search too.
    const bool missesSome = center.x - reach > _bounds.min.x || center.x + reach < _bounds.max.x ||
                            center.y - reach > _bounds.min.y || center.y + reach < _bounds.max.y;
    return _slots.empty() || !missesSome;
}

} // namespace vg
