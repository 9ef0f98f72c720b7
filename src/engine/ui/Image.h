#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace vg {

struct Paint;
struct Sprite;

/// A picture, or a plain colour, over its node's rectangle.
class Image final : public Drawable, public ISpriteHolder {
public:
    enum class Mode {
        /// Over the whole rectangle. A sliced sprite keeps its borders.
        Stretch,
        /// As large as fits inside, in proportion.
        Fit,
        /// As small as covers the rectangle, in proportion; it may stick out.
        Cover,
        Tiled,
    };
    /// The edge that a partly filled image grows from; `Radial` goes clockwise from the top.
    enum class Fill { Left, Right, Bottom, Top, Radial };

    using Drawable::Drawable;

    const Sprite* GetSprite() const override { return _sprite; }
    /// Without a sprite nothing is drawn, unless the image is plain.
    void SetSprite(const Sprite* sprite) override { _sprite = sprite; }
    void SetSprite(std::string_view name);
    void SetPlain(bool plain) { _plain = plain; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetMaterial(const Material& material) { _material = material; }
    void SetMode(Mode mode) { _mode = mode; }
    /// The size of one pixel of a sliced sprite's borders, or of a tile.
    void SetPixelScale(float scale) { _pixelScale = scale; }
    Vec2 TileOffset() const { return _tileOffset; }
    void SetTileOffset(Vec2 offset) { _tileOffset = offset; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFill(Fill fill) { _fill = fill; }

    void Draw(DrawList& list, Color tint) override;

private:
    Rect PictureRect() const;
    void DrawPartlyFilled(DrawList& list, const Rect& rect, const Paint& paint) const;

    const Sprite* _sprite = nullptr;
    bool _plain = false;
    Color _color;
    Material _material;
    Mode _mode = Mode::Stretch;
    Fill _fill = Fill::Left;
    float _fillAmount = 1;
    float _pixelScale = 1;
    Vec2 _tileOffset;
};

} // namespace vg
