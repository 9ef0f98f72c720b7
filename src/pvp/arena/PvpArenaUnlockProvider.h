#pragma once

#include "meta/tutorial/UnlockProviders.h"
#include "pvp/arena/PvpArenaService.h"

namespace vg {

/// Tells the menu's unlock machinery whether the arena is open, by the arena's own rule: the card's rewards and the
/// arena's introduction both ask it. Nothing is remembered: a level that falls back below the bar locks it again.
class PvpArenaUnlockProvider final : public ICustomUnlockProvider {
public:
    struct Deps {
        const PvpArenaService& arena;
    };
    explicit PvpArenaUnlockProvider(Deps deps) : _deps(deps) {}

    FtueTriggerId TriggerId() const override { return FtueTriggerId::PvpArenaUnlock; }
    bool IsUnlocked() const override { return _deps.arena.IsOpen(); }

private:
    Deps _deps;
};

} // namespace vg
