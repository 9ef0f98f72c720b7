#include "liveops/diceboard/MagicDicePopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace vg {

MagicDicePopup::MagicDicePopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    for (int face = 1; face <= Faces; ++face)
        OnTap(fmt::format("face{}", face), [this, face] { Answer([this, face] { Data().onNumberSelected(face); }); });
}

void MagicDicePopup::OnShow(const MagicDicePopupData& data) {
    Find<Image>("headerImage").SetSprite(data.header);
    Find<Image>("diceIcon").SetSprite(data.diceIcon);
    Find<Label>("countText").SetText(fmt::format("x{}", data.magicDiceCount));
}

} // namespace vg
