/*
 * Requests the board popup's preload when the configuration first completes; once the ready flag
 * is up, a repeated call returns without asking again.
 */
#include "liveops/diceboard/ZadireduAssetProvider.h"

#include "base/log/GameLogger.h"
#include "liveops/diceboard/ZadireduPopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

void ZadireduAssetProvider::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    if (_isReady) return;
    _deps.popups.Preload<ZadireduPopup>([](const ZadireduPopup* popup) {
        if (popup) GameLogger::Log(Tag, "[ZadireduAssetProvider] Initialized renderer {0}", AddressableKey);
    });
    _isReady = true;
}

} // namespace vg
