#pragma once

#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <vector>

namespace vg {

enum class BagSortMode;

/// One thing in the bag, and whether a tap opens it.
struct BagItemDisplayData {
    RewardItemData rewardData;
    /// A chest, which a tap opens.
    bool isActionable = false;
};

struct PlayerBagPopupData {
    std::vector<BagItemDisplayData> items;
    BagSortMode sortMode{};
    std::function<void()> onSortToggled{};
};

/// The grid of what the player holds, with a button that switches its order.
class PlayerBagPopup final : public PopupBase<PlayerBagPopupData> {
public:
    static constexpr PopupKey Key = "Popup_PlayerBag";

    explicit PlayerBagPopup(Node& node);

    void DisplayItems(const PlayerBagPopupData& data);

private:
    void OnShow(const PlayerBagPopupData& data) override { DisplayItems(data); }

    /// Those beyond the items are inactive, and kept for later.
    std::vector<Node*> _cells;
};

} // namespace vg
