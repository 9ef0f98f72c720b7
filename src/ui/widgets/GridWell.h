#pragma once

#include <cstddef>

namespace vg {

class Node;

/// Fits a well that holds a grid to the rows its cells fill, so that a few cells don't sit in a mostly empty well;
/// beyond the well's own height or `max-height` the grid scrolls. The well's prefab gives `data-row-height` (a cell
/// and a gap) and `data-base-height` (what the well adds around its rows); the grid gives its `columns`.
void FitWellToRows(Node& well, const Node& grid, std::size_t cells, std::size_t minRows = 1);

} // namespace vg
