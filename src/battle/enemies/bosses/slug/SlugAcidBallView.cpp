/*
 * Flies one ball of acid as a coroutine: it moves the ball along an arc, frame by frame, while the
 * landing mark runs for the same time, then asks for the puddle and marks its own entity
 * destroyed.
 */
#include "battle/enemies/bosses/slug/SlugAcidBallView.h"

#include "base/log/GameLogger.h"
#include "combat/components/Lifecycle.h"

namespace vg {

Task<> SlugAcidBallView::Fly(Vec2 from, SpawnRotRequest puddle, float seconds, float arcHeight) {
    GameLogger::Log(
        "BOSS",
        "[AcidBall] Initialized - moving from ({0:.2f}, {1:.2f}) to ({2:.2f}, {3:.2f}) in {4}s with arc height {5}",
        from.x, from.y, puddle.position.x, puddle.position.y, seconds, arcHeight);
    _ball.SetActive(true);
    _landingIndicator.Show(puddle.position, puddle.radius, seconds);
    // With seconds at 0 the loop never runs, so nothing is divided by 0.
    for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
        const float progress = elapsed / seconds;
        // A parabola, 0 at both ends and arcHeight halfway: with a height of 3, progress 0.25
        // gives 4 * 3 * 0.25 * 0.75 = 2.25.
        const float height = 4 * arcHeight * progress * (1 - progress);
        _ball.SetWorldPosition(Lerp(from, puddle.position, progress) + Vec2{0, height});
        co_await NextFrame();
    }
    // It lands on its spot out of sight, and its puddle spreads in the next frame.
    _ball.SetWorldPosition(puddle.position);
    _ball.SetActive(false);
    _landingIndicator.Hide();
    co_await NextFrame();
    GameLogger::Log("BOSS", "[AcidBall] Spawning rot projectile at ({0:.2f}, {1:.2f})", puddle.position.x,
                    puddle.position.y);
    _world.Publish(std::move(puddle));
    AddAll<IsDestroyedComponent>();
}

} // namespace vg
