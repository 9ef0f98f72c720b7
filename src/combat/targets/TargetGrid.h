#pragma once

#include "base/math/Rect.h"
#include "engine/ecs/Entity.h"

#include <limits>
#include <span>
#include <vector>

namespace vg {

/// Something to aim at, and where it stands.
struct Target {
    Entity entity;
    Vec2 position;
};

/// Sorts targets into square cells, so that a search looks at the neighbourhood and not at the whole crowd.
class TargetGrid final {
public:
    static constexpr float NoLimit = std::numeric_limits<float>::infinity();

    /// Replaces the contents. Of two equally near targets, a search prefers the one that comes first here.
    void Rebuild(std::span<const Target> targets);

    /// The nearest target that `accept(entity)` lets through, or null. It stays valid until the next rebuild.
    [[nodiscard]] const Target* Nearest(Vec2 point, float maxDistance, auto accept) const {
        const Slot* best = nullptr;
        float bestSqr = maxDistance * maxDistance;
        // The circle doubles until the best find lies inside it, for then nothing outside can be nearer.
        for (float reach = _cellSize;; reach *= 2) {
            ForEachSlotNear(point, reach, [&](const Slot& slot) {
                const float sqr = SqrDistance(point, slot.target.position);
                const bool isBetter = sqr < bestSqr || (sqr == bestSqr && (!best || slot.rank < best->rank));
                if (!isBetter || !accept(slot.target.entity)) return;
                best = &slot;
                bestSqr = sqr;
            });
            if (bestSqr <= reach * reach || CoversAll(point, reach)) return best ? &best->target : nullptr;
        }
    }

    /// Calls `visit(target)` for each one no further away than `radius`.
    void ForEachWithin(Vec2 center, float radius, auto visit) const {
        ForEachSlotNear(center, radius, [&](const Slot& slot) {
            if (SqrDistance(center, slot.target.position) <= radius * radius) visit(slot.target);
        });
    }

    /// Replaces the contents with those of `whole` that `keep(target)` lets through, in cells of the same size. Any
    /// search then finds them in the order that it finds them in `whole`, as if the others were not there.
    void Select(const TargetGrid& whole, auto keep) {
        _bounds = whole._bounds;
        _cellSize = whole._cellSize;
        _slots.clear();
        if (whole._slots.empty()) return;
        // As much room as the whole has, not just its count: a crowd that grows a little at a time would otherwise
        // make every selection that follows a new peak allocate.
        _slots.reserve(whole._slots.capacity());
        _cellStarts.assign(whole._cellStarts.size(), 0);
        for (std::size_t cell = 0; cell + 1 < whole._cellStarts.size(); ++cell) {
            for (std::size_t slot = whole._cellStarts[cell]; slot < whole._cellStarts[cell + 1]; ++slot)
                if (keep(whole._slots[slot].target)) _slots.push_back(whole._slots[slot]);
            _cellStarts[cell + 1] = _slots.size();
        }
    }

private:
    static constexpr int Side = 32;

    struct Slot {
        Target target;
        std::size_t rank = 0;
    };
    struct Cell {
        std::size_t column = 0;
        std::size_t row = 0;

        [[nodiscard]] std::size_t Index() const { return row * Side + column; }
    };

    void ForEachSlotNear(Vec2 center, float reach, auto visit) const {
        if (_slots.empty()) return;
        const Cell low = CellAt(center - reach);
        const Cell high = CellAt(center + reach);
        for (std::size_t row = low.row; row <= high.row; ++row) {
            const std::size_t end = _cellStarts[Cell{high.column, row}.Index() + 1];
            for (std::size_t slot = _cellStarts[Cell{low.column, row}.Index()]; slot < end; ++slot) visit(_slots[slot]);
        }
    }

    /// A point outside the grid belongs to the nearest cell.
    [[nodiscard]] Cell CellAt(Vec2 point) const;
    [[nodiscard]] bool CoversAll(Vec2 center, float reach) const;

    Rect _bounds;
    float _cellSize = 1;
    /// By cell, row after row, so a run of cells in one row is a run of slots.
    std::vector<Slot> _slots;
    std::vector<std::size_t> _cellStarts;
};

} // namespace vg
