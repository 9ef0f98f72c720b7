/*
 * Gives the entities of blasts, auras, rot and bombs their components, and shapes their nodes
 * after what those components say. `Equip` adds the data that `Present` and `Follow` read, so it
 * has to come first. The areas share `PlaceZone`, which turns a circle into position and scale,
 * and add their own tint, order, mirroring or pulse to it. The bomb isn't an area and sizes its
 * two indicators itself. Since a view can be presented again, each step sets its state outright
 * and doesn't count on what was left behind.
 */
#include "combat/areas/views/AreaViews.h"

#include "combat/components/Areas.h"
#include "combat/components/Bullets.h"
#include "combat/components/Hero.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/WorkSamples.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"

#include <cmath>

namespace vg {
namespace {

/// The width of the first picture in `indicator`, in the indicator's own units.
float PictureWidth(const Node& indicator) {
    // Multiplies the scales from the picture up to the indicator, whose own scale is left out, so
    // the result holds whatever that is set to. A picture 4 wide under a node scaled by 0.5 gives
    // 2. Mirrored nodes count by their size.
    const auto& sprite = indicator.GetInChildren<SpriteRenderer>();
    float width = sprite.LocalBounds().Width();
    for (const Node* node = &sprite.GetNode(); node != &indicator; node = node->Parent())
        width *= std::abs(node->Scale().x);
    return width;
}

} // namespace

void AreaView::EquipCircle() {
    AddAll<AreaOfEffectComponent, AreaOfEffectDamageComponent>();
    Set(BulletCollisionComponent{.layerMask = HitLayers()});
}

void AreaView::PlaceZone() {
    const auto& area = Get<AreaOfEffectComponent>();
    GetNode().SetWorldPosition(area.position);
    // Sets both axes alike, which wipes out any mirroring; a view that flips must do so after
    // this.
    GetNode().SetScale(area.radius);
}

// Remembers the prefab's sorting order before any blast changes it. `_sorting` is declared ahead
// of `_defaultSortingOrder`, which is read from it.
AreaSplashDamageView::AreaSplashDamageView(Node& node)
    : AreaView(node),
      _sorting(node.Get<SortingGroup>()),
      _shadowColor(Prefab().GetColor("data-shadow", Colors::Black)),
      _defaultSortingOrder(_sorting.Order()) {}

void AreaSplashDamageView::Equip() {
    const WorkSample sample("AreaSplashDamageView.Initialize");
    EquipArea<TimedDeathComponent, DamageDealerCooldownComponent, AreaOfEffectHitOnceTagComponent>();
}

void AreaSplashDamageView::Present() {
    PlaceZone();
    // A picture that played to its end has switched itself off.
    _picture.SetActive(true);
    _picture.SetTint(IsShadowed() ? _shadowColor : _defaultSpriteColor);
    const int order = Get<AreaOfEffectComponent>().sortingOrder;
    // An order of 0 stands for none, and brings back the prefab's.
    _sorting.SetOrder(order != 0 ? order : _defaultSortingOrder);
}

void PulseAreaDamageView::Equip() {
    EquipArea<DamageDealerCooldownComponent, PulsatingComponent, FullPulseStateComponent>();
    // The flag and the node are reset together, because `Follow` touches the node only when the
    // flag changes.
    _wasFullPulseActive = false;
    DisablePulseVfx();
}

void PulseAreaDamageView::Follow() {
    PlaceZone();
    const bool isFullPulse = Get<FullPulseStateComponent>().activeTicksRemaining > 0;
    // Switches on the change alone: remaining ticks of 0, 2, 1, 0 turn the effect on at the 2 and
    // off at the last 0.
    if (isFullPulse && !_wasFullPulseActive)
        EnablePulseVfx();
    else if (!isFullPulse && _wasFullPulseActive)
        DisablePulseVfx();
    _wasFullPulseActive = isFullPulse;
}

PurgeElementalVisualSwitcher::PurgeElementalVisualSwitcher(Node& node)
    : DealerLook(node), _heroShadow(_world, With<PlayerTagComponent>) {}

void PurgeElementalVisualSwitcher::ApplyVisual() {
    // The element's value is the index, so the elements must keep the order of the array, and a
    // new one needs an entry there. The shadow's look goes before any element's.
    const Node* shown =
        IsShadowActive() ? &_shadowVisual : _elementVisuals[static_cast<std::size_t>(GetActiveElementalType())];
    for (Node* visual : _elementVisuals) visual->SetActive(visual == shown);
    _shadowVisual.SetActive(&_shadowVisual == shown);
}

/// Where a battle has several heroes, the aura carries a copy of its own hero's state.
bool PurgeElementalVisualSwitcher::IsShadowActive() const {
    const auto* own = TryGet<ShadowModeComponent>();
    // The aura's own copy decides even when it is inactive; the hero's state is looked up only
    // where there is no copy.
    const ShadowModeComponent* shadow = own ? own : _heroShadow.Single();
    return shadow && shadow->isActive;
}

void RotView::Equip() { EquipArea<TimedDeathComponent, RotTagComponent>(); }

void RotBurstView::Equip() { EquipArea<TimedDeathComponent, RotTagComponent, RotBurstComponent>(); }

void RotBurstView::Present() {
    PlaceZone();
    // A flip of 0 keeps the scale from `PlaceZone`. With radius 3 and flip -1 the scale becomes -3
    // by 3.
    if (const float flip = Get<RotBurstComponent>().flipScaleX; flip != 0) {
        const float radius = Get<AreaOfEffectComponent>().radius;
        GetNode().SetScale({std::abs(radius) * flip, radius});
    }
}

void TimedBombView::Equip() {
    AddAll<TimedBombComponent, TimedDeathComponent>();
    Set(BulletCollisionComponent{.layerMask = HitLayers()});
}

void TimedBombView::Present() {
    const auto& bomb = Get<TimedBombComponent>();
    GetNode().SetWorldPosition(bomb.spawnPosition);
    const Vec2 scale = GetNode().Scale();
    // Takes the size without its sign, or a bomb flipped by -1 on a node already at -1 would face
    // the wrong way.
    GetNode().SetScale({bomb.flipScaleX * std::abs(scale.x), scale.y});
    // The circle's picture spans the blast's diameter, whatever size it was drawn at.
    const float radiusWidth = PictureWidth(_radiusIndicator);
    // A picture 4 wide and a radius of 3 give a scale of 1.5, so 6 across.
    _radiusIndicator.SetScale(2 * bomb.radius / radiusWidth);
    // The fill inherits the radius indicator's scale, so it need only grow to that picture's
    // unscaled width: 4 against its own 2 ends at scale 2. Starting from 0 doesn't disturb the
    // measuring, which ignores the indicator's own scale.
    _fillIndicator.SetScale(0);
    _fillTween =
        Tweens::Scale(_fillIndicator, radiusWidth / PictureWidth(_fillIndicator), bomb.countdown).Eased(Ease::Linear);
}

} // namespace vg
