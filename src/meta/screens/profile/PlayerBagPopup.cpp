/*
 * Draws the bag as a grid of reward tiles and names the current order on the sort button. Cells
 * are cloned when the items outnumber them and are never removed, so each redraw fills or hides
 * every one.
 */
#include "meta/screens/profile/PlayerBagPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/services/profile/PlayerBagService.h"

namespace vg {
namespace {

constexpr float ActionableIconScale = 1.2f;

void SetUpCell(Node& cell, const BagItemDisplayData& item) {
    cell.SetName("bagCell");
    RewardItemView& tile = cell.GetOrAdd<RewardItemView>();
    tile.Setup(item.rewardData);
    // The scale is set for plain items too, since the cell may have held a chest before.
    tile.SetIconScale(item.isActionable ? ActionableIconScale : 1);
    cell.Find("redDot").SetActive(item.isActionable);
}

} // namespace

PlayerBagPopup::PlayerBagPopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { Hide(); });
    OnTap("sortButton", [this] { Data().onSortToggled(); });
}

void PlayerBagPopup::DisplayItems(const PlayerBagPopupData& data) {
    Find<Label>("sortButton")
        .SetText(Loc::Get(data.sortMode == BagSortMode::ByAcquisition ? "PlayerBag/Latest" : "PlayerBag/Default"));

    while (_cells.size() < data.items.size()) _cells.push_back(&Find("cellTemplate").Clone(Find("cells")));
    // With five cells and three items, cells 0 to 2 are filled, while 3 and 4 are hidden and their
    // tiles go back to scale 1.
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        _cells[index]->SetActive(index < data.items.size());
        if (index < data.items.size())
            SetUpCell(*_cells[index], data.items[index]);
        else if (auto* tile = _cells[index]->TryGet<RewardItemView>())
            tile->SetIconScale(1);
    }
}

} // namespace vg
