/*
 * Redraws the arena's card from the arena and league services on each update, and hands taps to
 * the badge so that both entrances share one check and one log entry. Each update sorts the arena
 * into not ready, paused or running, and that choice sets the greying and what the two timers
 * show. Only the rank is remembered between updates.
 */
#include "pvp/arena_ui/PvpArenaCard.h"

#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena_ui/PvpArenaBadge.h"

namespace vg {
namespace {

constexpr std::string_view SeasonEndFormat = "PvpArena/ArenaEndsIn";
constexpr std::string_view TicketRefreshFormat = "Common/TicketRefreshIn";
constexpr std::string_view RestartFormat = "PvpArena/RestartsIn";

} // namespace

PvpArenaCard::PvpArenaCard(Node& node, Deps deps)
    : SideModeCard(node),
      _deps(deps),
      _seasonTimer{Find<Label>("seasonEndTimerText")},
      _ticketTimer{Find<Label>("refreshTimerText")},
      _rankText(Find<Label>("rankText")) {
    Listen(node.Get<Button>().OnClick, [this] { Spawn(_deps.badge.Open()); });
    ShowWhile([&arena = _deps.arena] { return arena.IsFeatureActive(); });
}

bool PvpArenaCard::HasNotification() const { return _deps.arena.HasNotification(); }

void PvpArenaCard::OnUpdate() {
    if (!_deps.arena.IsFeatureActive()) return;
    const bool unlocked = _deps.arena.IsUnlocked();
    // Each flag builds on the one before: a locked arena is never ready, and one that isn't ready
    // is never paused, so the branches below need only two tests.
    const bool ready = unlocked && _deps.league.IsStateReady();
    const bool paused = ready && _deps.league.IsPaused();
    GetNode().GetOrAdd<PanelGroup>().SetGreyed(!ready || paused);
    ShowLock(!unlocked, _deps.arena.UnlockLevel());

    ShowTickets(_deps.arena.GetTicketCount());
    ShowRank(_deps.league.GetOwnRank());
    ShowDot(HasNotification());
    // While the week is settled, the only time that matters is when the arena opens again.
    if (!ready) {
        _seasonTimer.Show(std::nullopt, SeasonEndFormat);
        _ticketTimer.Show(std::nullopt, TicketRefreshFormat);
    } else if (paused) {
        // The season timer does double duty: in a pause it takes the phase's time and the restart
        // wording.
        _seasonTimer.Show(_deps.league.TryGetPhaseTimeRemaining(), RestartFormat);
        _ticketTimer.Show(std::nullopt, TicketRefreshFormat);
    } else {
        _seasonTimer.Show(_deps.league.TryGetWeekTimeRemaining(), SeasonEndFormat);
        _ticketTimer.Show(_deps.arena.TryGetTicketRefreshTimeRemaining(), TicketRefreshFormat);
    }
}

void PvpArenaCard::ShowRank(int rank) {
    // Skips the formatting and the label while the rank stands still. The field starts at -1, so a
    // first rank of 0 still counts as a change and writes the dash.
    if (rank == _lastRank) return;
    _lastRank = rank;
    // Not seated yet: no place to show.
    _rankText.SetText(rank < 1 ? "-" : NumberFormatter::ToOrdinal(rank));
}

void PvpArenaTrialCard::AddCard(Node& column) { column.Instantiate("pvp/arena_card").Add<PvpArenaCard>(); }

} // namespace vg
