#pragma once

#include "data/player/PlayerDataRepo.h"
#include "meta/tutorial/UnlockProviders.h"
#include "pvp/arena/PvpArenaService.h"

namespace vg {

/// Tells the tutorial's triggers whether the arena is open, so that its introduction shows when it opens: switched on
/// in the settings the arena service holds now, and the player's level at their bar. Closed while the service holds
/// no settings. Nothing is remembered: a level that falls back below the bar locks it again.
class PvpArenaUnlockProvider final : public ICustomUnlockProvider {
public:
    struct Deps {
        const PlayerDataRepo& player;
        const PvpArenaService& arena;
    };
    explicit PvpArenaUnlockProvider(Deps deps) : _deps(deps) {}

    FtueTriggerId TriggerId() const override { return FtueTriggerId::PvpArenaUnlock; }
    bool IsUnlocked() const override {
        return _deps.arena.IsFeatureActive() && _deps.player.GetData().level >= _deps.arena.UnlockLevel();
    }

private:
    Deps _deps;
};

} // namespace vg
