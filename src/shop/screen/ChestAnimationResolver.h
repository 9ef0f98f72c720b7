#pragma once

#include "shop/chests/ChestService.h"

#include <string_view>

namespace vg {

struct SheetDatabase;

/// How a chest looks as it opens: the basic chest's, or the finer one of every other.
enum class ChestColorType { Rare = 0, Epic = 1 };

/// The three clips of one prize's opening: the chest at rest, bursting open, and open under its prize.
struct ChestAnimationNames {
    std::string_view ClosedIdle;
    std::string_view Opening;
    std::string_view OpenIdle;

    bool operator==(const ChestAnimationNames&) const = default;
};

/// Which clips a chest plays for a prize. A primal rune, any other rune and an S-tier piece each have their own; other
/// prizes take the chest's colour.
struct ChestAnimationResolver {
    /// The summary of several prizes.
    static constexpr std::string_view ItemReveal10x = "10x_ item_reveal 2";

    static ChestAnimationNames Resolve(const ChestOpenResult& result, ChestColorType chestColor,
                                       const SheetDatabase& tables);
};

} // namespace vg
