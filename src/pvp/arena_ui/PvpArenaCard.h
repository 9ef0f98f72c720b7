#pragma once

#include "liveops/trials/ITrialCard.h"
#include "liveops/trials/SideModeCard.h"

namespace vg {

class ArenaLeagueService;
class Label;
class PvpArenaBadge;
class PvpArenaService;

/// The arena's card on the trial tab: the day's tickets and the time to the next, the player's place in the week's
/// table and the week's end, or the time until the arena opens again while the week is settled. Grey while the arena
/// can't be entered, with a lock until it opens. A tap does what the lobby's badge does.
class PvpArenaCard final : public SideModeCard {
public:
    struct Deps {
        PvpArenaService& arena;
        ArenaLeagueService& league;
        PvpArenaBadge& badge;
    };
    PvpArenaCard(Node& node, Deps deps);

    bool HasNotification() const;

private:
    void OnUpdate() override;
    void ShowRank(int rank);

    Deps _deps;
    Countdown _seasonTimer;
    Countdown _ticketTimer;
    Label& _rankText;
    int _lastRank = -1;
};

/// Puts the arena's card on the trial tab.
class PvpArenaTrialCard final : public ITrialCard {
public:
    void AddCard(Node& column) override;
};

} // namespace vg
