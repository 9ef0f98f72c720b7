#pragma once

#include <array>
#include <string_view>

namespace vg {

/// What changes with a dice board season's theme. Its title and intro name are the texts "ZadireduTheme/<key>/...".
struct ZadireduTheme {
    std::string_view themeKey;
    std::string_view badgeSprite;
    std::string_view boardBackground;
};

/// The themes that a board's record may name; an unknown key gets the default one.
class ZadireduThemes final {
public:
    static constexpr std::array<ZadireduTheme, 2> All = {{
        {"default", "diceboard/badge", "diceboard/board"},
        {"island", "diceboard/badge_island", "diceboard/board_island"},
    }};

    static const ZadireduTheme& Get(std::string_view key) {
        for (const ZadireduTheme& theme : All)
            if (theme.themeKey == key) return theme;
        return All.front();
    }
};

} // namespace vg
