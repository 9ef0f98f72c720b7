#include "liveops/tower/TreasureTowerInsufficientCurrencyHandler.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "liveops/tower/TreasureTowerInsufficientCurrencyPopup.h"
#include "liveops/tower/TreasureTowerPackPurchaseService.h"
#include "liveops/tower/TreasureTowerService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardFactory.h"
#include "shop/store/IapService.h"
#include "ui/popups/PopupLoader.h"

#include <utility>

namespace vg {

Task<bool> TreasureTowerInsufficientCurrencyHandler::Execute(int gemsMissing, std::string popupText) {
    const auto pack = _deps.tower.TryGetPackConfigForAmount(gemsMissing);
    if (!pack) {
        GameLogger::LogWarning("TREASURE_TOWER",
                               "[TreasureTowerInsufficientCurrency] No pack config found for amount: {}", gemsMissing);
        co_return false;
    }
    TreasureTowerInsufficientCurrencyPopupData data{.popupText = std::move(popupText)};
    for (const RewardItem& item : pack->first.rewards)
        data.packCard.rewards.push_back(_deps.display.ToRewardItemData(_deps.factory.Create(item)));
    data.packCard.priceText = _deps.store.GetProductPrice(pack->first.sku);
    data.packCard.value = pack->first.visibleValue;
    data.onPurchase = Bind([this, sku = pack->first.sku] { return Buy(sku); });
    co_await _deps.popups.ShowUntilClosed<TreasureTowerInsufficientCurrencyPopup>(std::move(data));
    // The run goes on only once the player has seen what the pack gave.
    if (_granted && !_granted->empty()) co_await _deps.rewards.Execute(*std::exchange(_granted, std::nullopt));
    co_return _bought;
}

// The store delivers the pack to its grant, whatever becomes of this popup; this only takes what it gave, for the flow
// to show once the popup is gone.
Task<> TreasureTowerInsufficientCurrencyHandler::Buy(std::string sku) {
    if (_isBuying || _bought) co_return;
    const Guard buying = Guard::Raise(_isBuying);
    if (!co_await _deps.store.Purchase(std::move(sku))) co_return;
    _bought = true;
    _granted = _deps.packs.ConsumeLastPurchaseRewards();
    if (auto* popup = _deps.popups.GetOrLoad<TreasureTowerInsufficientCurrencyPopup>()) popup->Hide();
}

} // namespace vg
