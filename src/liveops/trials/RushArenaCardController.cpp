#include "liveops/trials/RushArenaCardController.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/race/RushArenaAnalytics.h"
#include "liveops/race/RushArenaHandler.h"
#include "liveops/race/RushArenaService.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr std::string_view ArenaEndFormat = "RushArena/VeilgateRushEndsIn";
constexpr std::string_view EventStartFormat = "RushArena/ArenaStartsIn";
constexpr std::string_view TicketRefreshFormat = "Common/TicketRefreshIn";

} // namespace

RushArenaCardController::RushArenaCardController(Node& node, Deps deps)
    : SideModeCard(node), _deps(deps), _raceTimer{Find<Label>("arenaEndTimerText")} {
    Listen(node.Get<Button>().OnClick, this, &RushArenaCardController::OnTapped);
    ShowWhile([&race = _deps.race] { return race.GetState().GetCardViewData().IsCardVisible; });
}

void RushArenaCardController::OnTapped() {
    _deps.funnel.LogOpenAttempt();
    // The state as it stood at the tap, whatever the service's next frames make of it.
    const std::unique_ptr<RushArenaStateBase> snapshot = _deps.race.GetStateSnapshot();
    if (const auto* active = dynamic_cast<const RushArenaActiveState*>(snapshot.get()); active && active->CanOpen()) {
        // The player opens the race: with no ticket left, the price of an entry counts as seen for the day. The
        // popup's return after a run is the same visit, and doesn't come this way.
        _deps.race.OnNotificationSeen();
        _deps.popup.Execute(*active);
        return;
    }
    _deps.router.Publish(ShowGlobalInfoCommand{snapshot->BlockedMessage()});
}

bool RushArenaCardController::HasNotification() const { return _deps.race.HasNotification(); }

void RushArenaCardController::OnUpdate() {
    const RushArenaCardViewData view = _deps.race.GetState().GetCardViewData();
    if (!view.IsCardVisible) return;
    // Grey while it can't be entered: locked, between events, or without its server.
    GetNode().GetOrAdd<PanelGroup>().SetGreyed(view.IsGrayedOut);
    ShowLock(view.IsLockActive, _deps.race.UnlockLevel());
    ShowTickets(_deps.race.GetTicketCount());
    ShowTimes(view);
    ShowDot(HasNotification());
}

void RushArenaCardController::ShowTimes(const RushArenaCardViewData& view) {
    _raceTimer.Show(view.ShowArenaTimer ? std::optional(view.ArenaTimer) : std::nullopt, ArenaEndFormat);
    // The refresh line holds the time until the event starts, or the day's refill, or a word past a boundary until
    // the next state comes; in days, hours, minutes or seconds as the time left asks.
    if (view.ShowInactiveTimer) return ShowTimerNote(view.InactiveTimer, EventStartFormat);
    if (view.ShowDailyTimer) return ShowTimerNote(view.DailyTimer, TicketRefreshFormat);
    if (view.ShowGraceText) return ShowTimerNote(view.GraceText);
    ShowRefreshTime(std::nullopt);
}

} // namespace vg
