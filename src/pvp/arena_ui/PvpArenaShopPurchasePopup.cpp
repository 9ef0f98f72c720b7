#include "pvp/arena_ui/PvpArenaShopPurchasePopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "pvp/arena_ui/ArenaPopupKit.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {

PvpArenaShopPurchasePopup::PvpArenaShopPurchasePopup(Node& node)
    : PopupBase(node), _slider(Find<Slider>("quantitySlider")) {
    _slider.SetWholeNumbers(true);
    Listen(_slider.OnValueChanged, [this] { ShowQuantity(); });
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("minusButton", [this] {
        if (_slider.Value() > 1) _slider.SetValue(_slider.Value() - 1);
    });
    OnTap("plusButton", [this] {
        if (_slider.Value() < _slider.Max()) _slider.SetValue(_slider.Value() + 1);
    });
    // Only reports the quantity: the lobby hides the picker as it buys.
    OnTap("confirmButton", [this] {
        if (!IsShowing()) return;
        // A copy: the purchase may show the picker again, with another record, before it returns.
        const auto purchase = Data().onPurchase;
        Invoke(purchase, Quantity());
    });
}

void PvpArenaShopPurchasePopup::OnClosePressed() {
    if (!IsShowing()) return;
    Invoke(Data().onClose);
    PopupBase::OnClosePressed();
}

void PvpArenaShopPurchasePopup::OnShow(const PvpArenaShopPurchasePopupData& data) {
    Find<Label>("itemNameText").SetText(data.title);
    ShowRewardTiles(Find("rewardSlot"), std::span(&data.icon, 1));
    Find<Label>("purchasesLeftText").SetText(Loc::Format("Common/PurchasesLeft", data.purchasesLeft));
    // One to buy at most: the slider stands at 1 and can't be moved.
    const bool movable = data.maxQuantity >= 2;
    _slider.SetRange(movable ? 1 : 0, movable ? static_cast<float>(data.maxQuantity) : 1);
    _slider.SetInteractable(movable);
    _slider.SetValue(1);
    ShowQuantity();
}

int PvpArenaShopPurchasePopup::Quantity() const { return static_cast<int>(_slider.Value()); }

void PvpArenaShopPurchasePopup::ShowQuantity() {
    const PvpArenaShopPurchasePopupData& data = Data();
    const std::int64_t cost = static_cast<std::int64_t>(Quantity()) * data.costPerUnit;
    Find<Label>("quantityText").SetText(std::to_string(Quantity()));
    Find<Label>("priceText").SetText(fmt::format("x{}", cost));
}

} // namespace vg
