#pragma once

#include "base/time/TimeSpan.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vg {

class RecyclingList;

struct PvpArenaShopItemData {
    RewardItemData reward;
    std::string title;
    int price = 0;
    int remaining = 0;
};

struct PvpArenaShopData {
    std::int64_t coupons = 0;
    /// Until the goods renew, with the week; unknown while the week turns.
    std::optional<TimeSpan> weekRemaining;
    std::vector<PvpArenaShopItemData> items;
    std::function<void(int)> onBuy;
};

/// The week's shop, priced in arena coupons.
class PvpArenaShopPopup final : public PopupBase<PvpArenaShopData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaShop";

    explicit PvpArenaShopPopup(Node& node);

private:
    void OnBeforeShow() override { _openedAnew = true; }
    void OnShow(const PvpArenaShopData& data) override;
    void BindItem(Node& cell, int index);

    RecyclingList& _list;
    std::map<const Node*, int> _itemOfNode;
    bool _openedAnew = false;
};

} // namespace vg
