#pragma once

#include "liveops/events/EventCountdown.h"
#include "liveops/events/EventTimeStatus.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

class EventExchangeService;
class RewardDisplayService;
class RewardFactory;

/// One item of an exchange shop, as its card shows it.
struct EventExchangeCard {
    int index = 0;
    RewardItemData reward;
    RewardItemData cost;
    int costAmount = 0;
    int remaining = 0;
    int limit = 0;
    bool canAfford = false;
    bool soldOut = false;
    int priority = 0;
};

/// The cards of the shop: those the player can buy first, then those out of reach, then those sold out, each group
/// by priority.
std::vector<EventExchangeCard> BuildExchangeCards(const EventExchangeService& exchange, const RewardFactory& rewards,
                                                  RewardDisplayService& display);

struct EventExchangePopupData {
    std::string currencyIcon;
    int currency = 0;
    std::function<EventTimeStatus()> getTimeRemaining{};
    std::string headerSprite;
    std::vector<EventExchangeCard> cards;
    /// A card's buy button, for an item that can be bought.
    std::function<void(int index)> onBuy{};
};

/// An event's exchange shop: the balance, the event's countdown, and a card an item with what is left of it.
class EventExchangePopup final : public PopupBase<EventExchangePopupData> {
public:
    static constexpr PopupKey Key = "Popup_EventExchange";

    explicit EventExchangePopup(Node& node);

    /// After a purchase, while it is showing.
    void Refresh(int currency, std::vector<EventExchangeCard> cards);

private:
    void OnShow(const EventExchangePopupData& data) override;
    void OnUpdate() override;
    void ShowCards();

    EventCountdown _countdown{"Common/EventEndsIn"};
};

} // namespace vg
