#pragma once

#include "combat/shots/views/DealerView.h"
#include "combat/shots/views/ElementColors.h"

#include <vector>

namespace vg {

class LineRenderer;
struct LightningStrikeAnimConfigSo;

/// The lines below a node, laid over each other as one beam. Each is as wide as its prefab says, times a common factor.
class LaserBeam final {
public:
    explicit LaserBeam(const Node& root);

    void SetLaser(Vec2 from, Vec2 to, float laserWidthMult);

private:
    struct Line {
        LineRenderer* renderer;
        Vec2 widths; ///< At the start and at the end.
    };

    std::vector<Line> _lines;
};

/// Draws a bullet as a beam from where it was fired to where it is, the wider the harder it hits.
class BulletBeamHandler final : public DealerLook {
public:
    struct Deps {
        const LightningStrikeAnimConfigSo& animConfig;
    };
    BulletBeamHandler(Node& node, Deps deps) : DealerLook(node), _animConfig(deps.animConfig), _laserBeam(node) {}

    void OnViewInitialized() override;
    void OnViewUpdated() override;
    Updates OnUpdates() const override { return Updates::Alone; }

private:
    const LightningStrikeAnimConfigSo& _animConfig;
    LaserBeam _laserBeam;
    Vec2 _startPosition;
};

/// Colours the `glow` of a lightning beam by its element. The prefab makes it flicker.
class LightningBeamAnimator final : public DealerLook {
public:
    using DealerLook::DealerLook;

    void OnViewInitialized() override { _glow.SetTint(_colors.Of(Element(), IsShadowed())); }
    Updates OnUpdates() const override { return Updates::None; }

private:
    Node& _glow = Find("glow");
    ElementColors _colors{Prefab()};
};

} // namespace vg
