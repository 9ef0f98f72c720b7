/*
 * Turns cell keys into sprite names through two fixed tables, and finds a theme by its key. Both
 * cell methods share Lookup, whose empty result means an unlisted key: a background then falls
 * back to the plain bush, while an icon is left out.
 */
#include "liveops/trail/TreasureHuntThemes.h"

#include "base/log/GameLogger.h"

#include <algorithm>
#include <utility>

namespace vg {
namespace {

/// Every cell key and the file that draws it; a key that isn't listed is drawn as a plain cell.
constexpr std::pair<std::string_view, std::string_view> CellFiles[] = {
    {"StartTile", "tile_start"},
    {"SoilTile", "tile_soil"},
    {"Cell", "tile_bush"},
    {"End", "tile_end"},
    {"BerryRevealed", "tile_berry"},
    {"CaveStartTile", "cave_start"},
    {"CaveSoilTile", "cave_soil"},
    {"Cell2", "cave_bush"},
    {"End2", "cave_end"},
    {"RedRevealed", "seed_red_tile"},
    {"BlueRevealed", "seed_blue_tile"},
    {"GreenRevealed", "seed_green_tile"},
    {"Red", "cave_bush"},
    {"Blue", "cave_bush"},
    {"Green", "cave_bush"},
};

// A hidden seed such as "Red" is in both tables: it is drawn as a cave bush and has the seed's
// icon. "RedRevealed" has a tile but no icon here.
constexpr std::pair<std::string_view, std::string_view> IconFiles[] = {
    {"Berry", "berry"},
    {"Red", "seed_red"},
    {"Blue", "seed_blue"},
    {"Green", "seed_green"},
};

// Takes the first entry whose key matches exactly, letter case included. An empty view stands for
// not found, so no entry may have an empty file name.
template <std::size_t N>
std::string_view Lookup(const std::pair<std::string_view, std::string_view> (&table)[N], std::string_view key) {
    const auto found = std::ranges::find(table, key, &std::pair<std::string_view, std::string_view>::first);
    return found == std::end(table) ? std::string_view() : found->second;
}

} // namespace

std::string TreasureHuntTheme::CellSprite(std::string_view key) const {
    const std::string_view file = Lookup(CellFiles, key);
    return Sprite(file.empty() ? "tile_bush" : file);
}

std::string TreasureHuntTheme::CellIcon(std::string_view key) const {
    const std::string_view file = Lookup(IconFiles, key);
    return file.empty() ? std::string() : Sprite(file);
}

// An unknown key logs a warning and gets the first theme, so All must never be empty and its order
// decides the default.
const TreasureHuntTheme& TreasureHuntThemes::Get(std::string_view key) {
    for (const TreasureHuntTheme& theme : All)
        if (theme.themeKey == key) return theme;
    GameLogger::LogWarning("CONFIG", "[TreasureHuntThemeRegistry] Theme key '{}' not found, using default", key);
    return All.front();
}

} // namespace vg
