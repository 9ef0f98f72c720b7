/*
 * Plays one of two flame emitters over a fan for the length of a cast. Show starts them,
 * OnLateUpdate turns the node and counts the time down, and the fan's active state doubles as the
 * sign that a cone is running.
 */
#include "combat/skills/IncinerateConeView.h"

#include "combat/components/HeroEvents.h"
#include "combat/views/FanMesh.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/MeshRenderer.h"

namespace vg {
namespace {

constexpr float LeastAimSqr = 0.000001f;

} // namespace

IncinerateConeView::IncinerateConeView(Node& node)
    : Behaviour(node),
      _narrowFlames(Find<ParticleEmitter>("narrowFlames")),
      _wideFlames(Find<ParticleEmitter>("wideFlames")) {}

void IncinerateConeView::Show(const IncinerateCastEvent& cast) {
    _cachedEnemyPos = cast.cachedEnemyPos;
    _secondsLeft = cast.lifetime;
    // Scaling the node by the range stretches what stands under it, so the fan below is given just
    // its arc.
    GetNode().SetScale(cast.range);

    const bool isWide = cast.arc >= GetNode().Source()->Float("data-wide-arc");
    (isWide ? _narrowFlames : _wideFlames).Stop();
    (isWide ? _wideFlames : _narrowFlames).Play();
    FanMesh{.arc = cast.arc, .outerAlpha = _fan.Source()->Float("data-outer-alpha")}.ShowOn(_fan.Get<MeshRenderer>());
    _fan.SetActive(true);
}

void IncinerateConeView::Hide() {
    for (ParticleEmitter* flames : {&_narrowFlames, &_wideFlames}) {
        flames->Stop();
        flames->Clear();
    }
    _fan.SetActive(false);
}

void IncinerateConeView::OnLateUpdate() {
    if (!_fan.IsActiveSelf()) return;
    if (const Vec2 toAim = _cachedEnemyPos - GetNode().WorldPosition(); SqrLength(toAim) > LeastAimSqr)
        GetNode().SetRotation(AngleOf(toAim));

    _secondsLeft -= DeltaTime();
    if (_secondsLeft > 0) return;
    // Emitters are stopped but not cleared, unlike in Hide, so flames already in the air burn out
    // by themselves.
    _narrowFlames.Stop();
    _wideFlames.Stop();
    _fan.SetActive(false);
}

} // namespace vg
