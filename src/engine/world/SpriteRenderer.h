#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace vg {

/// Shows a sprite at 100 pixels a unit with its pivot on the node, or over the node's rectangle if that has a size.
/// Its colour is the node's tint.
///
///     <sprite src="enemies/bug_0" flip-x="true"/>
///     <sprite src="ui/bar" mode="sliced" size="3 0.4" border-scale="0.5" fill="0.75"/>
///     <sprite src="fx/disc" mode="radial" fill="0.25"/>
///
/// It also takes the attributes of a material. With a size and no sprite it is a plain rectangle.
class SpriteRenderer final : public Drawable, public ISpriteHolder {
public:
    enum class Mode { Simple, Sliced, Tiled, Radial };

    using Drawable::Drawable;
    void Configure(const PrefabElement& element);

    const Sprite* GetSprite() const override { return _sprite; }
    void SetSprite(const Sprite* sprite) override { _sprite = sprite; }
    /// By name; an empty one shows nothing.
    void SetSprite(std::string_view name);

    Color GetColor() const { return GetNode().Tint(); }
    void SetColor(Color color) { GetNode().SetTint(color); }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }
    void SetMode(Mode mode) { _mode = mode; }

    /// Mirrors the picture about its pivot, and leaves the node's children as they are.
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }
    bool FlipX() const { return _flipX; }

    /// The share that shows: from the left, or for a radial sprite anticlockwise from the top.
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }
    /// Slides the tiles of a tiled sprite, in local units.
    void SetTileOffset(Vec2 offset) { _tileOffset = offset; }

    Rect LocalBounds() const;
    Rect WorldBounds() const { return GetNode().LocalToWorld().Bounds(LocalBounds()); }

    std::optional<Rect> DrawnBounds() const override { return _sprite || _plain ? LocalBounds() : Rect{}; }
    void Draw(DrawList& list, Color tint) override;

private:
    const Sprite* _sprite = nullptr;
    Material _material;
    Mode _mode = Mode::Simple;
    bool _flipX = false;
    bool _flipY = false;
    /// Made with a size and no sprite, which is not the same as having lost its sprite.
    bool _plain = false;
    float _fill = 1;
    /// Of a sliced sprite's borders, or a tiled one's tiles.
    float _borderScale = 1;
    Vec2 _tileOffset;
};

} // namespace vg
