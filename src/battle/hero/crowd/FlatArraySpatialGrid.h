#pragma once

#include "base/math/Math.h"
#include "base/math/Vec2.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace vg {

/// Remembers a few positions for each square of ground, so that looking at the neighbours costs the same in any crowd.
/// The grid repeats across the plane, and so covers a level of any size: a neighbour may really be a whole grid away,
/// which the caller's distance test will show.
class FlatArraySpatialGrid final {
public:
    static constexpr float CellSize = 2;
    static constexpr std::uint32_t GridSize = 64;
    static constexpr std::uint32_t MaxPerCell = 4;

    void Clear() {
        for (Cell* cell : _usedCells) *cell = {};
        _usedCells.clear();
    }

    /// A full cell takes no more.
    void Add(Vec2 position) {
        Cell& cell = _cells[GetCellIndex(Coordinate(position.x), Coordinate(position.y))];
        if (cell.count == 0) _usedCells.push_back(&cell);
        if (cell.count < MaxPerCell) cell.positions[cell.count++] = position;
    }

    /// Calls `visit(neighbor)` for each position in the nine cells around this one, which includes itself, and for
    /// each place that they have left, which lies infinitely far off: any test of a distance turns those away. So
    /// every cell takes the same turns, however many it holds.
    void ForEachNeighbor(Vec2 position, auto visit) const {
        const std::uint32_t left = Coordinate(position.x) - 1;
        const std::uint32_t bottom = Coordinate(position.y) - 1;
        for (std::uint32_t row = 0; row < 3; ++row) {
            for (std::uint32_t column = 0; column < 3; ++column) {
                const Cell& cell = _cells[GetCellIndex(left + column, bottom + row)];
                for (const Vec2& place : cell.positions) visit(place);
            }
        }
    }

private:
    static constexpr Vec2 FarOff{std::numeric_limits<float>::infinity()};

    struct Cell {
        std::uint32_t count = 0;
        std::array<Vec2, MaxPerCell> positions{FarOff, FarOff, FarOff, FarOff};
    };

    // Negative coordinates wrap around, which comes out right because the grid's size is a power of two.
    static std::uint32_t Coordinate(float value) { return static_cast<std::uint32_t>(FloorToInt(value / CellSize)); }
    static std::uint32_t GetCellIndex(std::uint32_t x, std::uint32_t y) {
        return y % GridSize * GridSize + x % GridSize;
    }

    std::vector<Cell> _cells = std::vector<Cell>(GridSize * GridSize);
    std::vector<Cell*> _usedCells;
};

} // namespace vg
