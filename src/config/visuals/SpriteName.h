#pragma once

#include "config/tables/FindRow.h"

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// A drawing in assets/art, such as "icons/coin". Empty stands for none.
using SpriteName = std::string;

/// One sprite of an entry that a lookup may not have found.
template <class Entry> [[nodiscard]] std::string_view SpriteOf(const Entry* entry, SpriteName Entry::* sprite) {
    return entry ? entry->*sprite : std::string_view{};
}

/// The entry of a list whose `field` is `key`, else its first; null only for an empty list.
template <class Entry, class Field, class Key>
[[nodiscard]] const Entry* FindRowOrFirst(const std::vector<Entry>& entries, Field Entry::* field, const Key& key) {
    const Entry* found = FindRow(entries, field, key);
    return found || entries.empty() ? found : &entries.front();
}

} // namespace vg
