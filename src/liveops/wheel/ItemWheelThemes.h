#pragma once

#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "liveops/events/EventThemes.h"
#include "liveops/wheel/ItemWheelFeatureConfig.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// How the prize wheel and its popups dress for one theme of the configuration. Sprites are names of the atlas; a
/// sprite left empty changes nothing.
struct ItemWheelTheme {
    std::string themeKey = "rune";
    std::string ribbon = "purple"; ///< The skin of the popups' ribbons.
    std::string chipCurrencyIcon;
    std::string questHeader;
    std::string introHeader;
    std::string buyChipHeaderIcon;
    std::string wheelFrame;
    std::string wheelFrameRim;
    std::string wheelCenter;
    std::string wheelPointer;
    std::string glowColor = "#ffd23f";
    std::string chestIconClaimable;
    std::string chestIconClaimed;
    std::string starIcon;
    std::string badgeIcon;
};
BOOST_DESCRIBE_STRUCT(ItemWheelTheme, (),
                      (themeKey, ribbon, chipCurrencyIcon, questHeader, introHeader, buyChipHeaderIcon, wheelFrame,
                       wheelFrameRim, wheelCenter, wheelPointer, glowColor, chestIconClaimable, chestIconClaimed,
                       starIcon, badgeIcon))

/// The wheel's themes, a designer asset. Every screen of the wheel finds its theme here.
struct ItemWheelThemeRegistry {
    std::vector<ItemWheelTheme> themes;
    ItemWheelTheme defaultTheme;

    /// The theme of exactly that key, or the default one, with a warning.
    const ItemWheelTheme& Get(std::string_view themeKey) const {
        return FindEventTheme(themes, defaultTheme, themeKey, "ItemWheelThemeRegistry");
    }
};
BOOST_DESCRIBE_STRUCT(ItemWheelThemeRegistry, (), (themes, defaultTheme))

namespace LocKeys {
/// The key of a text of the wheel's theme: "ItemWheel/<theme>/<field>".
inline std::string ItemWheelText(std::string_view theme, std::string_view field) {
    return Path({"ItemWheel", theme, field});
}
} // namespace LocKeys

/// A text of the wheel's theme, such as "IntroTitle"; the record's own text when the theme has none. An empty theme
/// key names no theme, so the record's text shows.
inline std::string ItemWheelThemeText(std::string_view theme, std::string_view field, std::string_view fallback) {
    const std::string key = LocKeys::ItemWheelText(theme, field);
    return Loc::Has(key) ? Loc::Get(key) : std::string(fallback);
}

} // namespace vg
