/*
 * Shows a gem's category as a sprite and turns the direction of the hit into the gem's jump.
 */
#include "battle/levelups/xp/XPView.h"

#include "base/math/Random.h"
#include "engine/scene/PrefabElement.h"

namespace vg {

namespace {

constexpr std::string_view SpriteAttributes[] = {"data-small", "data-medium", "data-big", "data-premium"};
constexpr float SidewaysScatter = 0.3f;
constexpr float MinHitStrength = 0.1f;

} // namespace

void XPView::Initialize() {
    PickupDropView::Initialize();
    // The component points back to this view, so that XpSystem can call OnUpdate as soon as it
    // changes a gem's value.
    Set(XPComponent{.view = this});
}

void XPView::OnUpdate() {
    PickupDropView::OnUpdate();
    const auto* gem = TryGet<XPComponent>();
    // The applied category starts out empty, so the first update with a component sets the sprite
    // even for Small.
    if (!gem || gem->category == _appliedCategory) return;
    _appliedCategory = gem->category;
    _gem.SetSprite(GetNode().Source()->Text(SpriteAttributes[static_cast<std::size_t>(gem->category)]));
}

Vec2 XPView::JumpOffset(float range) {
    const Vec2 hit = Get<XPComponent>().spawnDirection;
    // Too short a direction is not worth normalizing, so the base class picks the jump. Otherwise
    // a range of 2 gives 2 units ahead and up to 0.6 to either side.
    if (Length(hit) <= MinHitStrength) return PickupDropView::JumpOffset(range);
    const Vec2 ahead = Normalized(hit) * range;
    return ahead + Perpendicular(ahead) * Service<Random>().Range(-SidewaysScatter, SidewaysScatter);
}

} // namespace vg
