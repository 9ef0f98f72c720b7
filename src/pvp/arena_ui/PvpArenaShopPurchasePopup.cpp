#include "pvp/arena_ui/PvpArenaShopPurchasePopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "pvp/arena_ui/ArenaPopupKit.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {

PvpArenaShopPurchasePopup::PvpArenaShopPurchasePopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("minusButton", [this] { SetQuantity(_quantity - 1); });
    OnTap("plusButton", [this] { SetQuantity(_quantity + 1); });
    OnTap("maxButton", [this] { SetQuantity(Data().maxQuantity); });
    OnTap("confirmButton", [this] {
        const int quantity = _quantity;
        const auto confirm = Data().onConfirm;
        Answer([confirm, quantity] { Invoke(confirm, quantity); });
    });
}

void PvpArenaShopPurchasePopup::OnShow(const PvpArenaShopPurchaseData& data) {
    Find<Label>("itemNameText").SetText(data.title);
    ShowRewardTiles(Find("rewardSlot"), std::span(&data.reward, 1));
    Find<Label>("purchasesLeftText").SetText(Loc::Format("Common/PurchasesLeft", data.purchasesLeft));
    SetQuantity(1);
}

void PvpArenaShopPurchasePopup::SetQuantity(int quantity) {
    const PvpArenaShopPurchaseData& data = Data();
    _quantity = std::clamp(quantity, 1, std::max(data.maxQuantity, 1));
    Find<Label>("quantityText").SetText(std::to_string(_quantity));
    Find<Label>("priceText").SetText(fmt::format("x{}", static_cast<std::int64_t>(_quantity) * data.price));
    Find<Button>("confirmButton").SetGreyed(static_cast<std::int64_t>(_quantity) * data.price > data.coupons);
}

} // namespace vg
