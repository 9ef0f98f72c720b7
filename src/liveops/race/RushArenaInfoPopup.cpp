/*
 * Closes from the backdrop and the OK button alike, and on show replaces a text of the layout only
 * where the data brings words for it.
 */
#include "liveops/race/RushArenaInfoPopup.h"

#include "engine/ui/Label.h"

namespace vg {

RushArenaInfoPopup::RushArenaInfoPopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("okButton", [this] { OnClosePressed(); });
}

void RushArenaInfoPopup::OnShow(const RushArenaInfoPopupData& data) {
    if (!data.title.empty()) Find<Label>("titleText").SetText(data.title);
    if (!data.infoText.empty()) Find<Label>("infoText").SetText(data.infoText);
}

} // namespace vg
