#pragma once

#include "core/enums/RuneEnums.h"

#include <string_view>

namespace vg::RuneRarityColorUtil {

/// The colour of a rarity's name in rich text, as six hexadecimal digits.
constexpr std::string_view GetHex(RuneRarity rarity) {
    using enum RuneRarity;
    switch (rarity) {
    case Normal: return "BCC0CE";
    case Good: return "ACEB0C";
    case Rare: return "02BDFF";
    case Epic:
    case EpicPlus1:
    case EpicPlus2: return "EB34FF";
    case Legendary:
    case LegendaryPlus1:
    case LegendaryPlus2:
    case LegendaryPlus3: return "FFAA00";
    case Mythic: return "FF4040";
    default: return "FFFFFF";
    }
}

} // namespace vg::RuneRarityColorUtil
