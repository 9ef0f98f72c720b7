#pragma once

#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vg {

class RecyclingList;

/// One row of the inbox.
struct InboxItemData {
    std::string id;
    std::string title;
    /// How long ago it came.
    std::string dateText;
    std::vector<RewardItemData> rewardPreview;
    std::function<void()> onTap;
};

struct InboxPopupData {
    std::vector<InboxItemData> items;
    std::function<void()> onClaimAll;
};

/// The player's mail, newest first, with a way to claim it all.
class InboxPopup final : public PopupBase<InboxPopupData> {
public:
    static constexpr PopupKey Key = "Popup_Inbox";

    explicit InboxPopup(Node& node);

    /// Shows the rows again, at the top.
    void UpdateItems(std::vector<InboxItemData> items);

private:
    void OnShow(const InboxPopupData& data) override;
    void BindRow(Node& row, int index);

    void HandleTap(int index);

    RecyclingList& _list;
    /// A row is recycled for others: it is listened to once, and its mail looked up at the tap.
    std::map<const Node*, int> _rowOfNode;
};

} // namespace vg
