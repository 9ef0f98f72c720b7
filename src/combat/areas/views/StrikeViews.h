#pragma once

#include "combat/areas/views/TintedEmitters.h"
#include "combat/shots/views/DealerView.h"
#include "combat/shots/views/ElementColors.h"
#include "config/visuals/StrikeVisuals.h"

namespace vg {

class CosmeticRandom;
class Router;
class SpriteLibrary;
struct MeteorStrikeComponent;

/// Something that comes down from the sky. It shows its `indicator` at once, and its `impact` once the rules have
/// landed it. Both are drawn for a radius of 2.5.
class StrikeView : public DealerView {
public:
    using DealerView::DealerView;

protected:
    static constexpr float RadiusToScale = 0.4f;

    void BeginStrike(Vec2 position, float radius);

private:
    virtual void OnImpact() = 0;
    void Follow() final;

    bool _hasLanded = false;

    Node& _indicator = Find("indicator");
    Node& _impact = Find("impact");
};

/// A bolt of lightning, whose emitters marked `data-colored` take the colour of its element.
class LightningStrikeView final : public StrikeView {
public:
    struct Deps {
        Router& router;
        const LightningStrikeAnimConfigSo& animConfig;
    };
    LightningStrikeView(Node& node, Deps deps);

private:
    void Equip() override;
    void Present() override;
    void OnImpact() override;

    Deps _deps;
    Node& _bolt = Find("bolt");
    ElementColors _colors{Prefab()};
    std::vector<ParticleEmitter*> _coloredParticles;
};

/// A meteor or a comet, whose `body` falls in at a slant.
class MeteorStrikeView final : public StrikeView {
public:
    struct Deps {
        Router& router;
        CosmeticRandom& random;
        SpriteLibrary& sprites;
        const MeteorStrikeViewConfigSo& animConfig;
    };
    MeteorStrikeView(Node& node, Deps deps);

private:
    /// An emitter of the body, with its `src` and its `data-comet-src`.
    struct BodyPart {
        ParticleEmitter* emitter;
        std::vector<const Sprite*> meteorSprites;
        std::vector<const Sprite*> cometSprites;
    };

    void Equip() override;
    void Present() override;
    void OnImpact() override;

    void DropBody(const MeteorStrikeComponent& meteor);
    void ApplyElementColors(bool fromShadow);

    Deps _deps;
    Node& _body = Find("body");
    ParticleEmitter& _bodyParticles = Find<ParticleEmitter>("bodyParticles");
    ParticleEmitter& _bodySpark = Find<ParticleEmitter>("bodySpark");
    TintedEmitters<MeteorStrikeElementalViewConfigData> _tinted;
    std::vector<BodyPart> _bodyParts;
};

} // namespace vg
