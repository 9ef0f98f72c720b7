#pragma once

#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

/// One way to get more hero cards: its words, its icon, and where its button leads.
struct GetHeroCardsRowModel {
    /// Of the row's node: its place's.
    std::string name;
    std::string title;
    std::string description;
    std::string icon;
    bool isActive = false;
    /// Runs for an inactive row too, which then says why it is.
    std::function<void()> onGo;
};

struct GetHeroCardsPopupData {
    std::string title;
    RewardItemData cardReward;
    int ownedCards = 0;
    int requiredCards = 0; ///< 0 at the last star.
    std::vector<GetHeroCardsRowModel> rows;
};

/// Shows how many of a hero's cards are still needed, and the places where they can be won.
class GetHeroCardsPopup final : public PopupBase<GetHeroCardsPopupData> {
public:
    static constexpr PopupKey Key = "Popup_GetHeroCards";

    explicit GetHeroCardsPopup(Node& node);

private:
    void OnShow(const GetHeroCardsPopupData& data) override;
    void AddRow(const GetHeroCardsRowModel& model);

    Node& _rows = Find("sources");
};

} // namespace vg
