/*
 * Keeps a list of the reward kinds that may appear in the bag and counts, on each call, how many
 * of them the player holds. OnConfigCompleted fills the list from the reward table; until then the
 * bag is empty. No amounts are cached, so the answers follow the accounts without any refresh.
 */
#include "meta/services/profile/PlayerBagService.h"

#include "config/tables/RewardRows.h"
#include "config/tables/SheetDatabase.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/player/ChoiceChestDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "meta/model/rewards/RewardAccounts.h"
#include "meta/model/rewards/RewardIds.h"
#include "meta/services/profile/BagAcquisitionService.h"
#include "meta/services/rewards/ChoiceChestService.h"
#include "meta/services/rewards/RewardSortService.h"

#include <algorithm>

namespace vg {

std::vector<Reward> PlayerBagService::GetSortedRewards() const {
    std::vector<Reward> held;
    for (const Reward& reward : _baggable)
        if (const int count = CountHeld(reward); count > 0) held.push_back(reward.WithAmount(count));

    RewardSortParams order{.batch = false};
    // Only this mode hands the sorter a source of times; otherwise acquiredAt stays unset. The
    // lambda borrows this object for the call.
    if (_deps.sortSettings.CurrentMode() == BagSortMode::ByAcquisition)
        order.acquiredAt = [this](const std::string& id) { return _deps.acquisitions.GetAcquisitionTime(id); };
    return _deps.sorter.Sort(std::move(held), order);
}

bool PlayerBagService::HasBagItems() const {
    return std::ranges::any_of(_baggable, [this](const Reward& reward) { return CountHeld(reward) > 0; });
}

// Asks the chest account directly, so it does not depend on the list of baggable rewards.
bool PlayerBagService::HasActionableItems() const { return _deps.accounts.chests.HasAny(); }

bool PlayerBagService::IsChoiceChest(const Reward& reward) {
    using enum RewardKind;
    constexpr RewardKind Chests[]{ChoiceChest, SgradeChoiceChest, RuneChoiceChest, PrimalRuneChoiceChest,
                                  HeroShardChoiceChest};
    return std::ranges::count(Chests, reward.kind) > 0;
}

void PlayerBagService::OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig&) {
    // Emptied first, or a second configuration would list each reward twice.
    _baggable.clear();
    for (const RewardInfoEntry& info : tables.rewardInfo)
        if (const auto reward = info.isBaggable ? ParseRewardId(info.id, 1) : std::nullopt)
            _baggable.push_back(*reward);
}

// Scrolls are counted by equipment type and shards by hero, so such rewards need those fields set.
// A new kind marked as baggable stays out of the bag until it has a case here.
int PlayerBagService::CountHeld(const Reward& reward) const {
    const RewardAccounts& accounts = _deps.accounts;
    switch (reward.kind) {
    case RewardKind::BasicKey: return accounts.inventory.GetBasicKeyCount();
    case RewardKind::BetterKey: return accounts.inventory.GetBetterKeyCount();
    case RewardKind::SGradeKey: return accounts.inventory.GetSGradeKeyCount();
    case RewardKind::RuneKey: return accounts.inventory.GetRuneKeyCount();
    case RewardKind::RevivalCoin: return accounts.inventory.GetRevivalCoinCount();
    case RewardKind::Scroll: return accounts.equipment.GetScrollCount(reward.equipmentType);
    case RewardKind::HeroXp: return accounts.heroes.GetHeroScrolls();
    case RewardKind::HeroShard: return accounts.heroes.GetShardAmount(reward.itemId);
    default: return IsChoiceChest(reward) ? _deps.chests.CountOwned(reward) : 0;
    }
}

} // namespace vg
