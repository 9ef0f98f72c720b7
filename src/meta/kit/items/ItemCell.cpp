/*
 * Shows an item card in a reusable cell that can be tapped. The constructor listens to the button
 * once, and Show only swaps the stored callback, so refilling a cell adds no second listener.
 */
#include "meta/kit/items/ItemCell.h"

#include "engine/ui/Button.h"
#include "meta/kit/visuals/ItemCard.h"
#include "ui/widgets/HighlightTarget.h"

namespace vg {

ItemCell::ItemCell(Node& node) : Behaviour(node), _card(Find("card").Add<ItemCard>()) {
    Listen(node.Get<Button>().OnClick, [this] {
        // A copy, since the tap may well fill this cell anew.
        if (const auto onTap = _onTap) onTap();
    });
}

ItemCard& ItemCell::Show(std::string name, const ItemFace& face, const CellMarks& marks, std::function<void()> onTap) {
    Node& node = GetNode();
    node.SetName(std::move(name));
    node.Get<Button>().SetInteractable(!marks.locked);
    // A tag set for the previous item would otherwise point at this one. A caller that wants one
    // must set it after Show.
    DropTourTag();
    _onTap = std::move(onTap);

    Find("betterIndicator").SetActive(marks.better);
    Find("notificationIcon").SetActive(marks.mergeable);
    Find("equippedIndicator").SetActive(marks.equipped);
    Find("checkIcon").SetActive(marks.chosen);
    Find("lockIcon").SetActive(marks.locked);
    Find("grayedOutBackground").SetActive(marks.chosen || marks.locked);
    _card.Show(face);
    return _card;
}

void ItemCell::DropTourTag() {
    if (auto* target = GetNode().TryGet<HighlightTarget>()) target->SetTargetId(HighlightTargetId::None);
}

} // namespace vg
