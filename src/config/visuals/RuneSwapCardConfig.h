#pragma once

#include "config/tables/FindRow.h"
#include "config/visuals/SpriteName.h"
#include "core/enums/RuneEnums.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace vg {

/// The look of one rune card of the swap popup, by the rune's base rarity.
struct RuneSwapCardVisuals {
    RuneBaseRarity rarity = RuneBaseRarity::None;
    SpriteName cardBackground;
    SpriteName headerBackground; ///< Behind the rarity's name.
};
BOOST_DESCRIBE_STRUCT(RuneSwapCardVisuals, (), (rarity, cardBackground, headerBackground))

struct RuneSwapCardConfig {
    std::vector<RuneSwapCardVisuals> rarityVisuals;

    /// The first entry of that rarity, or none.
    [[nodiscard]] const RuneSwapCardVisuals* GetRarityVisuals(RuneBaseRarity rarity) const {
        return FindRow(rarityVisuals, &RuneSwapCardVisuals::rarity, rarity);
    }
};
BOOST_DESCRIBE_STRUCT(RuneSwapCardConfig, (), (rarityVisuals))

} // namespace vg
