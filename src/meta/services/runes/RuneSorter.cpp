/*
 * Orders runes by a key of three ranks followed by the rune id, where the mode decides which rank
 * comes second.
 */
#include "meta/services/runes/RuneSorter.h"

#include "data/loadout/RuneData.h"

#include <array>

namespace vg {

void RuneSorter::Sort(std::vector<RuneItemData>& items, RuneSortMode mode, const RuneUtil::Configs& runes,
                      const GuidSet& betterGuids) {
    const bool isOrder = mode == RuneSortMode::BySlot || mode == RuneSortMode::ByQuality;
    SortByKey(items, [&](const RuneItemData& rune) {
        const int better = HighFirst(betterGuids.contains(rune.RuneGuid));
        // Both returns of the lambda must have the same type, so the unused ranks are filled with
        // zeros and the id with an empty view.
        if (!isOrder) return std::pair(std::array{better, 0, 0}, std::string_view());
        const int category = static_cast<int>(RuneUtil::GetCategoryForRune(runes, rune.RuneId));
        const int rarity = HighFirst(rune.Rarity);
        const auto ranks =
            mode == RuneSortMode::BySlot ? std::array{better, category, rarity} : std::array{better, rarity, category};
        return std::pair(ranks, std::string_view(rune.RuneId));
    });
}

} // namespace vg
