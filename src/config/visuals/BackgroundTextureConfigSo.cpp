/*
 * Turns a background id into the name of the picture for a battle's ground, a repeated tile for
 * open and vertical levels or a single sprite for a box. An id that isn't found is reported and
 * replaced by the layout's fallback, so a bad row doesn't stop the battle.
 */
#include "config/visuals/BackgroundTextureConfigSo.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"

namespace vg {

std::string_view BackgroundTextureConfigSo::GetTextureById(std::string_view id, LevelType levelType) const {
    if (id.empty()) {
        GameLogger::ReportToCrashReporter(
            fmt::format("[BackgroundTextureConfig] Empty texture ID for {0} level, using fallback",
                        EnumName(levelType)),
            "BACKGROUND");
        return GetFallbackTexture(levelType);
    }
    // A box has no tile, so a filled id gives an empty name without a report.
    if (levelType == LevelType::Box) return {};

    const auto& textures = levelType == LevelType::Vertical ? verticalLevelTextures : openLevelTextures;
    if (const auto* entry = FindRow(textures, &BackgroundTextureEntry::id, id)) return entry->texture;
    GameLogger::ReportToCrashReporter(
        fmt::format("[BackgroundTextureConfig] Texture ID '{0}' not found for {1} level, using fallback", id,
                    EnumName(levelType)),
        "BACKGROUND");
    return GetFallbackTexture(levelType);
}

std::string_view BackgroundTextureConfigSo::GetFallbackTexture(LevelType levelType) const {
    return levelType == LevelType::Vertical ? verticalFallbackTexture : openFallbackTexture;
}

std::string_view BackgroundTextureConfigSo::GetSpriteById(std::string_view id) const {
    // Unlike for a tile, an empty id isn't reported here and quietly means the fallback.
    if (id.empty()) return boxFallbackSprite;
    if (const auto* entry = FindRow(boxLevelSprites, &BackgroundSpriteEntry::id, id)) return entry->sprite;
    GameLogger::ReportToCrashReporter(
        fmt::format("[BackgroundTextureConfig] Sprite ID '{0}' not found for Box level, using fallback", id),
        "BACKGROUND");
    return boxFallbackSprite;
}

} // namespace vg
