#pragma once

#include "base/math/Color.h"
#include "config/tables/FindRow.h"
#include "config/visuals/SpriteName.h"
#include "core/enums/RuneEnums.h"

#include <boost/describe/class.hpp>

namespace vg {

/// The symbol of one family of runes.
struct RuneCategoryVisual {
    RuneCategory category = RuneCategory::None;
    SpriteName symbol; ///< For the badge of a card, and for an empty slot.
};
BOOST_DESCRIBE_STRUCT(RuneCategoryVisual, (), (category, symbol))

/// The frame that a rune of one family and rarity sits in.
struct RuneRarityFrame {
    RuneCategory category = RuneCategory::None;
    RuneRarity rarity = RuneRarity::None;
    SpriteName frame;
};
BOOST_DESCRIBE_STRUCT(RuneRarityFrame, (), (category, rarity, frame))

/// The case that a drawn rune of one family and rarity comes in.
struct RuneCategoryCase {
    RuneCategory category = RuneCategory::None;
    RuneRarity rarity = RuneRarity::None;
    SpriteName caseIcon;
};
BOOST_DESCRIBE_STRUCT(RuneCategoryCase, (), (category, rarity, caseIcon))

/// The colour that a rarity's name is written in.
struct RuneRarityTextColor {
    RuneRarity rarity = RuneRarity::None;
    Color color;
};
BOOST_DESCRIBE_STRUCT(RuneRarityTextColor, (), (rarity, color))

/// The pictures of runes. What else goes by rarity is in `RarityPalette`.
struct RuneVisualConfig {
    std::vector<RuneCategoryVisual> categories;
    std::string runeFolder; ///< Holds one drawing for each rune id.
    SpriteName fallbackRuneIcon;
    SpriteName pTierIcon;
    std::vector<RuneRarityFrame> runeRarityFrames;
    std::vector<RuneCategoryCase> categoryCaseIcons;
    SpriteName runeAnyCaseIcon; ///< The case of a rune drawn from any family.
    std::vector<RuneRarityTextColor> runeRarityTextColors;

    SpriteName GetRuneIcon(std::string_view runeId) const { return runeFolder + std::string(runeId); }
    std::string_view GetCategoryIcon(RuneCategory category) const {
        return SpriteOf(FindRow(categories, &RuneCategoryVisual::category, category), &RuneCategoryVisual::symbol);
    }
    /// None where the family and rarity have no frame.
    std::string_view GetRarityFrame(RuneCategory category, RuneRarity rarity) const {
        for (const RuneRarityFrame& row : runeRarityFrames)
            if (row.category == category && row.rarity == rarity) return row.frame;
        return {};
    }
    /// None where the family and rarity have no case.
    std::string_view GetCategoryCaseIcon(RuneCategory category, RuneRarity rarity) const {
        for (const RuneCategoryCase& row : categoryCaseIcons)
            if (row.category == category && row.rarity == rarity) return row.caseIcon;
        return {};
    }
    /// Opaque white where the rarity has no colour of its own.
    Color GetRarityTextColor(RuneRarity rarity) const {
        for (const RuneRarityTextColor& row : runeRarityTextColors)
            if (row.rarity == rarity) return row.color;
        return Colors::White;
    }
};
BOOST_DESCRIBE_STRUCT(RuneVisualConfig, (),
                      (categories, runeFolder, fallbackRuneIcon, pTierIcon, runeRarityFrames, categoryCaseIcons,
                       runeAnyCaseIcon, runeRarityTextColors))

} // namespace vg
