#pragma once

#include "base/container/Handler.h"
#include "meta/model/rewards/RewardItemData.h"

#include <string>
#include <vector>

namespace vg {

class IapService;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class RewardSortService;
struct RewardItem;

/// What the season pass's and the bounty pass's purchase handlers share: one layout or another of the pass purchase
/// popup, showing every reward that a bought track opens and its price, and asking whether to buy it. The purchase
/// itself is the caller's.
class TrackPurchaseHandler : public Handler {
protected:
    struct Kit {
        PopupLoader& popups;
        const RewardFactory& factory;
        const RewardDisplayService& display;
        const RewardSortService& sorter;
        IapService& store;
    };
    explicit TrackPurchaseHandler(Kit kit) : _kit(kit) {}

    /// True when the player pressed buy, false when the popup was closed.
    Task<bool> Ask(std::string popupKey, std::string title, std::vector<RewardItemData> rewards, std::string sku,
                   bool isLegendary);
    /// A track's rewards as tiles: like rewards merged, in their usual order.
    std::vector<RewardItemData> PreviewOf(const std::vector<RewardItem>& items) const;

private:
    Kit _kit;
};

} // namespace vg
