/*
 * Keeps a pointer into the remote settings, not a copy, so the settings must outlive this
 * provider; each answer reads them and the level anew.
 */
#include "meta/tutorial/ArenaUnlockProvider.h"

#include "config/remote/RemoteConfig.h"
#include "data/player/PlayerDataRepo.h"

namespace vg {

void ArenaUnlockProvider::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remoteConfig) {
    _config = &remoteConfig.pvpArenaConfig;
}

bool ArenaUnlockProvider::IsUnlocked() const {
    return _config && _config->isFeatureActive && _deps.player.GetData().level >= _config->unlockLevel;
}

} // namespace vg
