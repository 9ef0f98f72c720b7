#pragma once

#include "liveops/trials/ITrialCard.h"
#include "liveops/trials/SideModeCard.h"

namespace vg {

class ArenaLeagueService;
class PvpArenaBadge;
class PvpArenaService;

/// The arena's card on the trial tab: the day's tickets, the time to the next, the week's place and a lock until the
/// arena opens. A tap does what the lobby's badge does.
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

    Deps _deps;
};

/// Puts the arena's card on the trial tab.
class PvpArenaTrialCard final : public ITrialCard {
public:
    std::function<bool()> AddCard(Node& column) override;
};

} // namespace vg
