/*
 * Finds a badge's sprite by key, falling back to the first entry.
 */
#include "config/visuals/LimitedTimeOfferBadgeSpriteRegistrySo.h"

#include "base/log/GameLogger.h"

namespace vg {

std::string_view LimitedTimeOfferBadgeSpriteRegistrySo::Get(std::string_view key) const {
    // This must come first, since front() below is undefined on an empty vector.
    if (entries.empty()) return {};
    // A blank key takes the default silently; only an unmatched one is logged.
    if (key.empty()) return entries.front().sprite;
    if (const LimitedTimeOfferBadgeSprite* entry = FindRow(entries, &LimitedTimeOfferBadgeSprite::key, key))
        return entry->sprite;
    GameLogger::LogWarning("LTO", "[LTO] sprite key '{0}' not found in badge registry, falling back to entries[0]",
                           key);
    return entries.front().sprite;
}

} // namespace vg
