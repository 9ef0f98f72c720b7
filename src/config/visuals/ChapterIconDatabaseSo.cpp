/*
 * Looks up chapter pictures by id, with one shared search behind the three single lookups. A
 * composite id is split into its enemy and backdrop, and both have to be found.
 */
#include "config/visuals/ChapterIconDatabaseSo.h"

namespace vg {

namespace {

template <class Entry>
std::optional<std::string_view> TryFind(const std::vector<Entry>& entries, std::string Entry::* key,
                                        SpriteName Entry::* sprite, std::string_view id) {
    // An empty id counts as unknown without a search, so a row with a blank id can't match it.
    const Entry* entry = id.empty() ? nullptr : FindRow(entries, key, id);
    if (!entry) return std::nullopt;
    return entry->*sprite;
}

} // namespace

std::optional<std::string_view> ChapterDatabaseSo::TryGetSpriteById(std::string_view id) const {
    return TryFind(chapterIcons, &ChapterIcons::chapterIconId, &ChapterIcons::chapterIcon, id);
}

std::optional<std::string_view> ChapterIconDatabaseSo::TryGetEnemyIcon(std::string_view id) const {
    return TryFind(enemyIcons, &NamedSprite::id, &NamedSprite::sprite, id);
}

std::optional<std::string_view> ChapterIconDatabaseSo::TryGetChapterIconBg(std::string_view id) const {
    return TryFind(chapterIconBgs, &NamedSprite::id, &NamedSprite::sprite, id);
}

std::optional<ChapterIcon> ChapterIconDatabaseSo::TryResolveIcon(std::string_view compositeId) const {
    // The first separator cuts the id, so "bat|cave|2" looks for the enemy "bat" and the backdrop
    // "cave|2". An id such as "bat|" fails on its empty half.
    const std::size_t cut = compositeId.find(Separator);
    if (cut == std::string_view::npos) return std::nullopt;
    const auto enemy = TryGetEnemyIcon(compositeId.substr(0, cut));
    const auto background = TryGetChapterIconBg(compositeId.substr(cut + 1));
    if (!enemy || !background) return std::nullopt;
    return ChapterIcon{*enemy, *background};
}

} // namespace vg
