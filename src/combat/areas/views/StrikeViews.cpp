/*
 * Shows lightning and meteors from the call to the landing. `Present` reads the strike's
 * component, and through `BeginStrike` places the circles and clears the landed flag; `Follow`
 * then waits for the fuse component to go, shows the impact and calls `OnImpact` once. The falling
 * bolt or body runs on times from the visual config, apart from the fuse, so the two have to be
 * tuned to agree. Colours are chosen anew for each strike by its element or the shadow.
 */
#include "combat/areas/views/StrikeViews.h"

#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "combat/components/Areas.h"
#include "combat/components/Bullets.h"
#include "core/messages/AudioMessages.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"

namespace vg {
namespace {

using MeteorPalette = MeteorStrikeElementalViewConfigData;

// Pairs emitter names with the palette entries that `ApplyGradients` puts on them. `bodyParticles`
// and `bodySpark` aren't here because `ApplyElementColors` gives them a start colour directly.
constexpr TintedEmitters<MeteorPalette>::Slot MeteorSlots[]{
    {"impactExplosionParticles", &MeteorPalette::ImpactExplosionParticles},
    {"impactSmokeTrail", &MeteorPalette::ImpactSmokeTrail},
    {"impactTrail", &MeteorPalette::ImpactTrail},
    {"impactExplosionCore", &MeteorPalette::ImpactExplosionCore},
    {"impactExplosion", &MeteorPalette::ImpactExplosion},
    {"indicatorRing", &MeteorPalette::IndicatorRing},
    {"indicatorCircles", &MeteorPalette::IndicatorCircles},
    {"bodyCoreGlow", &MeteorPalette::BodyCoreGlow},
    {"bodyTrailCLR", &MeteorPalette::BodyTrailCLR},
    {"bodyTrailOVRL", &MeteorPalette::BodyTrailOVRL},
    {"bodyCore", &MeteorPalette::BodyCore},
};

/// A bolt or a body grows with the radius, but far more slowly than the circle does.
float StrikeScale(const auto& animConfig, float radius) {
    // With a radius range of 2 to 10 and a scale range of 1 to 1.5, a radius of 6 lies halfway and
    // gives 1.25.
    const float size = InverseLerp(animConfig.radiusRange.x, animConfig.radiusRange.y, radius);
    return Lerp(animConfig.strikeScaleRange.x, animConfig.strikeScaleRange.y, size);
}

} // namespace

// Must run at the start of each strike: a flag left from the last one would keep `Follow` from
// showing this impact. A radius of 5 gives the circles a scale of 2.
void StrikeView::BeginStrike(Vec2 position, float radius) {
    GetNode().SetWorldPosition(position);
    _indicator.SetScale(radius * RadiusToScale);
    _impact.SetScale(radius * RadiusToScale);
    _impact.SetActive(false);
    _hasLanded = false;
}

// The rules land the strike when its fuse burns down; the look follows, in the same update.
void StrikeView::Follow() {
    // A missing fuse counts as landed, so `StrikeFuse::Light` has to come before the first
    // `Follow`, or the impact shows at once. `StrikeFuse::Burn` is what takes the component away.
    if (_hasLanded || Has<StrikeFuseComponent>()) return;
    _hasLanded = true;
    _impact.SetActive(true);
    OnImpact();
}

// A pool makes its strikes before the fight. Each coloured emitter gets room for its one colour now, so that a strike's
// first use in the fight asks for no memory.
LightningStrikeView::LightningStrikeView(Node& node, Deps deps) : StrikeView(node), _deps(deps) {
    for (ParticleEmitter* emitter : node.GetAllInChildren<ParticleEmitter>()) {
        // Unmarked emitters stay out of the list and keep the prefab's colours.
        if (!emitter->GetNode().Source()->Bool("data-colored")) continue;
        emitter->Settings().startColors.reserve(1);
        _coloredParticles.push_back(emitter);
    }
}

void LightningStrikeView::Equip() {
    AddAll<GenerationComponent>();
    Set(LightningStrikeComponent{.hitLayerMask = HitLayers()});
    // An upper bound from the outset; `StrikeFuse::Light` sets the same component to the strike's
    // total duration.
    Set(TimedDeathComponent{SafetyLifetime});
}

void LightningStrikeView::Present() {
    const LightningStrikeAnimConfigSo& config = _deps.animConfig;
    const auto& strike = Get<LightningStrikeComponent>();
    BeginStrike(strike.position, strike.radius);
    _bolt.SetScale(StrikeScale(config, strike.radius));
    // The bolt comes down from the start, so that it has reached the ground by the time the strike lands.
    _bolt.SetActive(false);
    // Off and on again, so that a bolt still active from an earlier strike starts over.
    _bolt.SetActive(true);
    for (ParticleEmitter* emitter : _coloredParticles) emitter->SetStartColor(_colors.Of(Element(), strike.fromShadow));

    // The thunder is timed from the start of the strike and not from its landing. The callback
    // uses `this`, so the delay is tied to the view's own node.
    Tweens::Delay(GetNode(), config.strikeSoundDelay).OnComplete([this] {
        _deps.router.Publish(PlaySfxEvent{SfxId::LightningStrike, _deps.animConfig.strikeSoundVolume});
    });
}

// The base class has already shown the impact, and the sound has its own delay, so nothing is left
// to do.
void LightningStrikeView::OnImpact() {}

MeteorStrikeView::MeteorStrikeView(Node& node, Deps deps) : StrikeView(node), _deps(deps), _tinted(node, MeteorSlots) {
    // Copies the meteor's sprites before `DropBody` first overwrites them, as the emitter doesn't
    // keep both sets. An emitter without comet sprites isn't listed, and looks the same on either
    // body.
    for (ParticleEmitter* emitter : _body.GetAllInChildren<ParticleEmitter>()) {
        const std::string_view cometSprites = emitter->GetNode().Source()->Text("data-comet-src");
        if (!cometSprites.empty())
            _bodyParts.push_back({emitter, emitter->Settings().sprites, deps.sprites.GetAll(cometSprites)});
    }
}

void MeteorStrikeView::Equip() {
    Set(MeteorStrikeComponent{.hitLayerMask = HitLayers()});
    Set(TimedDeathComponent{SafetyLifetime});
}

void MeteorStrikeView::Present() {
    const MeteorStrikeViewConfigSo& config = _deps.animConfig;
    const auto& meteor = Get<MeteorStrikeComponent>();
    BeginStrike(meteor.position, meteor.radius);
    DropBody(meteor);
    ApplyElementColors(meteor.fromShadow);
    _deps.router.Publish(PlaySfxEvent{SfxId::MeteorStrikeFall, config.strikeSoundVolume});
}

void MeteorStrikeView::OnImpact() {
    // The body vanishes as the impact shows, even if its fall hasn't quite ended; `DropBody`
    // switches it on again.
    _body.SetActive(false);
    _deps.router.Publish(PlaySfxEvent{SfxId::MeteorStrikeImpact, _deps.animConfig.strikeSoundVolume});
}

void MeteorStrikeView::DropBody(const MeteorStrikeComponent& meteor) {
    const MeteorStrikeViewConfigSo& config = _deps.animConfig;
    // Sets the sprites for meteors too, since the same view may have shown a comet before.
    for (const BodyPart& part : _bodyParts)
        part.emitter->Settings().sprites = meteor.isComet ? part.cometSprites : part.meteorSprites;

    // The body starts `fallHeight` away from the landing point, whatever the slant, and is turned
    // by the same angle, so it points along its path.
    const float slant = _deps.random.Range(-config.maxFallAngle, config.maxFallAngle);
    _body.SetPosition(Rotated({0, config.fallHeight}, slant));
    _body.SetRotation(slant);
    // A strike scale of 1.25 and a comet multiplier of 2 give 1.25 * 2 * 0.4 = 1.
    _body.SetScale(StrikeScale(config, meteor.radius) * (meteor.isComet ? config.cometScaleMultiplier : 1) *
                   RadiusToScale);
    _body.SetActive(true);
    // The target is the node's own origin, which `BeginStrike` put on the strike's position.
    Tweens::Move(_body, {}, config.strikeImpactTime).Eased(config.fallEase);
}

void MeteorStrikeView::ApplyElementColors(bool fromShadow) {
    const MeteorPalette* palette = PaletteOf(_deps.animConfig, Element(), fromShadow);
    // Without a palette the emitters keep the colours that they have.
    if (!palette) return;
    _tinted.ApplyGradients(*palette);
    _bodyParticles.SetStartColor(palette->BodyParticles);
    _bodySpark.SetStartColor(palette->BodySpark);
}

} // namespace vg
