#pragma once

#include "combat/shots/views/DealerView.h"
#include "combat/shots/views/ElementColors.h"

#include <vector>

namespace vg {

class LineRenderer;
class SpriteRenderer;
struct LightningStrikeAnimConfigSo;

/// The lines below a node, laid over each other as one beam. Each is as wide as its prefab says, times
/// `laserWidthMult`.
class LaserBeam final {
public:
    explicit LaserBeam(const Node& root);

    /// From `startPosition`, `distance` along `direction`, which need not be of length 1; one too short to point
    /// anywhere keeps the beam at its start.
    void SetLaser(Vec2 startPosition, Vec2 direction, float distance);
    void SetEnabled(bool enabled);

    float laserWidthMult = 1;

private:
    struct Line {
        LineRenderer* renderer;
        Vec2 widths; ///< At the start and at the end.
    };

    std::vector<Line> _lines;
};

/// Draws a bullet as a beam from where it was fired to where it is, the wider the harder it hits. While it is enabled
/// the beam is drawn in place of the bullet's picture.
class BulletBeamHandler final : public DealerLook {
public:
    struct Deps {
        const LightningStrikeAnimConfigSo& animConfig;
    };
    BulletBeamHandler(Node& node, Deps deps);

    void OnViewInitialized() override;
    void OnViewUpdated() override;
    Updates OnUpdates() const override { return Updates::Alone; }

private:
    /// Wider the more the bullet's scale has grown within the configured range.
    void SetWidthMultiplier();
    void Initialize() override;
    void Deinitialize() override;

    const LightningStrikeAnimConfigSo& _animConfig;
    LaserBeam _laserBeam;
    SpriteRenderer& _picture;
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
