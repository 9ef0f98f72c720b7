/*
 * Taps are wired once, in the constructor, while the pictures and the count are set anew from the
 * data on each show. The popup ends through one of two callbacks, the chosen face or the close.
 */
#include "liveops/diceboard/MagicDicePopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/diceboard/ZadireduMessages.h"
#include "liveops/diceboard/ZadireduThemes.h"

#include <fmt/format.h>

namespace vg {

MagicDicePopup::MagicDicePopup(Node& node, Deps deps) : PopupBase(node), _deps(deps) {
    OnTap("backgroundButton", [this] { OnCloseClicked(); });
    // Wires "face1" to "face6"; `face` is captured by value because the loop variable is gone by
    // the time of a tap.
    for (int face = 1; face <= Faces; ++face)
        OnTap(fmt::format("face{}", face), [this, face] { OnDiceFaceClicked(face); });
}

void MagicDicePopup::OnBeforeShow() { _eventEndedSub = CloseOnEventEnded(_deps.router, *this); }

void MagicDicePopup::OnShow(const MagicDicePopupData& data) {
    ApplyTheme(_deps.themes.Get(data.ThemeKey));
    Find<Image>("diceIcon").SetSprite(data.DiceIcon);
    Find<Label>("countText").SetText(fmt::format("x{}", data.MagicDiceCount));
}

void MagicDicePopup::ApplyTheme(const ZadireduBoardThemeSo& theme) {
    Find<Image>("headerImage").SetSprite(theme.magicDiceHeader);
}

// A face both reports its value and closes the popup; the close callback is not called.
void MagicDicePopup::OnDiceFaceClicked(int faceValue) {
    // The callback is copied into the closure, and an empty one is skipped, since calling it would
    // throw.
    Answer([select = Data().OnNumberSelected, faceValue] {
        if (select) select(faceValue);
    });
}

} // namespace vg
