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

void PvpArenaShopPopup::OnClosePressed() {
    if (!IsShowing()) return;
    Invoke(Data().onClose);
    PopupBase::OnClosePressed();
}

void PvpArenaShopPopup::OnShow(const PvpArenaShopPopupData& data) {
    Find<Label>("couponText").SetText(NumberFormatter::ToCompact(data.currencyBalance));
    ShowCountdown(Find("weekTimerText"),
                  data.hasRefreshTime ? std::optional(data.refreshTimeRemaining) : std::optional<TimeSpan>(),
                  Loc::Get("PvpArena/RefreshIn"), Loc::Get("PvpArena/Refreshing"));
    _list.SetRows(static_cast<int>(data.items.size()), [this](Node& cell, int index) { BindItem(cell, index); });
    // Opening starts at the top; a refill after a purchase keeps the player where they were.
    if (_openedAnew) {
        _openedAnew = false;
        _list.StopMovement();
        _list.ScrollToStart();
    }
}

void PvpArenaShopPopup::BindItem(Node& cell, int index) {
    cell.GetOrAdd<PvpArenaShopItemView>().Bind(Data().items[static_cast<std::size_t>(index)]);
    ListenOnce(*this, _itemOfNode, cell, index, "buyButton", [this](int item) { Invoke(Data().onItemPressed, item); });
}

void PvpArenaShopItemView::Bind(const PvpArenaShopItemViewData& item) {
    ShowRewardTiles(Find("rewardSlot"), std::span(&item.icon, 1));
    Find<Label>("titleText").SetText(item.title);
    Find<Label>("priceText").SetText(std::to_string(item.price));
    Find<Label>("remainingText").SetText(Loc::Format("Common/PurchasesLeft", item.remaining));
    Find("soldOut").SetActive(item.remaining < 1);
    // What can't be afforded still takes the tap, so that the lobby can say why; what is sold out can't.
    _buyButton.GetOrAdd<PanelGroup>().SetInteractable(item.remaining > 0);
    GetNode().Get<Image>().SetSprite(item.Buyable() ? "ui/card_selected" : "ui/card");
    _buyButton.Get<Image>().SetSprite(item.Buyable() ? "ui/button_green" : "ui/button_gray");
}

} // namespace vg
