/*
 * Draws orbitals from their components and gives them their collision data. OrbitalView copies
 * position, scale and angle to its nodes, while the two looks switch sprites and trails. Both
 * looks remember what they show, one by its active trail and the other by a flag, so they switch
 * only on a change.
 */
#include "combat/orbitals/OrbitalView.h"

#include "combat/orbitals/OrbitalMotion.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/SpriteRenderer.h"

#include <utility>

namespace vg {

OrbitalView::OrbitalView(Node& node)
    : DealerView(node),
      _collisionRadius(Prefab().Float("data-collision-radius", 0.5f)),
      _rotationSpeed(Prefab().Float("data-rotation-speed", 720)) {}

void OrbitalView::Equip() {
    AddAll<OrbitalComponent>();
    Set(OrbitalCollisionComponent{
        .collisionRadius = _collisionRadius, .baseCollisionRadius = _collisionRadius, .layerMask = HitLayers()});
}

void OrbitalView::Present() {
    // The node has to be in place before the effects are started again.
    Follow();
    for (ParticleEmitter* effect : _effects) effect->Stop();
    if (!_effects.empty()) Spawn(StartEffectsAsync());
}

Task<> OrbitalView::StartEffectsAsync() {
    co_await NextFrame();
    co_await NextFrame();
    for (ParticleEmitter* effect : _effects) effect->Play();
}

void OrbitalView::Follow() {
    const auto& orbital = Get<OrbitalComponent>();
    Node& node = GetNode();
    node.SetWorldPosition(orbital.currentPosition);
    // Scale and angle are those of the blade's hit capsule, so the drawn blade and the area it
    // hits stay in line.
    if (const auto* katana = TryGet<KatanaOrbitalComponent>()) {
        node.SetScale(OrbitalMotion::ScaleOf(orbital, *katana));
        _rotor.SetRotation(katana->capsuleAngle);
    } else {
        node.SetScale(OrbitalMotion::ScaleOf(orbital));
        // The second ring turns the other way, and its orbitals spin the other way too.
        const float speed = orbital.orbitType == OrbitType::Second ? -_rotationSpeed : _rotationSpeed;
        _rotor.SetRotation(Repeat(_rotor.Rotation() + speed * DeltaTime(), 360));
    }

    const ShadowModeComponent* shadow = _shadowMode.Single();
    _shadowOverlay.SetActive(shadow && shadow->isActive);
}

KatanaElementVisualView::KatanaElementVisualView(Node& node)
    : DealerLook(node),
      _bladeRenderer(Find<SpriteRenderer>("bladeRenderer")),
      _trails{&Find("defaultTrail"), &Find("fireTrail"), &Find("freezeTrail"), &Find("shockTrail"),
              &Find("poisonTrail")} {}

void KatanaElementVisualView::OnViewUpdated() {
    // Comes before the early returns, so the edge also turns when the element stays the same.
    _bladeRenderer.SetFlipY(!OrbitalMotion::IsReversed(_reverseSpin.Single()));

    // An element that has no trail shows none.
    const auto element = static_cast<std::size_t>(Element());
    const Node* wanted = element < _trails.size() ? _trails[element] : nullptr;
    if (!wanted) {
        for (Node* trail : _trails) trail->SetActive(false);
        return;
    }
    // The active trail marks the element already shown, so the sprite isn't set again.
    if (wanted->IsActiveSelf()) return;
    for (Node* trail : _trails) trail->SetActive(trail == wanted);
    _bladeRenderer.SetSprite(wanted->Source()->RequiredText("data-blade"));
}

void ShieldOrbitalDamageVisualView::OnViewInitialized() {
    // An empty value equals neither true nor false, so the update that follows sets both sprites,
    // whatever the last use left behind.
    _shownHurts.reset();
    OnViewUpdated();
}

void ShieldOrbitalDamageVisualView::OnViewUpdated() {
    const bool hurts = Has<ShieldOrbitalDamageComponent>();
    if (std::exchange(_shownHurts, hurts) == hurts) return;
    Find("defaultSprite").SetActive(!hurts);
    Find("damageDealerSprite").SetActive(hurts);
}

} // namespace vg
