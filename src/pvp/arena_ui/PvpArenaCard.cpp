#include "pvp/arena_ui/PvpArenaCard.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena_ui/PvpArenaBadge.h"

namespace vg {

PvpArenaCard::PvpArenaCard(Node& node, Deps deps) : SideModeCard(node), _deps(deps) {
    Listen(node.Get<Button>().OnClick, [this] { Spawn(_deps.badge.Open()); });
}

bool PvpArenaCard::HasNotification() const { return _deps.arena.HasNotification(); }

void PvpArenaCard::OnUpdate() {
    const bool active = _deps.arena.IsFeatureActive();
    GetNode().SetActive(active);
    if (!active) return;
    const bool unlocked = _deps.arena.IsUnlocked();
    Find("lockedPanel").SetActive(!unlocked);
    if (!unlocked) Find<Label>("lockText").SetText(Loc::Format("Common/UnlocksAtChapter", _deps.arena.UnlockLevel()));
    ShowTickets(_deps.arena.GetTicketCount());
    ShowRefreshTime(_deps.league.IsStateReady() && !_deps.league.IsPaused()
                        ? _deps.arena.TryGetTicketRefreshTimeRemaining()
                        : std::nullopt);
    ShowDot(HasNotification());
}

std::function<bool()> PvpArenaTrialCard::AddCard(Node& column) {
    PvpArenaCard& card = column.Instantiate("pvp/arena_card").Add<PvpArenaCard>();
    return [&card] { return card.GetNode().IsActiveInHierarchy() && card.HasNotification(); };
}

} // namespace vg
