#pragma once

#include "combat/areas/views/AreaViews.h"
#include "combat/areas/views/TintedEmitters.h"
#include "config/visuals/StrikeVisuals.h"

namespace vg {

struct DamageContext;

/// A pulsing zone that a strike leaves behind for a while.
class StrikeZoneView : public AreaView {
public:
    using AreaView::AreaView;

protected:
    /// Shows the zone that the rules have opened, and stretches the effects to its duration: those with a rate go on
    /// for that long, and a particle marked `data-lasts` lives that long.
    void Open(Vec2 position, float duration);
    void EquipZone();

private:
    std::vector<ParticleEmitter*> _emitters = GetNode().GetAllInChildren<ParticleEmitter>();
};

/// The crater of a meteor, drawn for a radius of 2.5.
class MeteorStrikeRotView final : public StrikeZoneView {
public:
    struct Deps {
        const MeteorStrikeRotViewConfigSo& animConfig;
    };
    MeteorStrikeRotView(Node& node, Deps deps);

private:
    void Equip() override;
    void Present() override;

    const MeteorStrikeRotViewConfigSo& _animConfig;
    TintedEmitters<MeteorStrikeRotElementalViewConfigData> _tinted;
};

/// A rain of bullets, drawn for a radius of 3.5. Its `indicator` grows with the zone; its `bullets` keep their size,
/// and fall over a wider area.
class BulletRainRotView final : public StrikeZoneView {
public:
    using StrikeZoneView::StrikeZoneView;

private:
    void Equip() override;
    void Present() override;

    Node& _indicator = Find("indicator");
    std::vector<ParticleEmitter*> _bullets = Find("bullets").GetAllInChildren<ParticleEmitter>();
};

} // namespace vg
