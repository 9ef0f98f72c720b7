/*
 * Sells dice for gems through a popup. TryPurchase shows it and waits on one shared answer, which
 * the popup's purchase callback fills by running TryExecutePurchase; closing or hiding the popup
 * answers 0. The gems are taken and the dice granted inside that callback, before the waiting call
 * resumes.
 */
#include "liveops/diceboard/ZadireduDicePurchaseHandler.h"

#include "base/signals/Router.h"
#include "core/messages/ShopMessages.h"
#include "data/player/InventoryDataRepo.h"
#include "liveops/diceboard/BuyDicePopup.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/events/EventPrice.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>
#include <limits>

namespace vg {

Task<std::optional<std::vector<Reward>>> ZadireduDicePurchaseHandler::TryPurchase(bool isMagicDice) {
    const ZadireduEventConfig* config = _deps.feature.GetActiveConfig();
    if (!config) co_return std::nullopt;
    // Price and limit are copied before the wait, so the gems charged match the price shown and
    // the config isn't read again afterwards.
    const int costPerDie = isMagicDice ? config->magicDiceCostPerUnit : config->diceCostPerUnit;
    const int maxQuantity = isMagicDice ? config->maxMagicDicePurchase : config->maxDicePurchase;
    auto* popup = _deps.popups.GetOrLoad<BuyDicePopup>();
    if (!popup) co_return std::nullopt;
    // Purchase, close and hide can all complete this source, so the code relies on the first
    // answer standing: buying 5 and then hiding must still give 5.
    const TaskSource<int> purchased;
    const Reward die = isMagicDice ? Reward::EventMagicDie(1) : Reward::EventDie(1);
    const Future<bool> shown = Spawn(popup->ShowUntilClosed({
        .ThemeKey = _deps.board.ActiveThemeKey(),
        .IsMagicDice = isMagicDice,
        .DiceIcon = _deps.display.ToRewardItemData(die).face.icon,
        .CostPerDie = costPerDie,
        .MinQuantity = 1,
        .MaxQuantity = maxQuantity,
        .OnPurchase = Bind([this, purchased, costPerDie, isMagicDice](int quantity) {
            purchased.Complete(TryExecutePurchase(quantity, costPerDie, isMagicDice));
        }),
        .OnClose = Bind([purchased] { purchased.Complete(0); }),
    }));
    // The source and future are passed as parameters, not captured: the coroutine's frame keeps
    // its parameters, while the lambda object is gone once this statement ends.
    Spawn([](Future<bool> hidden, TaskSource<int> answer) -> Task<> {
        co_await hidden;
        answer.Complete(0);
    }(shown, purchased));
    const int bought = co_await purchased;
    if (bought < 1) co_return std::nullopt;
    // These dice are already granted, so the list is for showing; paying it out again would double
    // them.
    co_return std::vector<Reward>{isMagicDice ? Reward::EventMagicDie(bought) : Reward::EventDie(bought)};
}

std::optional<std::int64_t> ZadireduDicePurchaseHandler::PurchaseTotal(int quantity, int costPerDie) {
    return EventPriceTotal(quantity, costPerDie);
}

int ZadireduDicePurchaseHandler::TryExecutePurchase(int quantity, int costPerDie, bool isMagicDice) {
    const std::optional<std::int64_t> total = PurchaseTotal(quantity, costPerDie);
    if (!total) return 0;
    // Gems go first, and dice and the spend event follow only if that succeeds. A shortage returns
    // 0, which also ends the wait in TryPurchase.
    if (!_deps.inventory.RemoveGems(*total)) {
        // The command takes an int, so a total of 3,000,000,000 is reported as 2,147,483,647
        // instead of overflowing.
        _deps.router.Publish(ShowInsufficientCurrencyCommand{
            CollectableIconType::Gem, static_cast<int>(std::min<std::int64_t>(*total, std::numeric_limits<int>::max())),
            "zadiredu_dice"});
        return 0;
    }
    _deps.analytics.LogSpendEvent("gem", isMagicDice ? "veilgate_board_magicDie" : "veilgate_board_die", *total);
    if (isMagicDice)
        _deps.board.GrantMagicDice(quantity, "veilgate_board_purchase");
    else
        _deps.board.GrantDice(quantity, "veilgate_board_purchase");
    return quantity;
}

} // namespace vg
