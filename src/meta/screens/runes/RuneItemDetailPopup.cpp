/*
 * Fills a rune's detail popup from data that its opener has counted, and turns taps into signals
 * rather than acting on them. Refresh keeps whether the rune shown is worn, and the button's tap
 * reads that flag when pressed to choose between the equip and the unequip signal.
 */
#include "meta/screens/runes/RuneItemDetailPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "meta/kit/items/ItemDescriber.h"
#include "meta/kit/items/ItemDetailBody.h"
#include "meta/model/items/RuneUtil.h"
#include "ui/widgets/Skins.h"

namespace vg {

RuneItemDetailPopup::RuneItemDetailPopup(Node& node, Deps deps)
    : PopupBase(node), _deps(deps), _body(node.Add<ItemDetailBody>()) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("equipButton", [this] { _isEquipped ? OnUnequipPressed.Emit() : OnEquipPressed.Emit(); });
}

void RuneItemDetailPopup::Refresh(const RuneItemDetailPopupData& data) {
    const RuneItemData& rune = data.RuneData;
    std::optional<ItemDetails> details = _deps.describer.Rune(rune.RuneId, rune.Rarity);
    // This runs while the popup is being shown too, so a rune without a description hides it
    // before the body is drawn.
    if (!details) return Hide();
    // A rune's lines are its damage, then its health, at the values that the opener counted; a line of 0 is left out.
    if (details->stats.size() == 2) {
        details->stats[0].value = data.Damage;
        details->stats[1].value = data.Health;
    }
    _body.Show(*details);

    Find("equipButton").SetActive(!data.PreviewOnly);
    _isEquipped = rune.IsEquipped;
    // Being worn comes first: a rune that is itself equipped offers to unequip even when a twin is
    // worn as well.
    const char* action = _isEquipped              ? "Common/Unequip"
                         : data.HasSameIdEquipped ? "RuneItemDetail/Swap"
                                                  : "Common/Equip";
    Find<Label>("equipButton").SetText(Loc::Get(action));
    SetButtonSkin(Find("equipButton"), _isEquipped ? ButtonColorPreset::Blue : ButtonColorPreset::Yellow);
}

} // namespace vg
