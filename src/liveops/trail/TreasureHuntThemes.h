#pragma once

#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "liveops/events/EventThemes.h"
#include "liveops/trail/TreasureHuntEventConfig.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct TreasureHuntCellTypeSprite {
    std::string cellType;
    std::string sprite;
};
BOOST_DESCRIBE_STRUCT(TreasureHuntCellTypeSprite, (), (cellType, sprite))

struct TreasureHuntIconSizeEntry {
    std::string cellType;
    float size = 0.5f;
};
BOOST_DESCRIBE_STRUCT(TreasureHuntIconSizeEntry, (), (cellType, size))

/// How the trail's cells look: a cell's background by its key ("StartTile", "Cell", "BerryRevealed", a seed colour
/// and so on), the icon that a berry or a seed shows, and how large it stands, in cell widths; a size of 0 fits the
/// icon to the cell.
struct TreasureHuntCellSprites {
    std::vector<TreasureHuntCellTypeSprite> backgroundSprites;
    std::string fallbackBackground;
    std::vector<TreasureHuntCellTypeSprite> cellTypeIcons;
    std::string buyMagicMoveHeaderIcon;
    std::vector<TreasureHuntIconSizeEntry> iconSizes;
    float defaultIconSize = 0.5f;

    const std::string& GetBackgroundSprite(std::string_view key) const {
        for (const TreasureHuntCellTypeSprite& entry : backgroundSprites)
            if (entry.cellType == key) return entry.sprite;
        return fallbackBackground;
    }
    /// Empty for a kind that shows no icon.
    std::string GetCellTypeIcon(std::string_view cellType) const {
        for (const TreasureHuntCellTypeSprite& entry : cellTypeIcons)
            if (entry.cellType == cellType) return entry.sprite;
        return {};
    }
    float GetIconSize(std::string_view key) const {
        for (const TreasureHuntIconSizeEntry& entry : iconSizes)
            if (entry.cellType == key) return entry.size;
        return defaultIconSize;
    }
    /// A theme that names no tile and no icon leaves its cells to the default theme's.
    bool IsSet() const { return !backgroundSprites.empty() || !fallbackBackground.empty() || !cellTypeIcons.empty(); }
};
BOOST_DESCRIBE_STRUCT(TreasureHuntCellSprites, (),
                      (backgroundSprites, fallbackBackground, cellTypeIcons, buyMagicMoveHeaderIcon, iconSizes,
                       defaultIconSize))

/// The key of a text of the trail's theme: "TreasureHunt/<theme>/<field>".
inline std::string TreasureHuntText(std::string_view theme, std::string_view field) {
    return LocKeys::Path({"TreasureHunt", theme, field});
}

/// The key of a text that a theme of the trail dresses its own way: "TreasureHuntTheme/<theme>/<field>".
inline std::string TreasureHuntThemeText(std::string_view theme, std::string_view field) {
    return LocKeys::Path({"TreasureHuntTheme", theme, field});
}

/// Words of the trail that every theme shares unless it tells them its own way: "TreasureHunt/<key>/<field>" where the
/// theme has it, else "TreasureHunt/<field>".
inline std::string TreasureHuntThemedText(std::string_view themeKey, std::string_view field) {
    return Loc::Get(TreasureHuntText(themeKey, field), Loc::Get(LocKeys::Path({"TreasureHunt", field})));
}

/// How one theme of the trail dresses its popups, its boards and its badge, a designer asset. Sprites are names of
/// the atlas. Each text is the fallback of "TreasureHuntTheme/<key>/<field>", and one left empty stays empty in every
/// language.
struct TreasureHuntBoardTheme {
    std::string themeKey{TreasureHuntThemeKeys::Default};
    std::string popupHeader;
    std::string headerBackground;
    std::string popupTitle;
    std::string boardBackground;
    std::string introBackground;
    std::string introEventName;
    std::string characterSprite;
    std::string forestCurrencyIcon;
    std::string forestCurrencyIconBackground;
    std::string bottomBarBackground;
    std::string bottomBarBackgroundHeader;
    std::string boardBehindBackground;
    std::string basketIcon;
    std::string buyButtonLabel;
    std::string caveHeader;
    std::string caveTitle;
    std::string caveCurrencyIcon;
    /// The empty look of each seed slot group of the cave, by the group's place; a group beyond it keeps its own.
    std::vector<std::string> caveEmptySlotSprites;
    std::string caveBottomBackground;
    std::string caveBottomBackgroundHeader;
    std::string caveBoardBehindBackground;
    std::string caveHeaderBackground;
    std::string caveRewardBehindBackground;
    std::string collectibleTooltipTitle;
    std::string questPopupHeader;
    std::string questPopupTitle;
    std::string buyTitle;
    std::string buySubtitle;
    /// Heads the purchase of shears; without one, the shears' own icon does.
    std::string buyHeaderIcon;
    TreasureHuntCellSprites cellSprites;
    std::string caveTransitionText;
    std::string berryTooltipTitle;
    std::string berryTooltipText;
    std::string exchangePopupHeader;
    std::string exchangeQuantityPopupHeader;
    std::string badgeSprite;

    std::string PopupTitle() const { return Localized("PopupTitle", popupTitle); }
    std::string IntroEventName() const { return Localized("IntroEventName", introEventName); }
    std::string BuyButtonLabel() const { return Localized("BuyButtonLabel", buyButtonLabel); }
    std::string CaveTitle() const { return Localized("CaveTitle", caveTitle); }
    std::string CollectibleTooltipTitle() const {
        return Localized("CollectibleTooltipTitle", collectibleTooltipTitle);
    }
    std::string QuestPopupTitle() const { return Localized("QuestPopupTitle", questPopupTitle); }
    std::string BuyTitle() const { return Localized("BuyTitle", buyTitle); }
    std::string BuySubtitle() const { return Localized("BuySubtitle", buySubtitle); }
    std::string CaveTransitionText() const { return Localized("CaveTransitionText", caveTransitionText); }
    std::string BerryTooltipTitle() const { return Localized("BerryTooltipTitle", berryTooltipTitle); }
    std::string BerryTooltipText() const { return Localized("BerryTooltipText", berryTooltipText); }

private:
    std::string Localized(std::string_view field, std::string_view text) const {
        if (text.empty()) return {};
        return Loc::Get(TreasureHuntThemeText(themeKey, field), text);
    }
};
BOOST_DESCRIBE_STRUCT(TreasureHuntBoardTheme, (),
                      (themeKey, popupHeader, headerBackground, popupTitle, boardBackground, introBackground,
                       introEventName, characterSprite, forestCurrencyIcon, forestCurrencyIconBackground,
                       bottomBarBackground, bottomBarBackgroundHeader, boardBehindBackground, basketIcon,
                       buyButtonLabel, caveHeader, caveTitle, caveCurrencyIcon, caveEmptySlotSprites,
                       caveBottomBackground, caveBottomBackgroundHeader, caveBoardBehindBackground,
                       caveHeaderBackground, caveRewardBehindBackground, collectibleTooltipTitle, questPopupHeader,
                       questPopupTitle, buyTitle, buySubtitle, buyHeaderIcon, cellSprites, caveTransitionText,
                       berryTooltipTitle, berryTooltipText, exchangePopupHeader, exchangeQuantityPopupHeader,
                       badgeSprite))

/// The trail's themes, a designer asset: the one that a trail record names by its `themeKey`, or the default one.
struct TreasureHuntThemeRegistry {
    std::vector<TreasureHuntBoardTheme> themes;
    TreasureHuntBoardTheme defaultTheme;

    /// The first theme of exactly that key; another key, letter case included, gets the default with a warning.
    const TreasureHuntBoardTheme& Get(std::string_view themeKey) const {
        return FindEventTheme(themes, defaultTheme, themeKey, "TreasureHuntThemeRegistry");
    }
    /// How a theme's cells look: its own, or the default theme's when it has none.
    const TreasureHuntCellSprites& CellSprites(const TreasureHuntBoardTheme& theme) const {
        return theme.cellSprites.IsSet() ? theme.cellSprites : defaultTheme.cellSprites;
    }
};
BOOST_DESCRIBE_STRUCT(TreasureHuntThemeRegistry, (), (themes, defaultTheme))

} // namespace vg
