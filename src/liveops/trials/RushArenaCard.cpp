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
namespace {

constexpr std::string_view ArenaEndFormat = "RushArena/VeilgateRushEndsIn";
constexpr std::string_view EventStartFormat = "RushArena/ArenaStartsIn";
constexpr std::string_view TicketRefreshFormat = "Common/TicketRefreshIn";
// Past a boundary, until the next state comes: the same words in every language.
constexpr std::string_view StartingText = "Starting...";
constexpr std::string_view FinishedText = "Finished";

} // namespace

RushArenaCard::RushArenaCard(Node& node, Deps deps)
    : SideModeCard(node), _deps(deps), _raceTimer{Find<Label>("arenaEndTimerText")} {
    Listen(node.Get<Button>().OnClick, this, &RushArenaCard::OnTapped);
    ShowWhile([&race = _deps.race] { return race.GetCardState() != RushArenaCardState::FeatureDisabled; });
}

void RushArenaCard::OnTapped() {
    using enum RushArenaCardState;
    _deps.funnel.LogOpenAttempt();
    switch (_deps.race.GetCardState()) {
    case Active: _deps.popup.Execute(); return;
    case Locked:
        return _deps.router.Publish(
            ShowGlobalInfoCommand{Loc::Format(LocKeys::UnlocksAtChapter, _deps.race.UnlockLevel())});
    case Inactive:
        return _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("RushArenaInactiveState/VeilgateRushIsNotActive")});
    case NotAvailable:
        return _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(LocKeys::PleaseCheckYourInternetConnection)});
    case FeatureDisabled:
        return _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("RushArenaStateBase/VeilgateRushIsNotAvailable")});
    }
}

bool RushArenaCard::HasNotification() const { return _deps.race.HasNotification(); }

void RushArenaCard::OnUpdate() {
    using enum RushArenaCardState;
    const RushArenaCardState state = _deps.race.GetCardState();
    if (state == FeatureDisabled) return;
    // Grey while it can't be entered: locked, between events, or without its server.
    GetNode().GetOrAdd<PanelGroup>().SetGreyed(state != Active);
    ShowLock(state == Locked, _deps.race.UnlockLevel());
    ShowTickets(_deps.race.GetTicketCount());
    ShowTimes(state);
    ShowDot(HasNotification());
}

void RushArenaCard::ShowTimes(RushArenaCardState state) {
    using enum RushArenaCardState;
    const std::optional<TimeSpan> raceLeft = state == Active ? _deps.race.TryGetRemainingEventTime() : std::nullopt;
    _raceTimer.Show(raceLeft, ArenaEndFormat);
    // Past a boundary of the race, a word holds the refresh line until the next state comes.
    if (state == Inactive) {
        const std::optional<TimeSpan> start = _deps.race.TryGetTimeUntilEventStart();
        return start ? ShowTimerNote(*start, EventStartFormat) : ShowTimerNote(StartingText);
    }
    if (state != Active) return ShowRefreshTime(std::nullopt);
    if (!raceLeft) return ShowTimerNote(FinishedText);
    // The day's refill counts down as the race's end does, in days, hours, minutes or seconds as the time left asks.
    const std::optional<TimeSpan> dayLeft = _deps.race.TryGetRemainingDailyTime();
    return dayLeft ? ShowTimerNote(*dayLeft, TicketRefreshFormat) : ShowTimerNote("");
}

} // namespace vg
