/*
 * Holds granted amounts back from their counters and lets them through share by share as icons
 * land. Queueing turns each collectable into a number of icons, and each target's total into a
 * stack of guards with one for each icon. Playing gives the icon records to the overlay and moves
 * the guards into an object shared by the flight's callbacks. A landing pops one guard, the end of
 * a target's last group drops those left, and the end of the whole flight clears everything.
 */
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
#include <memory>

namespace vg {
namespace {

constexpr std::string_view Tag = "REWARDS";

// PiggyGem doesn't reach the scroll message in the default case, because its icon count of 0 makes
// QueueRewards skip it beforehand.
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

// Covers the same three targets as HoldBack; for the others nothing is held back, so there is
// nothing to report.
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
    auto& targets = queued._targets;
    for (const auto& [icon, target, amount] : collectables) {
        if (amount < 1) {
            GameLogger::LogWarning(Tag, "[RewardCollectionService] Skipping collectable with amount <= 0: {0}",
                                   EnumName(icon));
            continue;
        }
        const int icons = GetIconCountForType(icon, amount);
        // With this check and the one on the amount, a target's entry has at least one icon, and
        // the divisions below can't divide by zero.
        if (icons < 1) {
            GameLogger::Log(Tag, "[RewardCollectionService] Unknown icon type: {0}", EnumName(icon));
            continue;
        }
        LogQueued(icon, amount);
        // Looked up before the record is added, or it would find itself and no group would ever be
        // counted. The comparison must match the one by which the overlay merges records, since
        // the count goes down once for each group that ends there.
        const bool newGroup = std::ranges::none_of(queued._records, [&](const CollectableData& other) {
            return other.iconType == icon && other.targetType == target;
        });
        queued._records.push_back({icon, target, icons});
        auto entry = std::ranges::find(targets, target, &QueuedRewards::Target::target);
        if (entry == targets.end()) entry = targets.insert(entry, {target});
        entry->icons += icons;
        entry->amount += amount;
        if (newGroup) ++entry->groups;
    }
    // A target's amount is spread evenly over all of its icons, and the last to land brings what the division leaves.
    // Icons land from the back.
    for (QueuedRewards::Target& entry : targets) {
        const auto holdBack = [&](int share) {
            entry.shares.push_back(HoldBack(entry.target, share));
            entry.shareAmounts.push_back(share);
        };
        // The share with the remainder goes in first and so is popped last. For 103 coins on 10
        // icons that is 10 + 3 = 13 at the bottom with nine shares of 10 above it, together 103.
        holdBack(entry.amount / entry.icons + entry.amount % entry.icons);
        for (int share = 1; share < entry.icons; ++share) holdBack(entry.amount / entry.icons);
    }
    GameLogger::Log(Tag, "[RewardCollectionService] Queued {0} reward(s)", static_cast<int>(queued._records.size()));
    return queued;
}

void RewardCollectionService::PlayAnimation(QueuedRewards queued, RewardCallbacks callbacks) {
    if (queued._records.empty()) return;
    GameLogger::Log(Tag, "[RewardCollectionService] Playing animation for {0} reward type(s)",
                    static_cast<int>(queued._records.size()));
    // The overlay takes the records, while the targets with their guards stay behind for the
    // callbacks.
    std::vector<CollectableData> records = std::move(queued._records);
    // Whatever becomes of the flight, what is still held back shows once the flight lets go of it.
    const auto held = std::make_shared<QueuedRewards>(std::move(queued));
    // Finds nothing once onAllComplete has cleared the targets, so each user tests the result.
    const auto entry = [held](TargetType target) -> QueuedRewards::Target* {
        const auto found = std::ranges::find(held->_targets, target, &QueuedRewards::Target::target);
        return found == held->_targets.end() ? nullptr : &*found;
    };
    RewardCallbacks own{
        .onTypeStart = _deps.tasks.Bind([entry, callbacks](TargetType target) {
            if (const auto* queuedFor = entry(target))
                GameLogger::Log(Tag, "[RewardCollectionService] Started collecting {0} {1}", queuedFor->amount,
                                EnumName(target));
            if (callbacks.onTypeStart) callbacks.onTypeStart(target);
        }),
        .onTypeEnd = _deps.tasks.Bind([entry, callbacks](TargetType target) {
            GameLogger::Log(Tag, "[RewardCollectionService] Finished collecting {0}", EnumName(target));
            // Once no group flies to it, whatever did not land shows at once.
            if (auto* queuedFor = entry(target); queuedFor && --queuedFor->groups == 0) {
                // Dropping the guards lets their amounts through. If ribbons and keys are both
                // bound for one target, it has two groups, and the first to end leaves the other's
                // shares alone.
                queuedFor->shares.clear();
                queuedFor->shareAmounts.clear();
            }
            if (callbacks.onTypeEnd) callbacks.onTypeEnd(target);
        }),
        .onIndividualReach = _deps.tasks.Bind([entry, callbacks](TargetType target, int remaining) {
            if (auto* queuedFor = entry(target); queuedFor && !queuedFor->shares.empty()) {
                // Dropping the guard raises the counter, so this comes before the caller's
                // callback. The amount is popped only after it has been logged, and the two lists
                // must stay equally long. With 10 icons and 7 shares left, the log reads 3/10.
                queuedFor->shares.pop_back();
                LogDrained(target, queuedFor->shareAmounts.back(),
                           queuedFor->icons - static_cast<int>(queuedFor->shares.size()), queuedFor->icons);
                queuedFor->shareAmounts.pop_back();
            }
            if (callbacks.onIndividualReach) callbacks.onIndividualReach(target, remaining);
        }),
        .onAllComplete = _deps.tasks.Bind([held, callbacks] {
            // A group that found every bag taken has no end of its own, so its shares may still be
            // held; they go before the caller hears that all is complete.
            held->_targets.clear();
            if (callbacks.onAllComplete) callbacks.onAllComplete();
        }),
    };
    Overlay().PlayCollectionSequence(std::move(records), std::move(own));
}

// One icon for each unit up to the kind's cap: 3 coins fly as 3 icons, 500 as 10. Event points
// have no cap. The overlay sizes its pools from these numbers too, except for coins and gems.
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

// Queues the amount at once and returns a guard that drains the same amount when it is dropped.
// The guard refers to the repo, which must therefore outlive it. Other targets get an empty guard,
// so that there is still one share for each icon.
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

// Beside the menu's header, where the bags lie; a game with no menu flies them on the stage itself.
RewardCanvasController& RewardCollectionService::Overlay() {
    // The handle is empty before the first flight and again after the overlay has gone with its
    // scene; in both cases a new one is made.
    if (!_overlay) {
        Node* menu = _deps.menu.Get();
        Node& parent = menu ? *menu : _deps.stage.PersistentScene().Root();
        _overlay = parent.Instantiate("rewards/collection").Add<RewardCanvasController>();
    }
    return *_overlay;
}

} // namespace vg
