#pragma once

#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "liveops/diceboard/ZadireduEventConfig.h"
#include "liveops/events/EventThemes.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The keys of the board's texts: a theme's own, "ZadireduTheme/<theme>/<field>", and a cell's title and description.
inline std::string ZadireduThemeText(std::string_view theme, std::string_view field) {
    return LocKeys::Path({"ZadireduTheme", theme, field});
}
inline std::string ZadireduCellTitle(std::string_view cellType) {
    return LocKeys::Path({"ZadireduCell", cellType, "Title"});
}
inline std::string ZadireduCellDescription(std::string_view cellType) {
    return LocKeys::Path({"ZadireduCell", cellType, "Description"});
}

/// How the dice board and its popups dress for one theme of the configuration, a designer asset. Sprites are names
/// of the atlas. The texts are the fallbacks of "ZadireduTheme/<key>/...".
struct ZadireduBoardThemeSo {
    std::string themeKey{ZadireduThemeKeys::Default};
    std::string popupHeader;
    std::string boardBehindBackground;
    std::string popupTitle;
    std::string milestoneRewardIcon;
    std::string boardBackground;
    std::string boardFrame;
    std::string diceBackground;
    std::string magicDiceBackground;
    std::string buyDiceBackground;
    std::string magicDiceHeader;
    std::string buyDiceRegularHeader;
    std::string buyDiceMagicHeader;
    std::string questHeader;
    std::string introBackground;
    std::string introEventName;
    std::string badgeSprite;
    std::string characterSprite;

    std::string PopupTitle() const { return Localized("PopupTitle", popupTitle); }
    std::string IntroEventName() const { return Localized("IntroEventName", introEventName); }

private:
    /// A text that the asset leaves empty stays empty, whatever the languages hold for its key.
    std::string Localized(std::string_view field, std::string_view fallback) const {
        if (fallback.empty()) return {};
        return Loc::Get(ZadireduThemeText(themeKey, field), fallback);
    }
};
BOOST_DESCRIBE_STRUCT(ZadireduBoardThemeSo, (),
                      (themeKey, popupHeader, boardBehindBackground, popupTitle, milestoneRewardIcon, boardBackground,
                       boardFrame, diceBackground, magicDiceBackground, buyDiceBackground, magicDiceHeader,
                       buyDiceRegularHeader, buyDiceMagicHeader, questHeader, introBackground, introEventName,
                       badgeSprite, characterSprite))

/// The dice board's themes, a designer asset.
struct ZadireduThemeRegistrySo {
    std::vector<ZadireduBoardThemeSo> themes;
    ZadireduBoardThemeSo defaultTheme;

    const ZadireduBoardThemeSo& Get(std::string_view themeKey) const {
        return FindEventTheme(themes, defaultTheme, themeKey, "ZadireduThemeRegistry");
    }
};
BOOST_DESCRIBE_STRUCT(ZadireduThemeRegistrySo, (), (themes, defaultTheme))

struct CellTypeSprite {
    std::string cellType;
    std::string sprite;
};
BOOST_DESCRIBE_STRUCT(CellTypeSprite, (), (cellType, sprite))

struct IconSizeEntry {
    std::string cellType;
    float size = 0.5f;
};
BOOST_DESCRIBE_STRUCT(IconSizeEntry, (), (cellType, size))

struct CellTypeInfo {
    std::string cellType;
    std::string title;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(CellTypeInfo, (), (cellType, title, description))

/// The looks of the board's cells, a designer asset: a cell's background by its type or its reward's rarity, the
/// icons of the special cells, how large icons and frames stand on a cell, and the words of the special cells, the
/// fallbacks of "ZadireduCell/<type>/...". Sizes are in cell widths; an icon size of 0 fits the icon to the cell.
struct ZadireduCellSpriteSo {
    std::vector<CellTypeSprite> backgroundSprites;
    std::string fallbackBackground = "diceboard/tile";
    std::vector<CellTypeSprite> cellTypeSprites;
    std::vector<IconSizeEntry> iconSizes;
    float defaultIconSize = 0.5f;
    float runeFrameScale = 0.5f;
    float caseFrameScale = 0.5f;
    float runeIconSize = 0.5f;
    float randomIconSize = 0.5f;
    float randomIconYOffset = 0;
    float equipmentIconSize = 0;
    float heroIconSize = 0;
    std::vector<CellTypeInfo> cellTypeInfos;

    const std::string& GetBackgroundSprite(std::string_view cellType) const {
        for (const CellTypeSprite& entry : backgroundSprites)
            if (entry.cellType == cellType) return entry.sprite;
        return fallbackBackground;
    }
    /// Empty for a type that shows no icon.
    std::string GetCellTypeSprite(std::string_view cellType) const {
        for (const CellTypeSprite& entry : cellTypeSprites)
            if (entry.cellType == cellType) return entry.sprite;
        return {};
    }
    float GetIconSize(std::string_view cellType) const {
        for (const IconSizeEntry& entry : iconSizes)
            if (entry.cellType == cellType) return entry.size;
        return defaultIconSize;
    }
    /// The words of a special cell in the player's language, the asset's own where the language has none. False,
    /// with both emptied, for a type that the asset tells nothing of, whatever the languages hold for its keys.
    bool TryGetCellTypeInfo(const std::string& cellType, std::string& title, std::string& description) const {
        title.clear();
        description.clear();
        const CellTypeInfo* info = Info(cellType);
        if (!info) return false;
        title = Loc::Get(ZadireduCellTitle(cellType), info->title);
        description = Loc::Get(ZadireduCellDescription(cellType), info->description);
        return true;
    }

private:
    const CellTypeInfo* Info(std::string_view cellType) const {
        for (const CellTypeInfo& info : cellTypeInfos)
            if (info.cellType == cellType) return &info;
        return nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(ZadireduCellSpriteSo, (),
                      (backgroundSprites, fallbackBackground, cellTypeSprites, iconSizes, defaultIconSize,
                       runeFrameScale, caseFrameScale, runeIconSize, randomIconSize, randomIconYOffset,
                       equipmentIconSize, heroIconSize, cellTypeInfos))

} // namespace vg
