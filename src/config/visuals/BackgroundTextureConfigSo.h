#pragma once

#include "config/visuals/SpriteName.h"
#include "core/enums/LevelType.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The tile that an open or a vertical level's ground repeats, by its background id.
struct BackgroundTextureEntry {
    std::string id;
    SpriteName texture;
};
BOOST_DESCRIBE_STRUCT(BackgroundTextureEntry, (), (id, texture))

struct BackgroundSpriteEntry {
    std::string id;
    SpriteName sprite;
};
BOOST_DESCRIBE_STRUCT(BackgroundSpriteEntry, (), (id, sprite))

/// The ground of a battle by its background id. An unknown id is logged and gives the layout's fallback.
struct BackgroundTextureConfigSo {
    std::vector<BackgroundTextureEntry> openLevelTextures;
    SpriteName openFallbackTexture;
    std::vector<BackgroundTextureEntry> verticalLevelTextures;
    SpriteName verticalFallbackTexture;
    std::vector<BackgroundSpriteEntry> boxLevelSprites;
    SpriteName boxFallbackSprite;

    /// The tile of an open or a vertical level. A box has a sprite instead.
    [[nodiscard]] std::string_view GetTextureById(std::string_view id, LevelType levelType) const;
    [[nodiscard]] std::string_view GetFallbackTexture(LevelType levelType) const;
    [[nodiscard]] std::string_view GetSpriteById(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(BackgroundTextureConfigSo, (),
                      (openLevelTextures, openFallbackTexture, verticalLevelTextures, verticalFallbackTexture,
                       boxLevelSprites, boxFallbackSprite))

} // namespace vg
