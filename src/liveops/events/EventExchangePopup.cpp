/*
 * Turns the exchange's items into sorted card snapshots and draws them as a list under the balance
 * and a countdown. The popup draws from its own data and doesn't ask the exchange anything, so
 * after a purchase the caller must build new cards and pass them to Refresh, which replaces the
 * list. A buy tap hands the item's index to onBuy, and the purchase itself happens there.
 */
#include "liveops/events/EventExchangePopup.h"

#include "base/signals/Router.h"
#include "core/messages/EventBus.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/events/EventExchangeService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/services/rewards/RewardFactory.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {

std::vector<EventExchangeCard> BuildExchangeCards(const EventExchangeService& exchange, const RewardFactory& rewards,
                                                  RewardDisplayService& display) {
    std::vector<EventExchangeCard> cards;
    const std::vector<EventExchangeItem>& items = exchange.GetItems();
    const std::string currency(exchange.GetCurrencyRewardId());
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        const EventExchangeItem& item = items[index];
        // An item with a cost or an amount below 1 has 0 remaining, so its card shows as sold out.
        const int remaining = exchange.GetRemainingPurchases(index);
        cards.push_back({.index = index,
                         .reward = display.ToRewardItemData(rewards.Create({item.rewardId, item.rewardAmount})),
                         .cost = display.ToRewardItemData(rewards.Create({currency, item.cost})),
                         .costAmount = item.cost,
                         .remaining = remaining,
                         .limit = item.limit,
                         .canAfford = exchange.CanBuy(index),
                         .soldOut = remaining < 1,
                         .priority = item.priority});
    }
    // Pairs compare the group first and the priority second, lower first: an affordable card of
    // priority 9, (0, 9), comes before an unaffordable one of priority 1, (1, 1). Equal pairs keep
    // the order of the item list. After this a card's position no longer matches its item, which
    // is why each card carries its index.
    std::ranges::stable_sort(cards, {}, [](const EventExchangeCard& card) {
        return std::pair(card.canAfford ? 0 : card.soldOut ? 2 : 1, card.priority);
    });
    return cards;
}

EventExchangePopup::EventExchangePopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void EventExchangePopup::Refresh(int currency, std::vector<EventExchangeCard> cards) {
    if (!IsShowing()) return;
    Data().currency = currency;
    Data().cards = std::move(cards);
    Find<Label>("currencyAmountText").SetText(fmt::format("x{}", NumberFormatter::ToCompact(currency)));
    ShowCards();
}

void EventExchangePopup::OnShow(const EventExchangePopupData& data) {
    if (!data.headerSprite.empty()) Find<Image>("headerImage").SetSprite(data.headerSprite);
    Find<Image>("currencyIcon").SetSprite(data.currencyIcon);
    Find<Label>("currencyAmountText").SetText(fmt::format("x{}", NumberFormatter::ToCompact(data.currency)));
    // The countdown outlives one showing; without the reset it would skip the write when the
    // second, or the ended state, equals the last one shown.
    _countdown.Reset();
    ShowCards();
    OnUpdate();
}

void EventExchangePopup::ShowCards() {
    Node& list = Find("cardList");
    // Walks a copy of the child list, so destroying a card can't disturb the iteration.
    for (Node* card : std::vector<Node*>(list.Children().begin(), list.Children().end())) card->Destroy();
    for (const EventExchangeCard& card : Data().cards) {
        Node& view = list.Instantiate("liveops/exchange_card");
        view.Find("rewardTile").GetOrAdd<RewardItemView>().Setup(card.reward);
        view.Find<Image>("costIcon").SetSprite(card.cost.face.icon);
        view.Find<Label>("costText").SetText(fmt::format("x{}", card.costAmount));
        // The count is below 0 when the limit was lowered after purchases: 5 bought against a
        // limit of 3 leaves -2, shown as 0/3.
        view.Find<Label>("remainingText").SetText(fmt::format("{}/{}", std::max(card.remaining, 0), card.limit));
        view.Find("buyButton").SetActive(!card.soldOut);
        view.Find("soldOutText").SetActive(card.soldOut);
        view.Find<Button>("buyButton").SetGreyed(!card.canAfford);
        // Index and affordability are captured by value, since Refresh replaces the cards that the
        // loop refers to.
        Listen(view.Find<Button>("buyButton").OnClick, [this, index = card.index, afford = card.canAfford] {
            if (!afford) return EventBus::Publish(ShowGlobalInfoCommand{Loc::Get("EventExchange/YouDonTHaveEnough")});
            Data().onBuy(index);
        });
    }
}

void EventExchangePopup::OnUpdate() {
    // The time source is optional; without one the timer text is left alone.
    if (!IsShowing() || !Data().getTimeRemaining) return;
    _countdown.Show(Find<Label>("timerText"), Data().getTimeRemaining());
}

} // namespace vg
