/*
 * Drops one rock on a marked spot: mark, fall, burst request and cleanup run in that order in one
 * coroutine, which ends by destroying its own node.
 */
#include "battle/enemies/bosses/charger/RockView.h"

#include "base/math/Random.h"
#include "engine/ecs/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/SpriteRenderer.h"

namespace vg {
namespace {

constexpr float MarkLingerSeconds = 0.2f;

} // namespace

RockView::RockView(Node& node, World& world)
    : Behaviour(node), _world(world), _sprites(Service<SpriteLibrary>().GetAll(node.Source()->Text("data-sprites"))) {}

Task<> RockView::Fall(float height, float seconds, SpawnRotBurstRequest impact) {
    Random& random = Service<CosmeticRandom>();
    if (!_sprites.empty()) _stone.SetSprite(random.Pick(_sprites));
    // Varies only the starting height; the fall time and the impact stay as given.
    height += random.Range(-2.f, 3.f);
    _rock.SetActive(true);

    _groundIndicator.Show(impact.position, impact.radius, seconds, Ease::OutCubic);
    // Halfway through, InQuad gives 0.25, so a rock from height 10 is still 7.5 up. With zero
    // seconds the loop is skipped and the burst comes at once.
    for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
        const float fallen = ApplyEase(Ease::InQuad, elapsed / seconds);
        _rock.SetWorldPosition(impact.position + Vec2{0, height * (1 - fallen)});
        co_await NextFrame();
    }
    _world.Publish(std::move(impact));
    // The rock is gone, but its mark stays a moment under the burst.
    _rock.SetActive(false);
    for (float elapsed = 0; elapsed < MarkLingerSeconds; elapsed += DeltaTime()) co_await NextFrame();
    GetNode().Destroy();
}

} // namespace vg
