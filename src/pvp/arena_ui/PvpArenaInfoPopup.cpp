#include "pvp/arena_ui/PvpArenaInfoPopup.h"

#include "engine/ui/Label.h"

namespace vg {

PvpArenaInfoPopup::PvpArenaInfoPopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("okButton", [this] { OnClosePressed(); });
}

void PvpArenaInfoPopup::OnShow(const PvpArenaInfoData& data) {
    Find<Label>("titleText").SetText(data.title);
    Find<Label>("bodyText").SetText(data.text);
}

} // namespace vg
