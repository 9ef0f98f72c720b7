#include "combat/melee/MeleeArcVisualizer.h"

#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/HeroSkills.h"
#include "config/visuals/MeleeIndicatorColorConfig.h"
#include "engine/ecs/World.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"

#include <algorithm>

namespace vg {

MeleeArcVisualizer::MeleeArcVisualizer(Node& node, Deps deps, Entity wielder)
    : Behaviour(node),
      _deps(deps),
      _wielder(wielder),
      _sparks(Find<ParticleEmitter>("sparks")),
      _defaultSparkColors(_sparks.Settings().colorOverLife) {
    for (std::size_t i = 0; i < _circles.size(); ++i) _defaultCircleColors[i] = _circles[i]->GetColor();
}

void MeleeArcVisualizer::OnLateUpdate() {
    const auto* weapon = _deps.world.Find<WeaponComponent>(_wielder);
    const bool hasBat = weapon && weapon->weaponType == WeaponType::BaseballBat && weapon->meleeEffectiveRange > 0;
    _arc.SetActive(hasBat && !weapon->meleeFullCircle);
    _fullCircle.SetActive(hasBat && weapon->meleeFullCircle);
    if (!hasBat) return;

    const auto* shadow = _deps.world.Find<ShadowModeComponent>(_wielder);
    const bool isShadowed = shadow && shadow->isActive;
    GetNode().SetRotation(AngleOf(weapon->meleeAimDirection));
    GetNode().SetScale(weapon->meleeEffectiveRange);
    if (weapon->meleeFullCircle)
        ShowRing(isShadowed);
    else
        ShowArc(*weapon, isShadowed);
}

void MeleeArcVisualizer::ShowArc(const WeaponComponent& weapon, bool isShadowed) {
    for (Node* part : {&_band, &_rim})
        part->SetTint(isShadowed ? _deps.indicatorColorConfig.shadowColor : _defaultArcColor);

    const FanMesh band{.arc = weapon.meleeEffectiveArcAngle,
                       .innerRadius = weapon.meleeInnerRadius / weapon.meleeEffectiveRange,
                       .innerAlpha = 0};
    if (std::exchange(_shownBand, band) == band) return;
    band.ShowOn(_band.Get<MeshRenderer>());
    FanMesh{.arc = band.arc, .innerRadius = _rim.Source()->Float("data-inner-radius")}.ShowOn(_rim.Get<MeshRenderer>());
}

void MeleeArcVisualizer::ShowRing(bool isShadowed) {
    const auto* active = _deps.world.Find<ActiveElementalComponent>(_wielder);
    const ElementalType element = active ? active->elementalType : ElementalType::None;
    if (element != _lastElementalType || isShadowed != _wasShadowActive) ApplyElementalColors(element, isShadowed);
}

void MeleeArcVisualizer::ApplyElementalColors(ElementalType element, bool isShadowed) {
    _lastElementalType = element;
    _wasShadowActive = isShadowed;
    const MeleeIndicatorColorConfig& config = _deps.indicatorColorConfig;

    // No colour at all (no element, and no shadow) gives the ring back its own colours.
    const Color color = isShadowed ? config.shadowColor : config.GetColor(element);
    const bool isClear = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < 1e-10f;
    const std::array alphas{config.alphaA, config.alphaB, config.alphaC};
    for (std::size_t i = 0; i < _circles.size(); ++i)
        _circles[i]->SetColor(isClear ? _defaultCircleColors[i] : color.WithAlpha(alphas[i]));

    const Gradient* gradient = isShadowed ? &config.shadowGradient : config.GetGradient(element);
    _sparks.Settings().colorOverLife = gradient ? *gradient : _defaultSparkColors;
    // The sparks already flying would keep their old colours: they start afresh.
    _sparks.Stop();
    _sparks.Clear();
    _sparks.Play();

    // The circles, then the sparks: each takes its entry of the list for the shadow state, where there is one.
    const auto& materials = isShadowed ? config.shadowParticleMaterials : config.normalParticleMaterials;
    for (std::size_t i = 0; i < std::min<std::size_t>(materials.size(), _circles.size() + 1); ++i) {
        if (!materials[i]) continue;
        if (i < _circles.size())
            _circles[i]->SetMaterial(*materials[i]);
        else
            _sparks.Settings().material = *materials[i];
    }
}

} // namespace vg
