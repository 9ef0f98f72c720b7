#include "meta/screens/runes/RuneSwapPopup.h"

#include "engine/scene/Node.h"
#include "meta/kit/items/ItemDetailBody.h"

namespace vg {

RuneSwapPopup::RuneSwapPopup(Node& node) : PopupBase(node) {
    OnTap("confirmButton", [this] { Answer(Data().onConfirmed); });
    OnTap("cancelButton", [this] { Hide(); });
}

void RuneSwapPopup::OnShow(const RuneSwapPopupData& data) {
    ShowCard("upperCard", data.oldRune);
    ShowCard("lowerCard", data.newRune);
}

void RuneSwapPopup::ShowCard(std::string_view card, ItemDetails rune) {
    std::erase_if(rune.abilities, [](const ItemDetails::Ability& ability) { return !ability.isUnlocked; });
    Find(card).GetOrAdd<ItemDetailBody>().Show(rune);
}

} // namespace vg
