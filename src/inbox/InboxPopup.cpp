/*
 * Fills the mail list from the popup's stored data and turns taps back into the callbacks that
 * data carries. Showing and updating share one path: UpdateItems stores the new items and runs
 * OnShow again, so the empty state, the Claim All button and the rows agree. Rows read the stored
 * items when bound and when tapped, so the items are replaced before the list is.
 */
#include "inbox/InboxPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <algorithm>

namespace vg {

InboxPopup::InboxPopup(Node& node) : PopupBase(node), _list(Find<RecyclingList>("mailList")) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("claimAllButton", [this] {
        if (Data().onClaimAll) Data().onClaimAll();
    });
}

void InboxPopup::OnShow(const InboxPopupData& data) {
    Find("emptyState").SetActive(data.items.empty());
    // Claim All pays only mails that carry rewards; with none left it greys out, and a tap says so.
    Find<Button>("claimAllButton").SetGreyed(std::ranges::none_of(data.items, [](const InboxItemData& item) {
        return !item.rewardPreview.empty();
    }));
    _list.SetRows(static_cast<int>(data.items.size()), [this](Node& row, int index) { BindRow(row, index); });
    _list.ScrollToItem(0);
}

void InboxPopup::UpdateItems(std::vector<InboxItemData> items) {
    if (!IsShowing()) return;
    Data().items = std::move(items);
    OnShow(Data());
}

void InboxPopup::BindRow(Node& row, int index) {
    const InboxItemData& item = Data().items[static_cast<std::size_t>(index)];
    row.Find<Label>("titleText").SetText(item.title);
    row.Find<Label>("dateText").SetText(item.dateText);
    ShowRewardTiles(row.Find("rewardPreview"), item.rewardPreview);
    // The insertion reports true only for a node not seen before, while the index is overwritten
    // at each binding. A node bound to 0 and later to 7 has one listener, which opens mail 7.
    if (_rowOfNode.insert_or_assign(&row, index).second)
        Listen(row.Find<Button>("rowButton").OnClick, [this, &row] { HandleTap(_rowOfNode.at(&row)); });
}

void InboxPopup::HandleTap(int index) {
    const auto& items = Data().items;
    // An index noted for a longer list can outlast it: after five mails shrink to two, index 4 is
    // ignored.
    if (index >= 0 && index < static_cast<int>(items.size()) && items[static_cast<std::size_t>(index)].onTap)
        items[static_cast<std::size_t>(index)].onTap();
}

} // namespace vg
