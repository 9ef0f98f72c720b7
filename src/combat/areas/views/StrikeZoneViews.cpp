/*
 * Draws the zones that stay on the ground, craters and bullet rain, for as long as their
 * components say. `Equip` adds the shared area and pulse components and then the zone's own;
 * `Present` hands position and duration to `Open`, which fits the emitters to that time, and then
 * applies the radius. The crater scales its whole node, while the rain scales only its indicator
 * and the area its bullets come from.
 */
#include "combat/areas/views/StrikeZoneViews.h"

#include "combat/components/Areas.h"
#include "engine/scene/PrefabElement.h"

namespace vg {
namespace {

constexpr float CraterRadiusToScale = 0.4f;
// About 1 / 3.5, so a rain of radius 3.5 has scale 1.
constexpr float RainRadiusToScale = 0.2857f;
constexpr float DefaultBulletParticleShapeRadius = 3;

using CraterPalette = MeteorStrikeRotElementalViewConfigData;

constexpr TintedEmitters<CraterPalette>::Slot CraterSlots[]{
    {"circle", &CraterPalette::CircleStartColor},
    {"embers", &CraterPalette::ParticlesColorOverLifetime},
    {"fog", &CraterPalette::FogStartColor},
    {"crater", &CraterPalette::CraterColorOverLifetime},
};

} // namespace

void StrikeZoneView::EquipZone() {
    EquipArea<PulsatingComponent>();
    Set(TimedDeathComponent{SafetyLifetime});
}

void StrikeZoneView::Open(Vec2 position, float duration) {
    GetNode().SetWorldPosition(position);

    for (ParticleEmitter* emitter : _emitters) {
        ParticleSettings& settings = emitter->Settings();
        // Has to come before the duration, which is worked out from the lifetime. In a zone of 5
        // seconds, particles that live up to 1.5 are emitted for 3.5; those marked `data-lasts`
        // live all 5 and are emitted at the start.
        if (emitter->GetNode().Source()->Bool("data-lasts")) settings.lifetime = Vec2{duration};
        // The last particles are born early enough to fade by themselves.
        settings.duration = duration - settings.lifetime.y;
    }
}

MeteorStrikeRotView::MeteorStrikeRotView(Node& node, Deps deps)
    : StrikeZoneView(node), _animConfig(deps.animConfig), _tinted(node, CraterSlots) {}

void MeteorStrikeRotView::Equip() {
    EquipZone();
    Set(MeteorStrikeRotComponent{.hitLayerMask = HitLayers()});
}

void MeteorStrikeRotView::Present() {
    const auto& crater = Get<MeteorStrikeRotComponent>();
    Open(crater.position, crater.duration);
    GetNode().SetScale(crater.radius * CraterRadiusToScale);
    // The colours depend on element and shadow, so they are chosen for each crater; without a
    // palette they stay as they are.
    if (const CraterPalette* palette = PaletteOf(_animConfig, Element(), crater.fromShadow))
        _tinted.ApplyGradients(*palette);
}

void BulletRainRotView::Equip() {
    EquipZone();
    Set(BulletRainRotComponent{.hitLayerMask = HitLayers()});
}

void BulletRainRotView::Present() {
    const auto& rain = Get<BulletRainRotComponent>();
    Open(rain.position, rain.duration);
    // A radius of 7 gives a scale of 2, and bullets spread over a radius of 6.
    const float scale = rain.radius * RainRadiusToScale;
    _indicator.SetScale(scale);
    for (ParticleEmitter* emitter : _bullets)
        emitter->Settings().radius = {0, scale * DefaultBulletParticleShapeRadius};
}

} // namespace vg
