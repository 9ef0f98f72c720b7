#include "liveops/trials/TowerCard.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "liveops/tower/TreasureTowerPopupHandler.h"
#include "liveops/tower/TreasureTowerService.h"
#include "meta/tutorial/IFTUEService.h"

namespace vg {

TowerCard::TowerCard(Node& node, Deps deps) : SideModeCard(node), _deps(deps) {
    Listen(node.Get<Button>().OnClick, [this] { OnTapped(); });
}

bool TowerCard::HasNotification() const {
    return _wasUnlocked && _deps.ftue.HasSeenTrigger("TreasureTowerUnlock") &&
           (_deps.tower.HasTickets() || _deps.tower.HasRewardedAd());
}

// Once open, the tower stays open for as long as the screen lives.
void TowerCard::OnUpdate() {
    if (!_wasUnlocked) {
        _wasUnlocked = _deps.tower.IsUnlocked();
        Node& locked = Find("lockedPanel");
        if (locked.IsActiveSelf() == _wasUnlocked) locked.SetActive(!_wasUnlocked);
        if (!_wasUnlocked) {
            // The reason names the chapter that opens the tower, which stays the same while the card is locked.
            if (!_lockWritten) {
                std::string reason;
                _deps.tower.IsFeatureEnabled(reason);
                Find<Label>("lockedPanel/lockText").SetText(reason);
                _lockWritten = !reason.empty();
            }
            return ShowDot(false);
        }
    }
    ShowRefreshTime(_deps.tower.TryGetTimeUntilNextRefresh());
    ShowTickets(_deps.tower.GetTicketCount());
    ShowDot(HasNotification());
}

void TowerCard::OnTapped() {
    std::string reason;
    if (!_deps.tower.IsFeatureEnabled(reason)) {
        _deps.router.Publish(ShowGlobalInfoCommand{reason});
        return;
    }
    _deps.popup.Execute();
}

} // namespace vg
