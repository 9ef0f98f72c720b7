#pragma once

#include "base/math/Affine.h"
#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "engine/render/DrawData.h"
#include "engine/render/Material.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vg {

class Atlas;
struct AtlasRegion;
struct RenderTexture;
struct Glyph;
struct Sprite;

/// The colour and material that a shape is drawn with.
struct Paint {
    Color color{1, 1, 1, 1};
    Material material{};
    bool flipX = false;
    bool flipY = false;
};

/// A corner of a mesh. `uv` runs from 0 to 1 across the sprite, from its bottom left.
struct MeshVertex {
    Vec2 position{0, 0};
    Vec2 uv{0.5f, 0.5f};
    Color color{1, 1, 1, 1};
};

/// Collects what one pass draws, back to front, as triangles for the GPU. Shapes are given in local units, y up, and
/// placed by the current transform. Sprites are rasterised on the way, as sharp as they appear on the target.
/// Wherever a sprite may be null, null draws plain colour.
class DrawList final {
public:
    explicit DrawList(Atlas& atlas) : _atlas(atlas) {}

    /// Starts afresh, keeping the memory.
    void Begin(PixelSize target);
    /// Sets the part of the world, or of the canvas, that fills the target.
    void SetView(const Rect& view);
    /// From local units to those of the view. `inSight` says that all that is drawn until the next transform lies
    /// wholly in the target and inside the clips, as a camera that has culled it knows, so that no shape is culled.
    void SetTransform(const Affine& localToWorld, bool inSight = false);

    /// Confines drawing to a rectangle in the units of the view, inside the clips already pushed.
    void PushClip(const Rect& worldRect);
    void PopClip();

    /// Stretches the whole sprite over `rect`.
    void DrawSprite(const Sprite* sprite, const Rect& rect, const Paint& paint = {});
    /// Keeps the sprite's borders at `unitsPerPixel`, or smaller where the rectangle has no room for them.
    void DrawSliced(const Sprite* sprite, const Rect& rect, const Paint& paint = {}, float unitsPerPixel = 1);
    /// Repeats the sprite from the bottom left corner, shifted by `offset` in local units.
    void DrawTiled(const Sprite* sprite, const Rect& rect, const Paint& paint = {}, float unitsPerPixel = 1,
                   Vec2 offset = {0, 0});
    /// Draws only `part` of what `DrawSprite` would, given as shares of `rect`: a straight fill.
    void DrawPart(const Sprite* sprite, const Rect& rect, const Rect& part, const Paint& paint = {});
    /// Draws a pie slice of the sprite. 0 degrees is right and 90 is up; a negative sweep goes clockwise.
    void DrawRadial(const Sprite* sprite, const Rect& rect, float startDegrees, float sweepDegrees,
                    const Paint& paint = {});
    /// `unitsPerPixel` says roughly how large the sprite comes out, which decides how finely it is rasterised.
    void DrawMesh(const Sprite* sprite, std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices,
                  const Paint& paint = {}, float unitsPerPixel = 1);
    /// Shows what a camera drew.
    void DrawTexture(const RenderTexture& texture, const Rect& rect, Color color = {1, 1, 1, 1});
    /// Draws a glyph with its pen at `origin`, fattened on every side by `weight` ems.
    void DrawGlyph(const Glyph& glyph, Vec2 origin, float fontSize, float weight, Color color);
    /// Draws a line of glyphs with their pens at `origins`: the outlines of them all, `outlineWeight` ems wide, and
    /// then their faces over them, as a call of `DrawGlyph` for each would, with each glyph placed and looked up once.
    void DrawOutlinedGlyphs(std::span<const Glyph* const> glyphs, std::span<const Vec2> origins, float fontSize,
                            float outlineWeight, Color color, Color outlineColor);

    /// Whether a shape inside `rect`, in local units, could be seen at all: in the target and inside the clips.
    bool IsVisible(const Rect& rect) const;

    const DrawData& Data() const {
        _data.vertices = std::span(_vertices).first(_vertexCount);
        return _data;
    }

private:
    /// What the vertices of one shape have in common.
    struct Brush;

    Brush MakeBrush(const Sprite* sprite, Vec2 unitsPerPixel, const Rect& rect, const Paint& paint);
    void AddQuad(const Brush& brush, const Rect& rect, const Rect& uv);
    /// A quad whose last corner repeats the third. `corners` are in local units, and `uvs` in shares of the brush's.
    void AddTriangle(const Brush& brush, const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uvs,
                     const std::array<DrawVertex::Rgba, 3>* colors = nullptr);
    /// Room for `count` quads at the end of the list, on the batch that the brush and the clip go on or a new one. It
    /// is written in place: what it holds is left from an earlier frame.
    DrawVertex* AddQuads(const Brush& brush, std::size_t count);
    void AddOutline(Brush brush, const Rect& rect, const Rect& uv, Vec2 width);
    /// What the corners of every glyph of a size, a weight and a colour have in common but the page.
    DrawVertex GlyphVertex(float fontSize, float weight, Color color) const;

    Atlas& _atlas;
    mutable DrawData _data;
    /// Grows and never shrinks; the first `_vertexCount` are this frame's.
    std::vector<DrawVertex> _vertices;
    std::size_t _vertexCount = 0;
    Affine _worldToPixels;
    Affine _localToPixels;
    /// Target pixels for each local unit along the two axes.
    Vec2 _pixelScale{1, 1};
    bool _inSight = false;
    /// In target pixels; the first is the whole target.
    std::vector<Rect> _clips;
};

} // namespace vg
