#pragma once

#include "meta/tutorial/UnlockProviders.h"

namespace vg {

class RushArenaService;

/// Tells the menu when the race opens, so that it is announced: at the chapter that the race's remote settings name,
/// while those settings switch it on. Nothing is remembered: a level that falls back below the bar locks it again.
class RushArenaUnlockProvider final : public ICustomUnlockProvider {
public:
    struct Deps {
        const PlayerDataRepo& player;
        const RushArenaService& race;
    };
    explicit RushArenaUnlockProvider(Deps deps) : _deps(deps) {}

    FtueTriggerId TriggerId() const override { return FtueTriggerId::RushArenaUnlock; }
    /// False before the race's settings have come.
    bool IsUnlocked() const override;

private:
    Deps _deps;
};

} // namespace vg
