#include "meta/kit/rewards/RewardCollectionService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/tasks/When.h"
#include "data/battle/EnergyRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "meta/kit/rewards/RewardCanvasController.h"

#include <algorithm>

namespace vg {

QueuedRewards RewardCollectionService::QueueRewards(const std::vector<CollectableData>& collectables) {
    QueuedRewards queued;
    auto& groups = queued._groups;
    for (const auto& [icon, target, amount] : collectables) {
        const int icons = GetIconCountForType(icon, amount);
        if (icons < 1) {
            GameLogger::LogWarning("REWARDS", "[RewardCollectionService] Skipping collectable: {0} x{1}",
                                   EnumName(icon), amount);
            continue;
        }
        auto group = std::ranges::find_if(
            groups, [&](const auto& other) { return other.icon == icon && other.target == target; });
        if (group == groups.end()) group = groups.insert(group, {icon, target});

        // Icons land from the back, so the one that carries the remainder lands last.
        group->shares.push_back(HoldBack(target, amount / icons + amount % icons));
        for (int share = 1; share < icons; ++share) group->shares.push_back(HoldBack(target, amount / icons));
    }
    return queued;
}

void RewardCollectionService::PlayAnimation(QueuedRewards queued, RewardCallbacks callbacks) {
    if (!queued._groups.empty()) _deps.tasks.Spawn(Play(std::move(queued), std::move(callbacks)));
}

int RewardCollectionService::GetIconCountForType(CollectableIconType type, int amount) {
    using enum CollectableIconType;
    switch (type) {
    case Coin: return std::min(amount, 10);
    case Gem:
    case Ribbon: return std::min(amount, 8);
    case EventPoint: return amount;
    case PiggyGem: return 0;
    default: return std::min(amount, 5);
    }
}

Guard RewardCollectionService::HoldBack(TargetType target, int amount) {
    switch (target) {
    case TargetType::Coin:
        _deps.inventory.AddCoinsToQueue(amount);
        return Guard([&wallet = _deps.inventory, amount] { wallet.DrainCoinQueue(amount); });
    case TargetType::Gem:
        _deps.inventory.AddGemsToQueue(amount);
        return Guard([&wallet = _deps.inventory, amount] { wallet.DrainGemQueue(amount); });
    case TargetType::Energy:
        _deps.energy.AddEnergyToQueue(amount);
        return Guard([&energy = _deps.energy, amount] { energy.DrainEnergyQueue(amount); });
    default: return {};
    }
}

Task<> RewardCollectionService::Play(QueuedRewards queued, RewardCallbacks callbacks) {
    std::vector<Task<>> groups;
    for (auto& group : queued._groups) groups.push_back(PlayGroup(std::move(group), callbacks));
    co_await WhenAll(std::move(groups));
    if (callbacks.onAllComplete) callbacks.onAllComplete();
}

Task<> RewardCollectionService::PlayGroup(QueuedRewards::Group group, RewardCallbacks callbacks) {
    if (callbacks.onTypeStart) callbacks.onTypeStart(group.target);
    co_await Overlay().FlyGroup(group.icon, group.target, static_cast<int>(group.shares.size()), [&] {
        group.shares.pop_back();
        if (callbacks.onIndividualReach)
            callbacks.onIndividualReach(group.target, static_cast<int>(group.shares.size()));
    });
    group.shares.clear();
    if (callbacks.onTypeEnd) callbacks.onTypeEnd(group.target);
}

RewardCanvasController& RewardCollectionService::Overlay() {
    if (!_overlay)
        _overlay = _deps.stage.PersistentScene().Root().Instantiate("rewards/collection").Add<RewardCanvasController>();
    return *_overlay;
}

} // namespace vg
