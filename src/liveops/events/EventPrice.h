#pragma once

#include <cstdint>
#include <optional>

namespace vg {

/// What so many units cost, or nothing for a quantity below 1 or a negative price; a price of 0 makes them free. Both
/// come from remote settings: a product of 32 bits could wrap, and a negative one would pay the player.
inline std::optional<std::int64_t> EventPriceTotal(int quantity, int unitPrice) {
    if (quantity < 1 || unitPrice < 0) return std::nullopt;
    return static_cast<std::int64_t>(quantity) * unitPrice;
}

} // namespace vg
