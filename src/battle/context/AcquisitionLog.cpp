/*
 * Keeps the run's gains in order, along with lists derived from them: the ids and the table rows,
 * apart for items and bargains. AddAcquiredEntry extends them all together, and whatever removes
 * or replaces entries ends in RebuildIds, which replays the remaining ones through it, so the
 * lists stay in step. Rows and skill types are held as pointers into the tables, which must
 * outlive the log and keep their rows in place.
 */
#include "battle/context/AcquisitionLog.h"

#include "config/tables/BargainRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"

#include <algorithm>
#include <utility>

namespace vg {

AcquisitionLog::AcquisitionLog(Deps deps) : _tables(deps.tables) {
    // Room for a run that gains every item and every bargain once, so that a pick in the fight doesn't grow the lists;
    // one that gains more still fits, by growing them.
    const std::size_t items = _tables.items.size() + 1;
    const std::size_t bargains = _tables.bargainConfigs.size();
    _entries.reserve(items + bargains);
    _itemIds.reserve(items);
    _itemRows.reserve(items);
    _bargainIds.reserve(bargains);
    _bargainRows.reserve(bargains);
    AddAcquiredEntry(std::string(DefaultItemId), AcquiredEntryType::Item);
    BuildItemTypesLookup();
}

void AcquisitionLog::BuildItemTypesLookup() {
    _itemTypesByItemId.reserve(_tables.items.size());
    for (const Item& item : _tables.items)
        if (!item.id.empty() && !item.type.empty()) _itemTypesByItemId[item.id] = &item.type;
}

// The id and its row are pushed as a pair, so the same index in both lists means the same gain.
// The string is moved only in the last step, because the lookup and the copy still read it.
void AcquisitionLog::AddAcquiredEntry(std::string id, AcquiredEntryType type) {
    if (type == AcquiredEntryType::Item) {
        _itemRows.push_back(&FindRowOrEmpty(_tables.items, &Item::id, id));
        _itemIds.push_back(id);
    } else {
        _bargainRows.push_back(&FindRowOrEmpty(_tables.bargainConfigs, &BargainConfig::id, id));
        _bargainIds.push_back(id);
    }
    _entries.push_back({std::move(id), type});
}

void AcquisitionLog::RemoveAcquiredItem(std::string_view id) {
    // Copied, because it may view one of the strings that are about to move.
    std::erase_if(_entries, [doomed = std::string(id)](const AcquiredEntry& entry) {
        return entry.Type == AcquiredEntryType::Item && entry.Id == doomed;
    });
    RebuildIds();
}

void AcquisitionLog::ClearAcquiredItems() {
    // The default item is an item entry like the others, so it goes too.
    std::erase_if(_entries, [](const AcquiredEntry& entry) { return entry.Type == AcquiredEntryType::Item; });
    RebuildIds();
}

void AcquisitionLog::RestoreAcquiredEntries(std::vector<AcquiredEntry> entries) {
    _entries = std::move(entries);
    RebuildIds();
}

bool AcquisitionLog::HasAcquiredItem(std::string_view id) const {
    return std::ranges::find(_itemIds, id) != _itemIds.end();
}

bool AcquisitionLog::HasAnythingToShow() const {
    // Compared by id alone, so a log that holds just the default item, or nothing, has nothing to
    // show.
    return std::ranges::any_of(_entries, [](const AcquiredEntry& entry) { return entry.Id != DefaultItemId; });
}

std::span<const std::string> AcquisitionLog::GetItemTypes(std::string_view itemId) const {
    const auto found = _itemTypesByItemId.find(itemId);
    return found != _itemTypesByItemId.end() ? std::span(*found->second) : std::span<const std::string>();
}

void AcquisitionLog::RebuildIds() {
    _itemIds.clear();
    _bargainIds.clear();
    _itemRows.clear();
    _bargainRows.clear();
    // The entries are taken out first, because AddAcquiredEntry appends to `_entries` again;
    // looping over that list itself would invalidate the iteration.
    for (AcquiredEntry& entry : std::exchange(_entries, {})) AddAcquiredEntry(std::move(entry.Id), entry.Type);
}

} // namespace vg
