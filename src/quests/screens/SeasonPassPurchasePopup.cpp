/*
 * Fills the purchase popup from its data and routes a tap on buy or on the background to the
 * matching callback through Answer.
 */
#include "quests/screens/SeasonPassPurchasePopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/kit/rewards/RewardItemView.h"

namespace vg {

SeasonPassPurchasePopup::SeasonPassPurchasePopup(Node& node) : PopupBase(node) {
    OnTap("buyButton", [this] { Answer(Data().OnPurchase); });
    // Goes through OnClosePressed, so a tap beside the popup gives the OnClose answer just as
    // closing does.
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void SeasonPassPurchasePopup::OnShow(const SeasonPassPurchasePopupData& data) {
    Find<Label>("titleText").SetText(data.Title);
    Find<Label>("descriptionText").SetText(data.Description);
    Find<Label>("buyButton/label").SetText(data.Price);
    Find("epicLook").SetActive(!data.IsLegendary);
    Find("legendaryLook").SetActive(data.IsLegendary);
    ShowRewardTiles(Find("rewards"), data.Rewards);
    // The scroll view is optional in the prefab; where there is one, a new showing starts at the
    // first reward.
    if (auto* scroll = GetNode().TryFind("rewardScroll")) scroll->Get<ScrollView>().ScrollToStart();
}

} // namespace vg
