/*
 * Turns the run's acquisition log into tiles' data: repeats fold into one entry with a count, and
 * a first sighting has its texts and quality looked up in the sheet table that its type names.
 * Order comes from the log, since entries are only ever appended.
 */
#include "battle/levelups/acquired/AcquiredItemsResolver.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "battle/context/AcquisitionLog.h"
#include "config/tables/BargainRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"

#include <algorithm>

namespace vg {

namespace {

std::optional<AcquiredEntryViewData> Describe(const AcquiredEntry& entry, const SheetDatabase& tables) {
    const std::string& id = entry.Id;
    if (entry.Type == AcquiredEntryType::Bargain) {
        if (const BargainConfig* row = FindRow(tables.bargainConfigs, &BargainConfig::id, id))
            return AcquiredEntryViewData{id, Loc::Get(LocKeys::BargainName(id), row->name), row->quality,
                                         Loc::Get(LocKeys::BargainOnScreenDescription(id), row->onScreenDescription),
                                         entry.Type};
    } else if (const Item* row = FindRow(tables.items, &Item::id, id)) {
        return AcquiredEntryViewData{id, Loc::Get(LocKeys::ItemName(id), row->name), row->quality,
                                     Loc::Get(LocKeys::ItemDescription(id), row->description), entry.Type};
    }
    // Reached when the id has no row in the table for its type. No entry is kept for it, so each
    // repeat of that id in the log warns again.
    GameLogger::LogWarning("UI", "{} not found: {}", EnumName(entry.Type), id);
    return std::nullopt;
}

} // namespace

std::vector<AcquiredEntryViewData> AcquiredItemsResolver::Resolve(std::span<const AcquiredEntry> acquisitionLog,
                                                                  const SheetDatabase& tables) {
    std::vector<AcquiredEntryViewData> views;
    for (const AcquiredEntry& entry : acquisitionLog) {
        if (entry.Id == AcquisitionLog::DefaultItemId) continue;
        // Matched by id alone, before any table lookup. A log of A, B, A gives A with a count of
        // 2, then B with 1. Only an id not yet listed is described, and one that can't be
        // described is skipped.
        if (const auto known = std::ranges::find(views, entry.Id, &AcquiredEntryViewData::id); known != views.end())
            ++known->count;
        else if (auto view = Describe(entry, tables))
            views.push_back(std::move(*view));
    }
    return views;
}

} // namespace vg
