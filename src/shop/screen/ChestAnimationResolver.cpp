/*
 * Picks the closed, opening and open clips for one prize by testing for a rune, then for a top
 * roll, then the chest's colour, and returning at the first match. It keeps no state.
 */
#include "shop/screen/ChestAnimationResolver.h"

#include "config/tables/FindRow.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabase.h"

namespace vg {

ChestAnimationNames ChestAnimationResolver::Resolve(const ChestOpenResult& result, ChestColorType chestColor,
                                                    const SheetDatabase& tables) {
    if (result.prize.kind == RewardKind::Rune) {
        const RuneConfig* rune = FindRow(tables.runes, &RuneConfig::id, result.prize.itemId);
        // An id without a row gives a null rune, which falls through to the ordinary rune clips.
        if (rune && rune->category == RuneCategory::Primal)
            return {"Primal_Rune_Chest_Closed_idle_anim", "Primal_Rune_Chest_open_anim",
                    "Primal_Rune_Chest_open_idle_anim"};
        return {"Rune_Chest_Closed_idle_anim", "Rune_Chest_open_anim", "Rune_Chest_open_idle_anim"};
    }
    // Runes have returned by now, so a top roll changes the clips of other prizes alone.
    if (result.roll.isTop)
        return {"Stier_Chest_Closed_idle_anim", "Stier_Chest_open_anim", "Stier_Chest_open_idle_anim"};
    if (chestColor == ChestColorType::Epic)
        return {"Epic_Chest_Closed_idle_anim", "Epic_Chest_open_anim", "Epic_Chest_open_idle_anim"};
    return {"Rare_Chest_Closed_idle_anim", "Rare_Chest_open_anim", "Rare_Chest_open_idle_anim"};
}

} // namespace vg
