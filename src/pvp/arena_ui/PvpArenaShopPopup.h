#pragma once

#include "base/time/TimeSpan.h"
#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vg {

class Label;

/// One item of the shop, as the lobby fills it.
struct PvpArenaShopItemViewData {
    /// The shop row's.
    std::string itemId;
    std::string title;
    RewardItemData icon;
    /// Arena coupons for one.
    int price = 0;
    /// Purchases left this arena week.
    int remaining = 0;
    /// The balance covers one.
    bool canAfford = false;

    bool Buyable() const { return canAfford && remaining > 0; }
};

struct PvpArenaShopPopupData {
    /// Those that can be bought first.
    std::vector<PvpArenaShopItemViewData> items;
    std::int64_t currencyBalance = 0;
    /// The time until the goods renew, with the week, is known: not while the week turns.
    bool hasRefreshTime = false;
    /// As of when the record was filled.
    TimeSpan refreshTimeRemaining;
    /// An item's buy button, by its place in `items`.
    std::function<void(int)> onItemPressed;
    /// The player closes the shop.
    std::function<void()> onClose;
};

/// One item of the shop: its reward, what is left of it this week and its price.
class PvpArenaShopItemView final : public Behaviour {
public:
    explicit PvpArenaShopItemView(Node& node) : Behaviour(node) {}

    void Bind(const PvpArenaShopItemViewData& item);
    Node& BuyButton() const { return _buyButton; }

private:
    Node& _buyButton = Find("buyButton");
};

/// The week's shop, priced in arena coupons.
class PvpArenaShopPopup final : public PopupBase<PvpArenaShopPopupData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaShop";

    explicit PvpArenaShopPopup(Node& node);

    void OnClosePressed() override;

private:
    void OnBeforeShow() override { _openedAnew = true; }
    void OnShow(const PvpArenaShopPopupData& data) override;
    void OnUpdate() override;
    /// Writes the record in; the countdown starts again from its time.
    void UpdateUI();
    /// Made the first time a shop is that long, and kept for every later one.
    PvpArenaShopItemView& ItemView(std::size_t index);
    void ShowTimer();

    Node& _itemContainer = Find("itemContainer");
    Node& _itemPrefab = Find("itemPrefab");
    Label& _refreshTimerText = Find<Label>("weekTimerText");
    std::vector<PvpArenaShopItemView*> _cells;
    /// The whole seconds on show; -1 has the next frame write them.
    int _shownTimerSeconds = -1;
    /// The unscaled time from which the record's time to the renewal counts down.
    float _openUnscaledTime = 0;
    std::string _refreshInFormat;
    bool _openedAnew = false;
};

} // namespace vg
