/*
 * Plays the flames of one cone entity through whichever of two particle effects suits its arc.
 * Both effects are built with the view, then OnViewInitialized picks one and restarts it, and
 * OnViewUpdated keeps it on the caster. The active pointer carries that choice over to the
 * teardown.
 */
#include "pvp/scene/Pvp_IncinerateConeView.h"

#include "base/log/GameLogger.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Movement.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/PrefabElement.h"
#include "pvp/components/Fighters.h"

namespace vg {
namespace {

// A squared length, so an aim nearer than 0.001 units keeps the last rotation instead of turning
// to a meaningless angle.
constexpr float LeastAimSqr = 0.000001f;

} // namespace

Pvp_IncinerateConeView::Pvp_IncinerateConeView(Node& node)
    : EntityProvider(node),
      _originOffset(node.Source()->Vector("data-origin-offset")),
      _star2ArcThresholdDegrees(node.Source()->Float("data-star2-arc", 75)),
      _star1(BuildTier("Star1", "data-star1")),
      _star2(BuildTier("Star2", "data-star2")) {}

Pvp_IncinerateConeView::Tier Pvp_IncinerateConeView::BuildTier(std::string_view name, std::string_view attribute) {
    const std::string_view prefab = GetNode().Source()->Text(attribute);
    if (prefab.empty()) {
        GameLogger::LogWarning(
            "PVP", "[PvpIncinerateConeView] VFX prefab for {0} is not assigned — no cone VFX will play", name);
        return {};
    }
    Node& root = GetNode().Instantiate(prefab, false);
    root.SetPosition({});
    root.SetRotation(0);
    return {&root, root.TryGetInChildren<ParticleEmitter>()};
}

// The default component is there because OnViewInitialized reads the cone without a check. The arc
// is read only at that point, so a later change to it doesn't switch effects.
void Pvp_IncinerateConeView::Initialize() {
    Set(BlazeConeComponent{});
    Set(EntityViewComponent{this});
}

void Pvp_IncinerateConeView::Deinitialize() {
    if (!_active || !_active->particles) return;
    _active->particles->Stop();
    _active->particles->Clear();
}

void Pvp_IncinerateConeView::OnViewInitialized() {
    const BlazeConeComponent& cone = Get<BlazeConeComponent>();
    Tier& chosen = cone.arc >= _star2ArcThresholdDegrees ? _star2 : _star1;
    if (!chosen.root) return;
    if (_active && _active != &chosen && _active->root->IsActiveSelf()) _active->root->SetActive(false);
    _active = &chosen;
    chosen.root->SetActive(true);
    Place();
    if (!chosen.particles) return;
    chosen.particles->Clear();
    chosen.particles->Play();
}

void Pvp_IncinerateConeView::OnViewUpdated() {
    if (Has<BlazeConeComponent>()) Place();
}

// With no living owner, or none that moves, the cone stays at its node's own position without the
// offset. The aim is measured from the shifted origin: a caster at (2, 1) with offset (0, 0.5)
// opens at (2, 1.5), and a target at (5, 1.5) gives the direction (3, 0).
void Pvp_IncinerateConeView::Place() {
    Vec2 position = GetNode().WorldPosition();
    if (const auto* ownership = TryGet<Pvp_BulletOwnerComponent>(); ownership && _world.IsAlive(ownership->owner))
        if (const auto* movement = _world.Find<MovementComponent>(ownership->owner))
            position = movement->worldPosition + _originOffset;
    GetNode().SetWorldPosition(position);
    if (const Vec2 toAim = Get<BlazeConeComponent>().cachedEnemyPos - position; SqrLength(toAim) > LeastAimSqr)
        GetNode().SetRotation(AngleOf(toAim));
}

} // namespace vg
