/*
 * Answers from the race's settings and the player's level as they stand at each call.
 */
#include "liveops/race/RushArenaUnlockProvider.h"

#include "config/remote/RemoteConfig.h"
#include "data/player/PlayerDataRepo.h"
#include "liveops/race/RushArenaService.h"

namespace vg {

// The null test must come first. The bar is inclusive: with unlockLevel 10, level 10 passes and
// level 9 doesn't.
bool RushArenaUnlockProvider::IsUnlocked() const {
    const RushArenaConfig* config = _deps.race.Config();
    return config && config->isFeatureActive && _deps.player.GetData().level >= config->unlockLevel;
}

} // namespace vg
