#include "pvp/arena_ui/PvpArenaInfoPopup.h"

#include "engine/ui/Label.h"

namespace vg {

PvpArenaInfoPopup::PvpArenaInfoPopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("okButton", [this] { OnClosePressed(); });
}

void PvpArenaInfoPopup::OnShow(const PvpArenaInfoPopupData& data) {
    // A missing value leaves the words the label already had, from the layout or the last showing.
    if (!data.title.empty()) Find<Label>("titleText").SetText(data.title);
    if (!data.text.empty()) Find<Label>("bodyText").SetText(data.text);
}

} // namespace vg
