#include "liveops/trials/SideModeResultPopups.h"

#include "liveops/coincave/WinLoseCoinCavePopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<bool> SideModeResultPopups::ShowResult(SideModeResult result) {
    switch (result.mode) {
    case GameModeType::CoinCave:
        co_return co_await _deps.popups.ShowUntilClosed<WinLoseCoinCavePopup>(std::move(result));
    case GameModeType::RushArena: co_return co_await _deps.raceResult.Execute(std::move(result));
    default: co_return false;
    }
}

} // namespace vg
