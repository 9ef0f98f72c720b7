#include "liveops/trials/SideModeResultPopups.h"

#include "liveops/coincave/WinLoseCoinCavePopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<bool> SideModeResultPopups::ShowResult(SideModeResult result) {
    switch (result.mode) {
    case GameModeType::CoinCave:
        co_return co_await _deps.popups.ShowUntilClosed<WinLoseCoinCavePopup>(std::move(result));
    case GameModeType::RushArena: {
        // Awaited here rather than in the handler's own scope, so that the popup goes when its opener does.
        const std::shared_ptr<WinLoseRushArenaPopupHandler> handler = _deps.raceResult.Create();
        co_return co_await handler->Execute(std::move(result));
    }
    default: co_return false;
    }
}

} // namespace vg
