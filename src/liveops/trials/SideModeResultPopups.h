#pragma once

#include "base/container/Handler.h"
#include "liveops/ports/SideModePorts.h"
#include "liveops/race/WinLoseRushArenaPopupHandler.h"

namespace vg {

class PopupLoader;

/// The result popups of the side modes that a battle plays.
class SideModeResultPopups final : public ISideModeResultPopups {
public:
    struct Deps {
        PopupLoader& popups;
        Factory<WinLoseRushArenaPopupHandler> raceResult;
    };
    explicit SideModeResultPopups(Deps deps) : _deps(deps) {}

    Task<bool> ShowResult(SideModeResult result) override;

private:
    Deps _deps;
};

} // namespace vg
