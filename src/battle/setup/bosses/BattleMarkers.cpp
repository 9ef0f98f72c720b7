/*
 * Shows the battle's markers by driving arena walls, a boss spawn marker and a bomb flash. The
 * marker and the flash are two scene nodes created once and reused, each animated by an alpha
 * fade. Each show stops the node's running fade before it starts a new one, so repeated calls
 * restart the effect instead of stacking fades.
 */
#include "battle/setup/bosses/BattleMarkers.h"

#include "base/signals/Router.h"
#include "battle/context/IBattleHud.h"
#include "config/tuning/BossSpawnConfig.h"
#include "config/tuning/GameplayConfig.h"
#include "core/messages/AudioMessages.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace vg {

BattleMarkers::BattleMarkers(Deps deps)
    : _deps(deps),
      _bossSpawnIndicator(deps.scene.Root().Instantiate("battle/boss_spawn_indicator", false)),
      _nuclearOverlay(deps.scene.Root().Instantiate("battle/bomb_flash", false)) {}

void BattleMarkers::ShowRectangularArea(Rect bounds) { _deps.walls.ShowBox(bounds); }

void BattleMarkers::ShowCircularArea(Vec2 center, float radius) { _deps.walls.ShowCircle(center, radius); }

void BattleMarkers::HideArea() { _deps.walls.Hide(); }

void BattleMarkers::ShowAreaPreview(Vec2 center, const BossSpawnData& config, AreaShape shape) {
    if (shape == AreaShape::Circular)
        ShowCircularArea(center, config.bossRectRadius);
    else
        ShowRectangularArea(Rect::FromCenter(center, {config.bossRectWidth, config.bossRectHeight}));
    // The preview uses the same walls as the real arena, and this mode is what sets the two apart.
    _deps.walls.SetPreviewMode(true);
}

// Ends the preview mode only; HideArea is the call that hides the walls.
void BattleMarkers::HideAreaPreview() { _deps.walls.SetPreviewMode(false); }

void BattleMarkers::ShowBossSpawnIndicator(Vec2 position, const BossSpawnData& config) {
    Tweens::Stop(_bossSpawnIndicator);
    // In a vertical level the marker is pulled inside the level's bounds; in other levels it stays
    // at the given position.
    _bossSpawnIndicator.SetWorldPosition(_deps.area.ClampBossIndicatorPosition(position));
    _bossSpawnIndicator.SetAlpha(0);
    _bossSpawnIndicator.SetActive(true);
    // The fade has no end of its own and runs until HideBossSpawnIndicator stops it.
    Tweens::Fade(_bossSpawnIndicator, 1, config.spawnFadeCycleDuration).Forever(LoopMode::Yoyo);
}

void BattleMarkers::HideBossSpawnIndicator() {
    Tweens::Stop(_bossSpawnIndicator);
    _bossSpawnIndicator.SetActive(false);
}

BossSpawnData BattleMarkers::GetBossSpawnData(std::string_view enemyId) const {
    return _deps.bossSpawns.GetDataForEnemy(enemyId);
}

void BattleMarkers::TriggerBomb() {
    _deps.router.Publish(PlaySfxEvent{SfxId::ExplosionBomb});
    Tweens::Stop(_nuclearOverlay);
    _nuclearOverlay.SetAlpha(0);
    _nuclearOverlay.SetActive(true);
    // The two yoyo loops fade in and then out, so the flash lasts twice the configured duration:
    // 0.5 gives 1 in total. The callback holds a reference to the node and not to this object.
    Tweens::Fade(_nuclearOverlay, 1, _deps.config.nuclearEffectDuration)
        .Eased(Ease::InOutQuad)
        .Looped(2, LoopMode::Yoyo)
        .OnComplete([&overlay = _nuclearOverlay] { overlay.SetActive(false); });
}

} // namespace vg
