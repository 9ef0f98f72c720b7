/*
 * Claims slots and ids for the saved runes in one pass, clears the worn state in place on those
 * that fail a claim, and commits the repository when at least one was cleared.
 */
#include "meta/services/runes/RuneMigrationService.h"

#include "base/log/GameLogger.h"
#include "config/tables/SheetDatabaseSo.h"
#include "data/loadout/RuneDataRepo.h"
#include "meta/model/items/RuneUtil.h"

#include <set>
#include <string>
#include <utility>

namespace vg {

void RuneMigrationService::NormalizeWornRunes() {
    const RuneUtil::Configs& configs = _deps.tables.database.runes;
    std::set<std::pair<RuneCategory, int>> takenSlots;
    std::set<std::string, std::less<>> wornIds;
    int unworn = 0;
    // The first rune in the save's order keeps its slot. One that the table doesn't know is left as it is.
    for (RuneItemData& rune : _deps.runes.GetData().items) {
        if (!rune.IsEquipped) continue;
        const RuneCategory category = RuneUtil::GetCategoryForRune(configs, rune.RuneId);
        if (category == RuneCategory::None) continue;
        const bool inASlot = rune.EquippedSlotIndex >= 0 && rune.EquippedSlotIndex < RuneUtil::GetSlotCount(category);
        // The order of these tests matters. The emplace claims the slot as it tests it, so it
        // comes last, and a rune refused for its index or id leaves the slot free. With A in slot
        // 0, a second A in slot 1 and then B in slot 1, the second A comes off and B stays.
        if (inASlot && !wornIds.contains(rune.RuneId) && takenSlots.emplace(category, rune.EquippedSlotIndex).second) {
            wornIds.insert(rune.RuneId);
            continue;
        }
        rune.IsEquipped = false;
        rune.EquippedSlotIndex = RuneItemData::NoSlot;
        ++unworn;
    }
    if (unworn == 0) return;
    GameLogger::LogWarning("RUNE",
                           "[RuneMigration] Took off {} rune(s) worn in no slot, beside another in its slot or as a "
                           "second of one id",
                           unworn);
    _deps.runes.Commit();
}

} // namespace vg
