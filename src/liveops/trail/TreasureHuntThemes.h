#pragma once

#include "config/remote/TreasureHuntEventConfig.h"

#include <array>
#include <string>
#include <string_view>

namespace vg {

/// What changes with a trail season's theme: its sprites live in a folder of their own, under the same names. Its
/// texts are "TreasureHuntTheme/<key>/...".
struct TreasureHuntTheme {
    std::string_view themeKey;
    std::string_view folder;

    /// A cell's look by its key, such as "StartTile", "Cell", "BerryRevealed" or a seed colour.
    std::string CellSprite(std::string_view key) const;
    /// The icon that a berry or a seed shows, or empty for a kind with none.
    std::string CellIcon(std::string_view key) const;
    std::string Sprite(std::string_view name) const { return std::string(folder) + "/" + std::string(name); }
};

/// The themes that a record may name; an unknown key gets the default one, with a warning.
class TreasureHuntThemes final {
public:
    static constexpr std::array<TreasureHuntTheme, 2> All = {{
        {TreasureHuntThemeKeys::Default, "trail/default"},
        {TreasureHuntThemeKeys::Underwater, "trail/underwater"},
    }};

    static const TreasureHuntTheme& Get(std::string_view key);
};

} // namespace vg
