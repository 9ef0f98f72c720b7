/*
 * Opens two features by level and stores the unlock while answering, so a const question here can
 * change the save.
 */
#include "meta/tutorial/UnlockProviders.h"

#include "base/log/GameLogger.h"
#include "data/player/PlayerDataRepo.h"

namespace vg {

bool RuneUnlockProvider::IsUnlocked() const {
    if (_deps.player.GetData().level >= UnlockLevel) _deps.player.MarkRuneFeatureUnlocked();
    return _deps.player.IsRuneFeatureUnlocked();
}

bool HeroUnlockProvider::IsUnlocked() const {
    // The stored flag is tested first so that the unlock is logged only when it is made, not at
    // each question.
    if (!_deps.player.IsHeroFeatureUnlocked() && _deps.player.GetData().level >= UnlockLevel) {
        _deps.player.MarkHeroFeatureUnlocked();
        GameLogger::Log("HEROES", "[HeroUnlockProvider] Heroes unlocked at level {0}", UnlockLevel);
    }
    return _deps.player.IsHeroFeatureUnlocked();
}

} // namespace vg
