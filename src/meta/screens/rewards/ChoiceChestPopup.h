#pragma once

#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

/// The chest being opened, what may be picked from it and how many, and who is given the picks.
struct ChoiceChestPopupData {
    std::string title;
    std::string instruction;
    RewardItemData chest;
    std::vector<RewardItemData> items;
    /// How many may be picked in all.
    int pickBudget = 0;
    /// Is given the count picked of each item. The popup stays open.
    std::function<void(std::vector<int>)> onUse;
};

/// Lets the player spread a number of choice chests over the things that they can give.
class ChoiceChestPopup final : public PopupBase<ChoiceChestPopupData> {
public:
    static constexpr PopupKey Key = "Popup_ChoiceChest";

    explicit ChoiceChestPopup(Node& node);

private:
    void OnShow(const ChoiceChestPopupData& data) override;
    void OnHide() override;
    void AddCell(const RewardItemData& item);
    void Step(std::size_t item, int change);
    void Refresh();
    void OnUsePressed();
    int TotalSelected() const;

    Node& _items = Find("items");
    Node& _cellTemplate = Find("cell");
    std::vector<Node*> _cells;
    std::vector<int> _selectedCounts;
};

} // namespace vg
