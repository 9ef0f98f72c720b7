#include "pvp/arena_ui/PvpArenaShopPopup.h"

#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "pvp/arena_ui/ArenaPopupKit.h"

namespace vg {

// The shop closes by its back button and the back action only; a tap beside it does nothing.
PvpArenaShopPopup::PvpArenaShopPopup(Node& node) : PopupBase(node), _list(Find<RecyclingList>("itemList")) {}

void PvpArenaShopPopup::OnShow(const PvpArenaShopData& data) {
    Find<Label>("couponText").SetText(NumberFormatter::ToCompact(data.coupons));
    ShowCountdown(Find("weekTimerText"), data.weekRemaining, Loc::Get("PvpArena/RefreshIn"),
                  Loc::Get("PvpArena/Refreshing"));
    _list.SetRows(static_cast<int>(data.items.size()), [this](Node& cell, int index) { BindItem(cell, index); });
    // Opening starts at the top; a refill after a purchase keeps the player where they were.
    if (_openedAnew) {
        _openedAnew = false;
        _list.StopMovement();
        _list.ScrollToStart();
    }
}

void PvpArenaShopPopup::BindItem(Node& cell, int index) {
    const PvpArenaShopItemData& item = Data().items[static_cast<std::size_t>(index)];
    ShowRewardTiles(cell.Find("rewardSlot"), std::span(&item.reward, 1));
    cell.Find<Label>("titleText").SetText(item.title);
    cell.Find<Label>("priceText").SetText(std::to_string(item.price));
    cell.Find<Label>("remainingText").SetText(Loc::Format("Common/PurchasesLeft", item.remaining));
    cell.Find("soldOut").SetActive(item.remaining < 1);
    // What can't be afforded still takes the tap, so that the lobby can say why; what is sold out can't.
    Node& buy = cell.Find("buyButton");
    buy.GetOrAdd<PanelGroup>().SetInteractable(item.remaining > 0);
    const bool buyable = item.remaining >= 1 && item.price <= Data().coupons;
    cell.Get<Image>().SetSprite(buyable ? "ui/card_selected" : "ui/card");
    buy.Get<Image>().SetSprite(buyable ? "ui/button_green" : "ui/button_gray");
    ListenOnce(*this, _itemOfNode, cell, index, "buyButton", [this](int item) { Invoke(Data().onBuy, item); });
}

} // namespace vg
