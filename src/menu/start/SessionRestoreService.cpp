#include "menu/start/SessionRestoreService.h"

#include "config/RemoteConfig.h"
#include "data/battle/GameplaySessionRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"

namespace vg {

bool SessionRestoreService::HasRestorableSession() const {
    const bool hasSeenGameIntroduction = _deps.inventory.GetData().exp > 0;
    return _deps.remoteConfig.sessionRestoreConfig && hasSeenGameIntroduction && _deps.session.HasValidSession() &&
           _deps.player.GetData().selectedChapter == _deps.session.GetData().chapterIndex;
}

void SessionRestoreService::ClearSession() { _deps.session.ClearSession(); }

} // namespace vg
