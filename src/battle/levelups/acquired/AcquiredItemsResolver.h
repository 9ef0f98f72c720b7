#pragma once

#include "core/enums/AcquiredEntry.h"

#include <span>
#include <vector>

namespace vg {

struct SheetDatabase;

/// One item or bargain of the run, ready to be shown.
struct AcquiredEntryViewData {
    std::string id;
    std::string name;
    std::string quality;
    std::string description;
    AcquiredEntryType type = AcquiredEntryType::Item;
    int count = 1;
};

namespace AcquiredItemsResolver {

/// One entry for each id, in the order first gained. The default item and unknown ids are left out.
std::vector<AcquiredEntryViewData> Resolve(std::span<const AcquiredEntry> acquisitionLog, const SheetDatabase& tables);

} // namespace AcquiredItemsResolver

} // namespace vg
