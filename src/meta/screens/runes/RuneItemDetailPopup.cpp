#include "meta/screens/runes/RuneItemDetailPopup.h"

#include "core/text/Loc.h"
#include "data/loadout/RuneDataRepo.h"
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
    Listen(_deps.repo.OnDataChanged, [this] { Refresh(); });
}

void RuneItemDetailPopup::Refresh() {
    if (!IsShowing()) return;
    if (const std::optional<RunePreview>& preview = Data().preview) {
        Find("equipButton").SetActive(false);
        const auto details = _deps.describer.Rune(preview->runeId, preview->rarity);
        if (!details) return Hide();
        return _body.Show(*details);
    }
    Find("equipButton").SetActive(true);
    const auto rune = _deps.repo.TryGetRuneByGuid(Data().runeGuid);
    const auto details = rune ? _deps.describer.Rune(rune->RuneId, rune->Rarity) : std::nullopt;
    if (!details) return Hide();
    _body.Show(*details);

    _isEquipped = rune->IsEquipped;
    const bool hasTwin = RuneUtil::FindEquippedSameId(_deps.repo.GetData().items, rune->RuneId) != nullptr;
    const char* action = rune->IsEquipped ? "Common/Unequip" : hasTwin ? "RuneItemDetail/Swap" : "Common/Equip";
    Find<Label>("equipButton").SetText(Loc::Get(action));
    SetButtonSkin(Find("equipButton"), rune->IsEquipped ? ButtonColorPreset::Blue : ButtonColorPreset::Yellow);
}

} // namespace vg
