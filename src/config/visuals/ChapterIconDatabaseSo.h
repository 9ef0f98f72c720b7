#pragma once

#include "config/visuals/SpriteName.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// One chapter's picture, by the id that the chapter's row names.
struct ChapterIcons {
    SpriteName chapterIcon;
    std::string chapterIconId;
};
BOOST_DESCRIBE_STRUCT(ChapterIcons, (), (chapterIcon, chapterIconId))

/// Chapter pictures that are a single drawing.
struct ChapterDatabaseSo {
    std::vector<ChapterIcons> chapterIcons;

    [[nodiscard]] std::optional<std::string_view> TryGetSpriteById(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(ChapterDatabaseSo, (), (chapterIcons))

struct NamedSprite {
    std::string id;
    SpriteName sprite;
};
BOOST_DESCRIBE_STRUCT(NamedSprite, (), (id, sprite))

using EnemyIconEntry = NamedSprite;
using ChapterIconBgEntry = NamedSprite;

struct ChapterIcon {
    std::string_view enemy;
    std::string_view background;
};

/// Chapter pictures that are an enemy on a backdrop, named "enemy|backdrop".
struct ChapterIconDatabaseSo {
    static constexpr char Separator = '|';

    std::vector<EnemyIconEntry> enemyIcons;
    std::vector<ChapterIconBgEntry> chapterIconBgs;

    [[nodiscard]] std::optional<std::string_view> TryGetEnemyIcon(std::string_view id) const;
    [[nodiscard]] std::optional<std::string_view> TryGetChapterIconBg(std::string_view id) const;
    /// None unless both halves are known.
    [[nodiscard]] std::optional<ChapterIcon> TryResolveIcon(std::string_view compositeId) const;
};
BOOST_DESCRIBE_STRUCT(ChapterIconDatabaseSo, (), (enemyIcons, chapterIconBgs))

} // namespace vg
