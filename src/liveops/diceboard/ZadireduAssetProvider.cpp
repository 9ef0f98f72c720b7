#include "liveops/diceboard/ZadireduAssetProvider.h"

#include "liveops/diceboard/ZadireduPopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

void ZadireduAssetProvider::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    if (_isReady) return;
    _deps.popups.Preload<ZadireduPopup>();
    _isReady = true;
}

} // namespace vg
