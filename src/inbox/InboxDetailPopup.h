#pragma once

#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

struct InboxDetailData {
    std::string title;
    std::string body;
    std::string sender;
    /// The day it came, in the device's time zone.
    std::string dateText;
    std::vector<RewardItemData> rewards;
    std::function<void()> onClaim;
};

/// One mail, read whole, and its claim.
class InboxDetailPopup final : public PopupBase<InboxDetailData> {
public:
    static constexpr PopupKey Key = "Popup_InboxDetail";

    explicit InboxDetailPopup(Node& node);

private:
    void OnShow(const InboxDetailData& data) override;
};

} // namespace vg
