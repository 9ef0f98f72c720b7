/*
 * Adds to a balance and its lifetime total together, and reports the gems spent to the quests.
 */
#include "data/player/InventoryDataRepo.h"

#include "base/signals/Router.h"
#include "core/messages/QuestMessages.h"

namespace vg {

void InventoryDataRepo::AddCoins(std::int64_t amount) {
    Increase(_runtimeData.coins, amount);
    Increase(_runtimeData.lifetimeGoldObtained, amount);
}

void InventoryDataRepo::AddGems(std::int64_t amount) {
    Increase(_runtimeData.gems, amount);
    Increase(_runtimeData.lifetimeGemsObtained, amount);
}

bool InventoryDataRepo::RemoveGems(std::int64_t amount) {
    // Taking comes first, so a spend that fails publishes nothing.
    if (!TryTake(_runtimeData.gems, amount)) return false;
    _deps.router.Publish(TrackQuestCommand{ChallengeType::SpendGems, amount});
    return true;
}

void InventoryDataRepo::ApplyMigrations(int fromVersion) {
    if (fromVersion < 2) {
        // The balance serves as the starting total: 300 coins held become 300 obtained, whatever
        // was spent before.
        _runtimeData.lifetimeGoldObtained = _runtimeData.coins;
        _runtimeData.lifetimeGemsObtained = _runtimeData.gems;
    }
}

} // namespace vg
