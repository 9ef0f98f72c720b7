#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

#include <utility>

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

    explicit SpriteRenderer(Node& node) : Drawable(node, true), _sized(node.Size() != Vec2{}) {}
    void Configure(const PrefabElement& element);

    const Sprite* GetSprite() const override { return _sprite; }
    void SetSprite(const Sprite* sprite) override {
        if (sprite != _sprite) ChangeSprite(sprite);
    }
    /// By name; an empty one shows nothing.
    void SetSprite(std::string_view name);

    Color GetColor() const { return GetNode().Tint(); }
    void SetColor(Color color) { GetNode().SetTint(color); }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }
    void SetMode(Mode mode) { _mode = mode; }

    /// Mirrors the picture about its pivot, and leaves the node's children as they are.
    void SetFlipX(bool flip) {
        if (std::exchange(_flipX, flip) != flip) NoteFlip();
    }
    void SetFlipY(bool flip) {
        if (std::exchange(_flipY, flip) != flip) NoteFlip();
    }
    bool FlipX() const { return _flipX; }

    /// The share that shows: from the left, or for a radial sprite anticlockwise from the top.
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }
    /// Slides the tiles of a tiled sprite, in local units.
    void SetTileOffset(Vec2 offset) { _tileOffset = offset; }

    Rect LocalBounds() const;
    Rect WorldBounds() const { return GetNode().LocalToWorld().Bounds(LocalBounds()); }

    /// The bounds of a picture drawn at its own size are kept from when it last changed, so that a camera need not
    /// look at the picture or the node.
    std::optional<Rect> DrawnBounds() const override {
        if (!_sprite && !_plain) return Rect{};
        return _sized || !_sprite ? GetNode().LocalRect() : _bounds;
    }
    void OnSizeChanged() override {
        _sized = GetNode().Size() != Vec2{};
        KeepBounds();
    }
    void Draw(DrawList& list, Color tint) override;

private:
    void ChangeSprite(const Sprite* sprite);
    void NoteFlip();
    void KeepBounds();
    /// Of a picture at its own size.
    Rect PictureBounds() const;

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
    /// Whether the node has a size, which the picture fills, and otherwise the bounds of the picture.
    bool _sized;
    Rect _bounds;
};

} // namespace vg
