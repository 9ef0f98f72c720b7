#pragma once

#include "engine/render/Drawable.h"
#include "engine/world/Ribbon.h"

namespace vg {

/// A band through points: a beam, a bolt, an aiming line. Its colour is the node's tint.
///
///     <line src="fx/beam" thickness="0.4" tiled="true" scroll="3" additive="true"/>
///     <line thickness="0.1 0" space="local" points="0 0  2 1  4 0"/>
///
/// Points are in the world unless `space` is local. Two thicknesses taper it. The sprite lies along the line, stretched
/// or tiled, and `scroll` slides the tiles forwards by so many a second.
class LineRenderer final : public Drawable, public ISpriteHolder {
public:
    using Drawable::Drawable;
    void Configure(const PrefabElement& element);

    void SetPoints(std::span<const Vec2> points);
    void SetEnds(Vec2 from, Vec2 to);
    void SetWidth(float start, float end) { _widths = {start, end}; }
    void SetWidth(float width) { SetWidth(width, width); }
    void SetMaterial(const Material& material) { _material = material; }
    const Sprite* GetSprite() const override { return _sprite; }
    void SetSprite(const Sprite* sprite) override { _sprite = sprite; }

    void Draw(DrawList& list, Color tint) override;

private:
    std::vector<RibbonPoint> _points;
    const Sprite* _sprite = nullptr;
    Material _material;
    /// At the start and at the end.
    Vec2 _widths{0.1f, 0.1f};
    float _scroll = 0;
    bool _tiled = false;
    bool _inWorld = true;
};

} // namespace vg
