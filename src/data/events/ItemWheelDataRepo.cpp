/*
 * Starts and changes the wheel's season record. A new season replaces the whole record, then gets
 * its first chips and a fresh seed, while a swap of attachment keeps all progress.
 */
#include "data/events/ItemWheelDataRepo.h"

#include "base/log/GameLogger.h"
#include "base/text/GuidSource.h"

namespace vg {

void ItemWheelDataRepo::ResetForNewCycle(std::string seasonId, std::string attachmentName) {
    GameLogger::Log("ITEM_WHEEL", "[ItemWheel] Reset feature data for new season: {0} (attachment: {1})", seasonId,
                    attachmentName);
    // Both strings are moved from here, so the log has to come before. The reference is to the
    // live record: the writes below land in the new season.
    ItemWheelData& season = StartSeason(std::move(seasonId), std::move(attachmentName));
    season.chips = StartingChips;
    season.seed = _deps.seeds.NewSeed();
}

void ItemWheelDataRepo::SwapAttachment(std::string attachmentName) {
    GameLogger::Log("ITEM_WHEEL", "[ItemWheel] Swapped attachment to: {0}", attachmentName);
    SeasonRepo::SwapAttachment(std::move(attachmentName));
}

void ItemWheelDataRepo::AddChips(int amount) {
    if (amount > 0) Increase(_runtimeData.chips, amount);
}

bool ItemWheelDataRepo::SpendChips(int amount) {
    if (amount <= 0 || !TryTake(_runtimeData.chips, amount)) return false;
    Increase(_runtimeData.totalChipsSpent, amount);
    return true;
}

void ItemWheelDataRepo::RecordSpins(int count) {
    if (count > 0) Increase(_runtimeData.totalSpins, count);
}

} // namespace vg
