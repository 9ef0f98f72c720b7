/*
 * Sets a blast's alpha from its kind, the level's tuning and the player's setting.
 */
#include "combat/views/SpriteVfxOpacityController.h"

#include "base/files/KeyValueSettings.h"
#include "config/tuning/LevelConfigSo.h"
#include "core/messages/SettingsMessages.h"

namespace vg {

void SpriteVfxOpacityController::ApplyOpacity() {
    const AreaTuning& config = _deps.levelConfigSo.level.gameplayConfig;
    const float reduced = _kind == SpriteVfxKind::Splash ? config.splashVfxReducedAlphaMultiplier
                                                         : config.corpseVfxReducedAlphaMultiplier;
    // Starts from the alpha the node had at construction, not its current one, so repeated uses
    // don't fade it further: 0.8 with a multiplier of 0.5 gives 0.4 each time.
    GetNode().SetAlpha(_baseAlpha * (_deps.settings.GetBool(SettingsKeys::ReducedVfx) ? reduced : 1));
}

} // namespace vg
