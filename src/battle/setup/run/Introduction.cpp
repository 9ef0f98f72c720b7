/*
 * Opens the introduction, lays a ring of XP around the hero, then pauses the battle until the
 * introduction closes. The two tutorial steps mark its opening and its end, and the tooltip comes
 * last, once the pause is over.
 */
#include "battle/setup/run/Introduction.h"

#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "battle/context/IBattleHud.h"
#include "battle/context/IHeroPresenter.h"
#include "battle/context/IPauseController.h"
#include "combat/components/Pickups.h"
#include "config/tuning/GameplayConfig.h"
#include "core/messages/TrackingMessages.h"
#include "engine/ecs/World.h"

namespace vg {

Task<> Introduction::ShowIntroductionAsync() {
    const Future<> closed = _deps.hud.ShowIntroduction();
    _deps.router.Publish(FTUEStepCommand{"move_visible", 4});
    SpawnTutorialXp();

    // One update runs before the pause, so that the gems lie there to be seen.
    co_await _deps.scheduler.WaitUntil([this] { return _deps.world.Frame() > 0; });
    // The player may have closed it during the wait above; then there is no pause at all.
    if (closed.IsPending()) {
        const Guard pause = _deps.pause.Hold(PauseReason::Introduction);
        co_await closed;
    }
    _deps.router.Publish(FTUEStepCommand{"move_end", 5});
    _deps.hero.ShowTutorialTooltip();
}

void Introduction::SpawnTutorialXp() {
    const TutorialXPConfig& ring = _deps.config.tutorialXPConfig;
    // Without a hero the ring is centred on the origin.
    const Vec2 center = _hero.IsEmpty() ? Vec2{} : _hero.Single()->worldPosition;
    for (int i = 0; i < ring.count; ++i) {
        // Spreads the gems evenly by angle, each at its own random distance: a count of 8 puts
        // them 45 degrees apart. A count of 0 skips the loop, and the division with it.
        const Vec2 direction = FromAngle(360.f / static_cast<float>(ring.count) * static_cast<float>(i));
        _deps.world.Publish(
            SpawnXPRequest{ring.xpValue, center + direction * _deps.random.Range(ring.minRadius, ring.maxRadius)});
    }
}

} // namespace vg
