#include "pvp/arena_ui/PvpArenaShopPopup.h"

#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "pvp/arena_ui/ArenaPopupKit.h"

#include <algorithm>
#include <cmath>

namespace vg {

// The shop closes by its back button and the back action only; a tap beside it does nothing.
PvpArenaShopPopup::PvpArenaShopPopup(Node& node) : PopupBase(node) {}

void PvpArenaShopPopup::OnClosePressed() {
    if (!IsShowing()) return;
    Invoke(Data().onClose);
    PopupBase::OnClosePressed();
}

void PvpArenaShopPopup::OnShow(const PvpArenaShopPopupData&) {
    UpdateUI();
    // Opening starts at the top; a refill after a purchase keeps the player where they were.
    if (_openedAnew) {
        _openedAnew = false;
        auto& scroll = Find<ScrollView>("scrollRect");
        scroll.StopMovement();
        scroll.ScrollToStart();
    }
}

void PvpArenaShopPopup::UpdateUI() {
    const PvpArenaShopPopupData& data = Data();
    _shownTimerSeconds = -1;
    _openUnscaledTime = GetScheduler().UnscaledTime();
    _refreshInFormat = Loc::Get("PvpArena/RefreshIn");
    Find<Label>("couponText").SetText(NumberFormatter::ToCompact(data.currencyBalance));
    if (data.hasRefreshTime)
        ShowTimer();
    else
        _refreshTimerText.SetText(Loc::Get("PvpArena/Refreshing"));
    for (std::size_t index = 0; index < data.items.size(); ++index) ItemView(index).Bind(data.items[index]);
    for (std::size_t index = data.items.size(); index < _cells.size(); ++index)
        _cells[index]->GetNode().SetActive(false);
}

PvpArenaShopItemView& PvpArenaShopPopup::ItemView(std::size_t index) {
    while (_cells.size() <= index) {
        Node& node = _itemPrefab.Clone(_itemContainer);
        node.SetName("item");
        auto& view = node.Add<PvpArenaShopItemView>();
        const int slot = static_cast<int>(_cells.size());
        Listen(view.BuyButton().Get<Button>().OnClick, [this, slot] { Invoke(Data().onItemPressed, slot); });
        _cells.push_back(&view);
    }
    PvpArenaShopItemView& view = *_cells[index];
    view.GetNode().SetActive(true);
    return view;
}

void PvpArenaShopPopup::OnUpdate() {
    if (IsShowing() && Data().hasRefreshTime) ShowTimer();
}

void PvpArenaShopPopup::ShowTimer() {
    // On real time, unscaled: the week runs on whatever the game's clock does meanwhile.
    const float elapsed = GetScheduler().UnscaledTime() - _openUnscaledTime;
    const float left = static_cast<float>(Data().refreshTimeRemaining.TotalSeconds()) - elapsed;
    const int seconds = std::max(static_cast<int>(std::ceil(left)), 0);
    if (seconds == _shownTimerSeconds) return;
    _shownTimerSeconds = seconds;
    if (seconds == 0)
        _refreshTimerText.SetText(Loc::Get("PvpArena/Refreshing"));
    else
        _refreshTimerText.SetText(FormatCooldown(TimeSpan::FromSeconds(seconds), _refreshInFormat));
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
