/*
 * Writes the player's coins and experience in compact form into two labels, and does so again
 * whenever the inventory reports a change.
 */
#include "menu/frame/HeaderComponent.h"

#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/ui/Label.h"

namespace vg {

HeaderComponent::HeaderComponent(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _coinText(Find<Label>("coinText")), _expText(Find<Label>("expText")) {
    Listen(_deps.inventory.OnDataChanged, this, &HeaderComponent::UpdateUI);
    // The event only tells of later changes, so the first values are written here.
    UpdateUI();
}

void HeaderComponent::UpdateUI() {
    const InventoryData& data = _deps.inventory.GetData();
    _coinText.SetText(Loc::Format("HeaderComponent/Coin", NumberFormatter::ToCompact(data.coins)));
    _expText.SetText(Loc::Format("HeaderComponent/XP", NumberFormatter::ToCompact(data.exp)));
}

} // namespace vg
