#include "battle/context/AcquisitionLog.h"

#include "config/tables/FindRow.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"

#include <algorithm>
#include <utility>

namespace vg {

AcquisitionLog::AcquisitionLog(Deps deps) : _tables(deps.tables) {
    AddAcquiredEntry(std::string(DefaultItemId), AcquiredEntryType::Item);
}

void AcquisitionLog::AddAcquiredEntry(std::string id, AcquiredEntryType type) {
    (type == AcquiredEntryType::Item ? _itemIds : _bargainIds).push_back(id);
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
    return std::ranges::any_of(_entries, [](const AcquiredEntry& entry) { return entry.Id != DefaultItemId; });
}

std::span<const std::string> AcquisitionLog::GetItemTypes(std::string_view itemId) const {
    const Item* item = FindRow(_tables.items, &Item::id, itemId);
    return item ? std::span(item->type) : std::span<const std::string>();
}

void AcquisitionLog::RebuildIds() {
    _itemIds.clear();
    _bargainIds.clear();
    for (AcquiredEntry& entry : std::exchange(_entries, {})) AddAcquiredEntry(std::move(entry.Id), entry.Type);
}

} // namespace vg
