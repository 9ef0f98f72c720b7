/*
 * Holds the one entry check that the lobby badge and the hero screen's source share, and the
 * details by which that source presents the arena.
 */
#include "pvp/arena_ui/PvpArenaCardSource.h"

#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena_ui/PvpArenaPopupHandler.h"

namespace vg {

// The first reason that applies wins, so a locked arena whose state hasn't come names the chapter,
// not the connection. The pause comes last because it is judged only on a league state that is
// ready.
std::optional<ShowGlobalInfoCommand> ArenaEntryRefusal(const PvpArenaService& arena, const ArenaLeagueService& league) {
    if (!arena.IsFeatureActive()) return ShowGlobalInfoCommand{Loc::Get("GetHeroCards/ArenaIsNotActiveRight")};
    if (!arena.IsUnlocked()) return ShowGlobalInfoCommand{Loc::Format(LocKeys::UnlocksAtChapter, arena.UnlockLevel())};
    if (!league.IsStateReady()) return ShowGlobalInfoCommand{Loc::Get(LocKeys::PleaseCheckYourInternetConnection)};
    if (league.IsPaused())
        return ShowGlobalInfoCommand{ArenaLeagueService::PausedMessage(), ArenaLeagueService::PausedMessageDuration};
    return std::nullopt;
}

HeroCardSourceInfo PvpArenaCardSource::Describe() const {
    return {HeroCardPlace::Arena, "GetHeroCards/Arena", "GetHeroCards/BattleOtherPlayersAndSpend", "icons/pvp_arena",
            MainMenuTab::Trial};
}

void PvpArenaCardSource::Open() { _deps.popup.Execute(); }

} // namespace vg
