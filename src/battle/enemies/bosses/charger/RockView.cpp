#include "battle/enemies/bosses/charger/RockView.h"

#include "base/math/Random.h"
#include "combat/components/Lifecycle.h"

namespace vg {
namespace {

constexpr float MarkLingerSeconds = 0.2f;

} // namespace

Task<> RockView::Fall(float height, float seconds, SpawnRotBurstRequest impact) {
    // No two rocks of a shower look alike.
    Random& random = Service<CosmeticRandom>();
    height += random.Range(-2.f, 3.f);
    _rock.SetRotation(random.Range(0.f, 360.f));
    _rock.SetActive(true);

    _groundIndicator.Show(impact.position, impact.radius, seconds);
    for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
        const float fallen = ApplyEase(Ease::InQuad, elapsed / seconds);
        _rock.SetWorldPosition(impact.position + Vec2{0, height * (1 - fallen)});
        co_await NextFrame();
    }
    _world.Publish(std::move(impact));
    // The rock is gone, but its mark stays a moment under the burst.
    _rock.SetActive(false);
    for (float elapsed = 0; elapsed < MarkLingerSeconds; elapsed += DeltaTime()) co_await NextFrame();
    AddAll<IsDestroyedComponent>();
}

} // namespace vg
