/*
 * Keeps one count per offered item and redraws the cells whenever a count changes. OnShow builds
 * the cells, their buttons go through Step, which holds the counts within the budget, and the use
 * button passes the counts on in the order of the items. _cells and _selectedCounts run in
 * parallel, so they must grow and be cleared together.
 */
#include "meta/screens/rewards/ChoiceChestPopup.h"

#include "core/messages/EventBus.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "ui/widgets/HoldRepeatButton.h"

#include <fmt/format.h>

#include <numeric>

namespace vg {
namespace {

void Allow(Button& stepper, bool allowed) {
    stepper.SetInteractable(allowed);
    stepper.SetGreyed(!allowed);
}

} // namespace

ChoiceChestPopup::ChoiceChestPopup(Node& node) : PopupBase(node) {
    OnTap("useButton", [this] { OnUsePressed(); });
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void ChoiceChestPopup::OnShow(const ChoiceChestPopupData& data) {
    Find<Label>("chestName").SetText(data.title);
    Find<Label>("instructionText").SetText(data.instruction);
    Find("chest").GetOrAdd<RewardItemView>().Setup(data.chest);

    // Clears the cells of an earlier showing, so that they do not mix with the new ones.
    OnHide();
    for (const RewardItemData& item : data.items) AddCell(item);
    Refresh();
    Find<ScrollView>("scroll").ScrollToStart();
}

void ChoiceChestPopup::OnHide() {
    _items.DestroyChildren();
    _cells.clear();
    _selectedCounts.clear();
}

void ChoiceChestPopup::AddCell(const RewardItemData& item) {
    Node& cell = _cellTemplate.Clone(_items);
    cell.Find("rewardTile").Add<RewardItemView>().Setup(item);

    // Taken before the cell is added, so it is the cell's own place. Cells are not removed singly,
    // so the index that the buttons capture stays right until OnHide.
    const std::size_t index = _cells.size();
    cell.Find("minusButton").Add<HoldRepeatButton>().Configure([this, index] { Step(index, -1); });
    cell.Find("plusButton").Add<HoldRepeatButton>().Configure([this, index] { Step(index, 1); });
    _cells.push_back(&cell);
    _selectedCounts.push_back(0);
}

void ChoiceChestPopup::Step(std::size_t item, int change) {
    // With a budget of 3 and counts of 2 and 1, a plus is refused on either item; a minus on the
    // first leaves 1 and 1, and a plus works again on both.
    if (_selectedCounts[item] + change < 0 || TotalSelected() + change > Data().pickBudget) return;
    _selectedCounts[item] += change;
    Refresh();
}

void ChoiceChestPopup::Refresh() {
    const int total = TotalSelected();
    // Every cell is redrawn, not just the changed one, because the total decides whether each plus
    // button is allowed.
    for (std::size_t item = 0; item < _cells.size(); ++item) {
        const Node& cell = *_cells[item];
        const int count = _selectedCounts[item];
        cell.Find<Label>("countText").SetText(std::to_string(count));
        cell.Find("picked").SetActive(count > 0);
        Allow(cell.Find<Button>("minusButton"), count > 0);
        Allow(cell.Find<Button>("plusButton"), total < Data().pickBudget);
    }
    Find<Label>("selectionCountText").SetText(fmt::format("{0} / {1}", total, Data().pickBudget));
}

void ChoiceChestPopup::OnUsePressed() {
    if (TotalSelected() > 0)
        Data().onUse(_selectedCounts);
    else
        EventBus::Publish(ShowGlobalInfoCommand{Loc::Get("ChoiceChest/SelectAtLeast1Equipment")});
}

int ChoiceChestPopup::TotalSelected() const {
    return std::accumulate(_selectedCounts.begin(), _selectedCounts.end(), 0);
}

} // namespace vg
