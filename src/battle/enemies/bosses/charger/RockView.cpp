#include "battle/enemies/bosses/charger/RockView.h"

#include "base/math/Random.h"
#include "combat/components/Lifecycle.h"

namespace vg {

Task<> RockView::Fall(float height, float seconds, SpawnRotBurstRequest impact) {
    // No two rocks of a shower look alike.
    Random& random = Service<CosmeticRandom>();
    height += random.Range(-2.f, 3.f);
    _rock.SetRotation(random.Range(0.f, 360.f));

    _groundIndicator.Show(impact.position, impact.radius, seconds);
    for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
        const float fallen = ApplyEase(Ease::InQuad, elapsed / seconds);
        _rock.SetWorldPosition(impact.position + Vec2{0, height * (1 - fallen)});
        co_await NextFrame();
    }
    _world.Publish(std::move(impact));
    AddAll<IsDestroyedComponent>();
}

} // namespace vg
