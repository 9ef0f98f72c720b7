#pragma once

#include "base/math/Gradient.h"
#include "base/math/Vec2.h"
#include "config/visuals/ElementalConfig.h"
#include "engine/tween/Ease.h"

#include <boost/describe/class.hpp>

namespace vg {

/// A lightning strike. Its drawn size goes through `strikeScaleRange` as its radius goes through `radiusRange`.
struct LightningStrikeAnimConfigSo {
    float strikeImpactTime = 0;
    float strikeSoundDelay = 0;
    float strikeSoundVolume = 0.4f;
    float totalDuration = 0; ///< Must be longer than the impact time, or the strike never lands.
    Vec2 radiusRange{1, 5};
    Vec2 strikeScaleRange{1, 2};
    Vec2 beamDamageScaleRange{0.5f, 5};
    Vec2 beamWidthRange{0.75f, 2};
};
BOOST_DESCRIBE_STRUCT(LightningStrikeAnimConfigSo, (),
                      (strikeImpactTime, strikeSoundDelay, strikeSoundVolume, totalDuration, radiusRange,
                       strikeScaleRange, beamDamageScaleRange, beamWidthRange))

/// The colours of one kind of meteor.
struct MeteorStrikeElementalViewConfigData {
    Gradient ImpactExplosionParticles;
    Gradient ImpactSmokeTrail;
    Gradient ImpactTrail;
    Gradient ImpactExplosionCore;
    Gradient ImpactExplosion;
    Gradient IndicatorRing;
    Gradient IndicatorCircles;
    Gradient BodyCoreGlow;
    Gradient BodyTrailCLR;
    Gradient BodyTrailOVRL;
    Gradient BodyCore;
    Color BodyParticles;
    Color BodySpark;
};
BOOST_DESCRIBE_STRUCT(MeteorStrikeElementalViewConfigData, (),
                      (ImpactExplosionParticles, ImpactSmokeTrail, ImpactTrail, ImpactExplosionCore, ImpactExplosion,
                       IndicatorRing, IndicatorCircles, BodyCoreGlow, BodyTrailCLR, BodyTrailOVRL, BodyCore,
                       BodyParticles, BodySpark))

/// A meteor's fall and impact, sized like a lightning strike.
struct MeteorStrikeViewConfigSo {
    float strikeImpactTime = 0;
    float strikeSoundVolume = 0.4f;
    float totalDuration = 0; ///< Must be longer than the impact time, or the meteor never lands.
    Vec2 radiusRange{1, 5};
    Vec2 strikeScaleRange{1, 2};
    float cometScaleMultiplier = 1.5f;
    float fallHeight = 50;
    Ease fallEase = Ease::InQuad;
    float maxFallAngle = 30;
    ElementalConfig<MeteorStrikeElementalViewConfigData> elementalConfig;
    MeteorStrikeElementalViewConfigData shadowConfig; ///< For the shadow's meteors, whatever their element.
};
BOOST_DESCRIBE_STRUCT(MeteorStrikeViewConfigSo, (),
                      (strikeImpactTime, strikeSoundVolume, totalDuration, radiusRange, strikeScaleRange,
                       cometScaleMultiplier, fallHeight, fallEase, maxFallAngle, elementalConfig, shadowConfig))

struct MeteorStrikeRotElementalViewConfigData {
    Gradient CircleStartColor;
    Gradient ParticlesColorOverLifetime;
    Gradient FogStartColor;
    Gradient CraterColorOverLifetime;
};
BOOST_DESCRIBE_STRUCT(MeteorStrikeRotElementalViewConfigData, (),
                      (CircleStartColor, ParticlesColorOverLifetime, FogStartColor, CraterColorOverLifetime))

/// The burning ground that a meteor leaves.
struct MeteorStrikeRotViewConfigSo {
    ElementalConfig<MeteorStrikeRotElementalViewConfigData> elementalConfig;
    MeteorStrikeRotElementalViewConfigData shadowConfig;
};
BOOST_DESCRIBE_STRUCT(MeteorStrikeRotViewConfigSo, (), (elementalConfig, shadowConfig))

} // namespace vg
