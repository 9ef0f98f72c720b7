/*
 * Goes through the configured keys in order and has each uncached popup made by the function that
 * the popup table holds for its key.
 */
#include "menu/start/PopupPreloader.h"

#include "base/log/GameLogger.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {

void PopupPreloader::PreloadPopups() {
    if (!_popupLoader) return;
    const std::vector<std::string>& keys = _deps.list.popupKeys;
    GameLogger::Log("POPUP", "Starting popup preload: {0} popups", keys.size());
    for (const std::string& key : keys) {
        // Repeats end here too: once a key's first load has put it in the cache, its second entry
        // is skipped.
        if (key.empty() || _popupLoader->IsCached(key)) continue;
        PreloadByKey(key);
    }
    GameLogger::Log("POPUP", "Popup preload complete");
}

void PopupPreloader::PreloadByKey(PopupKey key) {
    const std::span<const PopupPreloadEntry> table = PopupPreloadTable();
    const auto entry = std::ranges::find(table, key, &PopupPreloadEntry::key);
    if (entry == table.end()) {
        GameLogger::LogError("POPUP", "Unknown popup key: {0}", key);
        return;
    }
    if (_popupLoader) entry->load(*_popupLoader, key);
}

} // namespace vg
