#include "liveops/diceboard/MagicDicePopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace vg {

MagicDicePopup::MagicDicePopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    for (int face = 1; face <= Faces; ++face)
        OnTap(fmt::format("face{}", face), [this, face] { Answer([this, face] { Data().onNumberSelected(face); }); });
}

void MagicDicePopup::OnShow(const MagicDicePopupData& data) {
    Find<Label>("countText").SetText(fmt::format("{} x{}", Loc::Get("Zadiredu/MagicDiceHeld"), data.magicDiceCount));
}

} // namespace vg
