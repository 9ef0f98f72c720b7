/*
 * Copies the cave service's refresh time, ticket count and dot state to the shared card on each
 * update, and runs the popup handler on a tap.
 */
#include "liveops/trials/CoinCaveCard.h"

#include "engine/ui/Button.h"
#include "liveops/coincave/CoinCaveHandler.h"
#include "liveops/coincave/CoinCaveService.h"
#include "meta/tutorial/IFTUEService.h"

namespace vg {

CoinCaveCard::CoinCaveCard(Node& node, Deps deps) : SideModeCard(node), _deps(deps) {
    Listen(node.Get<Button>().OnClick, [this] { _deps.popup.Execute(); });
}

bool CoinCaveCard::HasNotification() const {
    return _deps.ftue.HasSeenTrialIntro() && (_deps.cave.HasTickets() || _deps.cave.HasRewardedAd());
}

void CoinCaveCard::OnUpdate() {
    // An empty time is passed on as it is, and clears the line.
    ShowRefreshTime(_deps.cave.TryGetTimeUntilNextRefresh());
    ShowTickets(_deps.cave.GetTicketCount());
    ShowDot(HasNotification());
}

} // namespace vg
