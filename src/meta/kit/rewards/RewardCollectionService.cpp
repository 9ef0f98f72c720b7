#include "meta/kit/rewards/RewardCollectionService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/tasks/When.h"
#include "data/battle/EnergyRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "meta/kit/rewards/RewardCanvasController.h"
#include "ui/lobby/MenuOverlayParent.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "REWARDS";

void LogQueued(CollectableIconType icon, int amount) {
    switch (icon) {
        using enum CollectableIconType;
    case Coin: return GameLogger::Log(Tag, "[RewardCollectionService] Queued {0} coins", amount);
    case Energy: return GameLogger::Log(Tag, "[RewardCollectionService] Queued {0} energy", amount);
    case Gem: return GameLogger::Log(Tag, "[RewardCollectionService] Queued {0} gems", amount);
    case Ribbon: return GameLogger::Log(Tag, "[RewardCollectionService] Queueing ribbon animation for {0}", amount);
    case KeyBasic:
    case KeyBetter:
    case KeySGrade:
    case KeyRune:
        return GameLogger::Log(Tag, "[RewardCollectionService] Queueing key animation for {0}", EnumName(icon));
    case EventPoint:
        return GameLogger::Log(Tag, "[RewardCollectionService] Queueing event point animation for {0}", amount);
    case EventFragment:
    case PrimalEventFragment:
        return GameLogger::Log(Tag, "[RewardCollectionService] Queueing event fragment animation for {0}", amount);
    default: return GameLogger::Log(Tag, "[RewardCollectionService] Queueing scroll animation for {0}", EnumName(icon));
    }
}

void LogDrained(TargetType target, int amount, int landed, int icons) {
    switch (target) {
    case TargetType::Gem:
        return GameLogger::Log(Tag, "[RewardCollectionService] Drained {0} gems ({1}/{2} icons)", amount, landed,
                               icons);
    case TargetType::Energy:
        return GameLogger::Log(Tag, "[RewardCollectionService] Drained {0} energy ({1}/{2} icons)", amount, landed,
                               icons);
    case TargetType::Coin:
        return GameLogger::Log(Tag, "[RewardCollectionService] Drained {0} coins ({1}/{2} icons)", amount, landed,
                               icons);
    default: return;
    }
}

} // namespace

QueuedRewards RewardCollectionService::QueueRewards(const std::vector<CollectableData>& collectables) {
    QueuedRewards queued;
    if (collectables.empty()) return queued;
    auto& groups = queued._groups;
    int valid = 0;
    for (const auto& [icon, target, amount] : collectables) {
        if (amount < 1) {
            GameLogger::LogWarning(Tag, "[RewardCollectionService] Skipping collectable with amount <= 0: {0}",
                                   EnumName(icon));
            continue;
        }
        const int icons = GetIconCountForType(icon, amount);
        if (icons < 1) {
            GameLogger::Log(Tag, "[RewardCollectionService] Unknown icon type: {0}", EnumName(icon));
            continue;
        }
        ++valid;
        LogQueued(icon, amount);
        auto group = std::ranges::find_if(
            groups, [&](const auto& other) { return other.icon == icon && other.target == target; });
        if (group == groups.end()) group = groups.insert(group, {icon, target});
        group->icons += icons;
        group->amount += amount;
    }
    // A group's amount is spread evenly over all of its icons, and the last to land brings what the division leaves.
    // Icons land from the back.
    for (QueuedRewards::Group& group : groups) {
        for (const QueuedRewards::Group& other : groups)
            if (other.target == group.target) group.targetAmount += other.amount;
        const auto holdBack = [&](int share) {
            group.shares.push_back(HoldBack(group.target, share));
            group.shareAmounts.push_back(share);
        };
        holdBack(group.amount / group.icons + group.amount % group.icons);
        for (int share = 1; share < group.icons; ++share) holdBack(group.amount / group.icons);
    }
    queued._records = valid;
    GameLogger::Log(Tag, "[RewardCollectionService] Queued {0} reward(s)", valid);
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
    GameLogger::Log(Tag, "[RewardCollectionService] Playing animation for {0} reward type(s)", queued._records);
    std::vector<Task<>> groups;
    for (auto& group : queued._groups) groups.push_back(PlayGroup(std::move(group), callbacks));
    co_await WhenAll(std::move(groups));
    if (callbacks.onAllComplete) callbacks.onAllComplete();
}

Task<> RewardCollectionService::PlayGroup(QueuedRewards::Group group, RewardCallbacks callbacks) {
    GameLogger::Log(Tag, "[RewardCollectionService] Started collecting {0} {1}", group.targetAmount,
                    EnumName(group.target));
    if (callbacks.onTypeStart) callbacks.onTypeStart(group.target);
    const int icons = static_cast<int>(group.shares.size());
    const bool flown = co_await Overlay().FlyGroup(group.icon, group.target, icons, [&] {
        group.shares.pop_back();
        LogDrained(group.target, group.shareAmounts.back(), icons - static_cast<int>(group.shares.size()), icons);
        group.shareAmounts.pop_back();
        if (callbacks.onIndividualReach)
            callbacks.onIndividualReach(group.target, static_cast<int>(group.shares.size()));
    });
    group.shares.clear();
    if (!flown) co_return;
    GameLogger::Log(Tag, "[RewardCollectionService] Finished collecting {0}", EnumName(group.target));
    if (callbacks.onTypeEnd) callbacks.onTypeEnd(group.target);
}

// Beside the menu's header, where the bags lie; a game with no menu flies them on the stage itself.
RewardCanvasController& RewardCollectionService::Overlay() {
    if (!_overlay) {
        Node* menu = _deps.menu.Get();
        Node& parent = menu ? *menu : _deps.stage.PersistentScene().Root();
        _overlay = parent.Instantiate("rewards/collection").Add<RewardCanvasController>();
    }
    return *_overlay;
}

} // namespace vg
