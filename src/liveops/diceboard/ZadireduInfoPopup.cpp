/*
 * Wires the rules page so that a tap on the background and the end of the event both run
 * OnClosePressed.
 */
#include "liveops/diceboard/ZadireduInfoPopup.h"

#include "liveops/diceboard/ZadireduMessages.h"

namespace vg {

ZadireduInfoPopup::ZadireduInfoPopup(Node& node, Deps deps) : PopupBase(node), _deps(deps) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void ZadireduInfoPopup::OnActivated() { _eventEndedSub = CloseOnEventEnded(_deps.router, *this); }

} // namespace vg
