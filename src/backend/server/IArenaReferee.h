#pragma once

namespace vg {

struct ArenaAttackStartResponse;

/// Plays an arena fight again from what the server issued for it: the seed and both sides decide a fight, the same on
/// every machine, so the server books what happened rather than what it is told.
class IArenaReferee {
public:
    /// True when the attacker wins the fight that `issued` starts. A fight that can't be played is the attacker's
    /// loss, as the game counts a match that it can't read as a forfeit.
    virtual bool AttackerWins(const ArenaAttackStartResponse& issued) = 0;

protected:
    ~IArenaReferee() = default;
};

} // namespace vg
