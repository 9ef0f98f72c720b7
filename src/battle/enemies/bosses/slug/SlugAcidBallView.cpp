#include "battle/enemies/bosses/slug/SlugAcidBallView.h"

#include "combat/components/Lifecycle.h"

namespace vg {

Task<> SlugAcidBallView::Fly(Vec2 from, SpawnRotRequest puddle, float seconds, float arcHeight) {
    _landingIndicator.Show(puddle.position, puddle.radius, seconds);
    for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
        const float progress = elapsed / seconds;
        const float height = 4 * arcHeight * progress * (1 - progress);
        _ball.SetWorldPosition(Lerp(from, puddle.position, progress) + Vec2{0, height});
        co_await NextFrame();
    }
    _world.Publish(std::move(puddle));
    AddAll<IsDestroyedComponent>();
}

} // namespace vg
