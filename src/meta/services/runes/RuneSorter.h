#pragma once

#include "meta/model/items/RuneUtil.h"
#include "meta/model/items/SortByKey.h"
#include "meta/model/items/StoredSortMode.h"

namespace vg {

/// How the rune list is ordered, which the player's choice keeps. The stored number is read as it stands, so a mode
/// may hold another value, which orders the runes by `betterGuids` alone.
enum class RuneSortMode { BySlot, ByQuality };

class RuneSortSettings final : public StoredSortMode<RuneSortMode> {
public:
    explicit RuneSortSettings(Deps deps)
        : StoredSortMode(deps, "RuneSortMode", RuneSortMode::BySlot, OtherNumbers::ReadAsStored) {}
};

namespace RuneSorter {

/// The runes of `betterGuids` lead. Under a mode that is neither order, nothing else counts.
void Sort(std::vector<RuneItemData>& items, RuneSortMode mode, const RuneUtil::Configs& runes,
          const GuidSet& betterGuids = {});

} // namespace RuneSorter
} // namespace vg
