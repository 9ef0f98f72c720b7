#pragma once

#include "core/util/SeededRandomService.h"

#include <vector>

namespace vg {

/// A weighted pick among the rows that `matches`, walked in their order; null, and no draw, when their weights add
/// up to nothing. A row of weight 0 is never chosen. The order of draws is part of a saved season, so it must stay.
template <class Row, class Matches>
const Row* PickWeighted(const std::vector<Row>& rows, Matches matches, SeededRandomService& rng) {
    int sum = 0;
    for (const Row& row : rows)
        if (matches(row)) sum += row.weight;
    if (sum <= 0) return nullptr;
    const int roll = rng.Next(sum);
    int running = 0;
    for (const Row& row : rows) {
        if (!matches(row)) continue;
        running += row.weight;
        if (roll < running) return &row;
    }
    return nullptr;
}

} // namespace vg
