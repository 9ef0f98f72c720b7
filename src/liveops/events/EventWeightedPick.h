#pragma once

#include "core/util/SeededRandomService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace vg {

/// A weighted pick among the rows that `matches`, walked in their order; null, and no draw, when their weights add
/// up to nothing, or to more than one draw can reach. A row of weight 0 or less is never chosen. The order of draws is
/// part of a saved season, so it must stay.
template <class Row, class Matches>
const Row* PickWeighted(const std::vector<Row>& rows, Matches matches, SeededRandomService& rng) {
    const auto weightOf = [&](const Row& row) -> std::int64_t { return matches(row) ? std::max(row.weight, 0) : 0; };
    std::int64_t sum = 0;
    for (const Row& row : rows) sum += weightOf(row);
    if (sum <= 0 || sum > std::numeric_limits<int>::max()) return nullptr;
    const int roll = rng.Next(static_cast<int>(sum));
    std::int64_t running = 0;
    for (const Row& row : rows) {
        const std::int64_t weight = weightOf(row);
        running += weight;
        if (weight > 0 && roll < running) return &row;
    }
    return nullptr;
}

} // namespace vg
