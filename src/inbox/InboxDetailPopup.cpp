/*
 * Fills the popup's named nodes from the data it is shown with, and turns taps into closing or the
 * caller's claim callback.
 */
#include "inbox/InboxDetailPopup.h"

#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardItemView.h"

namespace vg {

InboxDetailPopup::InboxDetailPopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("claimButton", [this] {
        // The popup stays open here; hiding it is left to the callback's owner.
        if (Data().onClaim) Data().onClaim();
    });
}

void InboxDetailPopup::OnShow(const InboxDetailData& data) {
    Find<Label>("titleText").SetText(data.title);
    Find<Label>("bodyText").SetText(data.body);
    Find<Label>("senderText").SetText(data.sender + "\n" + data.dateText);
    Find("rewardsSection").SetActive(!data.rewards.empty());
    ShowRewardTiles(Find("rewardItems"), data.rewards);
}

} // namespace vg
