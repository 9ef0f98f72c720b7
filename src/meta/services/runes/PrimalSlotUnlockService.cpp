/*
 * Opens Primal slots by comparing the weakest rune in the ordinary slots with a threshold for each
 * Primal slot. The check runs once at start and again on each change to the runes. The repository
 * holds what is open, and nothing here closes a slot, so taking a rune out later costs nothing.
 */
#include "meta/services/runes/PrimalSlotUnlockService.h"

#include "config/tables/SheetDatabaseSo.h"
#include "data/loadout/RuneDataRepo.h"
#include "meta/model/items/RuneUtil.h"

#include <algorithm>
#include <array>

namespace vg {
namespace {
constexpr std::array<RuneRarity, RuneUtil::PrimalSlotCount> SlotThresholds{RuneRarity::Epic, RuneRarity::Legendary,
                                                                           RuneRarity::LegendaryPlus2};
}

// Subscribing alone would miss runes that already qualify, hence the immediate check.
void PrimalSlotUnlockService::Initialize() {
    _changes = _deps.runes.OnDataChanged.Subscribe(this, &PrimalSlotUnlockService::OnRuneDataChanged);
    Evaluate();
}

void PrimalSlotUnlockService::Evaluate() {
    const RuneRarity weakest = WeakestOrdinaryRune();
    // With Legendary as the weakest, slots 0 and 1 open and slot 2 waits for LegendaryPlus2.
    for (int slot = 0; slot < RuneUtil::PrimalSlotCount; ++slot)
        if (weakest >= GetThresholdForSlot(slot)) _deps.runes.UnlockPrimalSlot(slot);
}

bool PrimalSlotUnlockService::IsSlotUnlocked(int slotIndex) const {
    return _deps.runes.IsPrimalSlotUnlocked(slotIndex);
}

int PrimalSlotUnlockService::UnlockedSlotCount() const {
    int count = 0;
    for (int slot = 0; slot < RuneUtil::PrimalSlotCount; ++slot) count += IsSlotUnlocked(slot) ? 1 : 0;
    return count;
}

RuneRarity PrimalSlotUnlockService::GetThresholdForSlot(int slotIndex) {
    // A negative index wraps to a huge unsigned value, so the one comparison below turns away both
    // ends.
    const auto index = static_cast<std::size_t>(slotIndex);
    return index < SlotThresholds.size() ? SlotThresholds[index] : RuneRarity::None;
}

RuneRarity PrimalSlotUnlockService::WeakestOrdinaryRune() const {
    // Starts from the top rarity so that the first rune found can only lower it or match it.
    RuneRarity weakest = RuneRarity::Mythic;
    for (const RuneCategory category : {RuneCategory::Core, RuneCategory::Phase, RuneCategory::Iron}) {
        for (int slot = 0; slot < RuneUtil::GetSlotCount(category); ++slot) {
            const RuneItemData* rune =
                RuneUtil::FindEquippedRune(_deps.runes.GetData().items, _deps.tables.database.runes, category, slot);
            // One empty slot settles the answer, however good the other runes are.
            if (!rune) return RuneRarity::None;
            weakest = std::min(weakest, rune->Rarity);
        }
    }
    return weakest;
}

} // namespace vg
