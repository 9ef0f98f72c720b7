#include "liveops/trials/RushArenaCard.h"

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

RushArenaCard::RushArenaCard(Node& node, Deps deps) : SideModeCard(node), _deps(deps) {
    Listen(node.Get<Button>().OnClick, this, &RushArenaCard::OnTapped);
}

void RushArenaCard::OnTapped() {
    using enum RushArenaCardState;
    _deps.funnel.LogOpenAttempt();
    switch (_deps.race.GetCardState()) {
    case Active: _deps.popup.Execute(); return;
    case Locked:
        return _deps.router.Publish(
            ShowGlobalInfoCommand{Loc::Format(LocKeys::UnlocksAtChapter, _deps.race.UnlockLevel())});
    case Inactive: return _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("RushArena/NotStartedYet")});
    case NotAvailable:
    case FeatureDisabled: return _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("RushArena/NotAvailable")});
    }
}

bool RushArenaCard::HasNotification() const { return _deps.race.HasNotification(); }

void RushArenaCard::OnUpdate() {
    using enum RushArenaCardState;
    const RushArenaCardState state = _deps.race.GetCardState();
    GetNode().SetActive(state != FeatureDisabled);
    // Grey while it can't be entered: locked, between events, or without its server.
    GetNode().GetOrAdd<PanelGroup>().SetGreyed(state != Active);
    Find("lockedPanel").SetActive(state == Locked);
    if (state == Locked)
        Find<Label>("lockText").SetText(Loc::Format(LocKeys::UnlocksAtChapter, _deps.race.UnlockLevel()));
    ShowTickets(_deps.race.GetTicketCount());
    ShowTimes(state);
    ShowDot(HasNotification());
}

void RushArenaCard::ShowTimes(RushArenaCardState state) {
    using enum RushArenaCardState;
    // Past a boundary of the event, a word holds the timer's place until the next state comes; words as they stand.
    if (state == Inactive) {
        const std::optional<TimeSpan> start = _deps.race.TryGetTimeUntilEventStart();
        return ShowTimerNote(start ? FormatCooldown(*start, Loc::Get("RushArena/ArenaStartsIn")) : "Starting...");
    }
    if (state != Active) return ShowRefreshTime(std::nullopt);
    const std::optional<TimeSpan> eventLeft = _deps.race.TryGetRemainingEventTime();
    if (!eventLeft) return ShowTimerNote("Finished");
    if (const std::optional<TimeSpan> dayLeft = _deps.race.TryGetRemainingDailyTime()) return ShowRefreshTime(dayLeft);
    // Between the day's board and the next, the event's own end.
    ShowTimerNote(FormatCooldown(*eventLeft, Loc::Get("RushArena/EventEndsIn")));
}

} // namespace vg
