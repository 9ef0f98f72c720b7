#pragma once

#include <string>

namespace vg {

/// All that an item card draws of a thing, as sprite names. What is empty is left out.
struct ItemFace {
    std::string background = {};
    std::string icon = {};
    std::string frame = {};    ///< Around the icon: a rune's, by its family and rarity.
    std::string caseIcon = {}; ///< Under the icon: the case that a draw comes in.
    std::string symbol = {};   ///< Of the slot or the rune category.
    std::string badge = {};    ///< Behind the symbol.
    std::string tierIcon = {}; ///< The S or P mark.
    std::string tag = {};      ///< Behind the plus level.
    int plusLevel = 0;

    /// The one picture for a place that shows no more: the icon, or the case of a draw that has none.
    const std::string& Picture() const { return icon.empty() ? caseIcon : icon; }

    bool operator==(const ItemFace&) const = default;
};

} // namespace vg
