#pragma once

#include "meta/model/items/RuneUtil.h"
#include "meta/model/items/SortByKey.h"
#include "meta/model/items/StoredSortMode.h"

namespace vg {

/// How the rune list is ordered, which the player's choice keeps.
enum class RuneSortMode { BySlot, ByQuality };

class RuneSortSettings final : public StoredSortMode<RuneSortMode> {
public:
    explicit RuneSortSettings(Deps deps) : StoredSortMode(deps, "RuneSortMode", RuneSortMode::BySlot) {}
};

namespace RuneSorter {

/// The runes of `betterGuids` lead.
void Sort(std::vector<RuneItemData>& items, RuneSortMode mode, const RuneUtil::Configs& runes,
          const GuidSet& betterGuids = {});

} // namespace RuneSorter
} // namespace vg
