#pragma once

#include "base/math/Color.h"
#include "config/tables/FindRow.h"
#include "config/visuals/RarityVisuals.h"
#include "config/visuals/SpriteName.h"
#include "core/enums/RuneEnums.h"

#include <boost/describe/class.hpp>

namespace vg {

using RuneRaritySprite = RarityBackground<RuneRarity>;
using RuneBaseRaritySprite = RarityBackground<RuneBaseRarity>;
using RuneAbilityRarityIcon = AbilityRarityIcon<RuneRarity>;
using RuneRarityTextColor = RarityTextColor<RuneRarity>;

/// The symbol of one family of runes.
struct RuneCategoryVisual {
    RuneCategory category = RuneCategory::None;
    SpriteName symbol; ///< For the badge of a card, and for an empty slot.
};
BOOST_DESCRIBE_STRUCT(RuneCategoryVisual, (), (category, symbol))

/// The drawing of one rune.
struct RuneIconVisual {
    std::string runeId;
    SpriteName icon;
};
BOOST_DESCRIBE_STRUCT(RuneIconVisual, (), (runeId, icon))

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
    SpriteName icon;
};
BOOST_DESCRIBE_STRUCT(RuneCategoryCase, (), (category, rarity, icon))

/// The icon of a choice chest of runes of one rarity.
struct RuneChoiceChestIcon {
    RuneRarity rarity = RuneRarity::None;
    SpriteName icon;
};
BOOST_DESCRIBE_STRUCT(RuneChoiceChestIcon, (), (rarity, icon))

/// The pictures of runes. What else goes by rarity is in `RarityPalette`.
struct RuneVisualConfig {
    std::vector<RuneCategoryVisual> categories;
    std::vector<RuneIconVisual> runeIcons;
    SpriteName fallbackRuneIcon; ///< For a rune that has no drawing of its own.
    SpriteName pTierIcon;
    std::vector<RuneRarityFrame> runeRarityFrames;
    std::vector<RuneCategoryCase> runeCategoryCaseIcons;
    SpriteName runeAnyCaseIcon; ///< The case of a rune drawn from any family.
    std::vector<RuneRarityTextColor> runeRarityTextColors;
    std::vector<RuneRaritySprite> runeRarityBackgrounds;
    std::vector<RuneRaritySprite> runeChestBackgrounds;
    std::vector<RuneBaseRaritySprite> runeItemDetailHeaderBackgrounds;
    std::vector<RuneBaseRaritySprite> runeItemLevelIndicatorBackgrounds;
    std::vector<RuneAbilityRarityIcon> runeAbilityRarityIcons;
    std::vector<RuneChoiceChestIcon> runeChoiceChestIcons;
    std::vector<RuneChoiceChestIcon> primalRuneChoiceChestIcons;

    /// Exact ids only; the common drawing for any other.
    std::string_view GetRuneIcon(std::string_view runeId) const {
        const RuneIconVisual* row = FindRow(runeIcons, &RuneIconVisual::runeId, runeId);
        return row ? std::string_view(row->icon) : std::string_view(fallbackRuneIcon);
    }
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
        for (const RuneCategoryCase& row : runeCategoryCaseIcons)
            if (row.category == category && row.rarity == rarity) return row.icon;
        return {};
    }
    /// Opaque white where the rarity has no colour of its own.
    Color GetRarityTextColor(RuneRarity rarity) const {
        for (const RuneRarityTextColor& row : runeRarityTextColors)
            if (row.rarity == rarity) return row.color;
        return Colors::White;
    }
    // Each of these gives no picture where its list has no record for the key.
    std::string_view GetRarityBackground(RuneRarity rarity) const { return OfRarity(runeRarityBackgrounds, rarity); }
    std::string_view GetChestBackground(RuneRarity rarity) const { return OfRarity(runeChestBackgrounds, rarity); }
    std::string_view GetItemDetailHeaderBackground(RuneBaseRarity rarity) const {
        return OfBase(runeItemDetailHeaderBackgrounds, rarity);
    }
    /// Behind the plus level.
    std::string_view GetItemLevelIndicatorBackground(RuneBaseRarity rarity) const {
        return OfBase(runeItemLevelIndicatorBackgrounds, rarity);
    }
    std::string_view GetAbilityRarityIcon(RuneRarity rarity, bool isUnlocked) const {
        return SpriteOf(FindRow(runeAbilityRarityIcons, &RuneAbilityRarityIcon::rarity, rarity),
                        isUnlocked ? &RuneAbilityRarityIcon::unlockedIcon : &RuneAbilityRarityIcon::lockedIcon);
    }
    std::string_view GetRuneChoiceChestIcon(RuneRarity rarity) const {
        return SpriteOf(FindRow(runeChoiceChestIcons, &RuneChoiceChestIcon::rarity, rarity),
                        &RuneChoiceChestIcon::icon);
    }
    std::string_view GetPrimalRuneChoiceChestIcon(RuneRarity rarity) const {
        return SpriteOf(FindRow(primalRuneChoiceChestIcons, &RuneChoiceChestIcon::rarity, rarity),
                        &RuneChoiceChestIcon::icon);
    }
    std::string_view AnyCaseIcon() const { return runeAnyCaseIcon; }
    std::string_view PTierIcon() const { return pTierIcon; }

private:
    static std::string_view OfRarity(const std::vector<RuneRaritySprite>& sprites, RuneRarity rarity) {
        return SpriteOf(FindRow(sprites, &RuneRaritySprite::rarity, rarity), &RuneRaritySprite::background);
    }
    static std::string_view OfBase(const std::vector<RuneBaseRaritySprite>& sprites, RuneBaseRarity rarity) {
        return SpriteOf(FindRow(sprites, &RuneBaseRaritySprite::rarity, rarity), &RuneBaseRaritySprite::background);
    }
};
BOOST_DESCRIBE_STRUCT(RuneVisualConfig, (),
                      (categories, runeIcons, fallbackRuneIcon, pTierIcon, runeRarityFrames, runeCategoryCaseIcons,
                       runeAnyCaseIcon, runeRarityTextColors, runeRarityBackgrounds, runeChestBackgrounds,
                       runeItemDetailHeaderBackgrounds, runeItemLevelIndicatorBackgrounds, runeAbilityRarityIcons,
                       runeChoiceChestIcons, primalRuneChoiceChestIcons))

} // namespace vg
