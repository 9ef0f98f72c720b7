#include "engine/render/DrawList.h"

#include "engine/render/Atlas.h"
#include "engine/render/Glyph.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace vg {
namespace {

const Rect UnitRect{{0, 0}, {1, 1}};

/// A vertex is its three places, which each corner has its own of, and then what the shape's brush gives them all.
static_assert(offsetof(DrawVertex, uv) == sizeof(Vec2) && offsetof(DrawVertex, local) == 2 * sizeof(Vec2) &&
              offsetof(DrawVertex, parameters) == 3 * sizeof(Vec2));
constexpr std::size_t BrushBytes = sizeof(DrawVertex) - offsetof(DrawVertex, parameters);

DrawVertex::Rgba Pack(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

ShaderMode ModeOf(MaterialEffect effect) {
    switch (effect) {
    case MaterialEffect::Flash: return ShaderMode::Flash;
    case MaterialEffect::Tint: return ShaderMode::Tint;
    case MaterialEffect::Gold: return ShaderMode::Gold;
    case MaterialEffect::Grey: return ShaderMode::Grey;
    case MaterialEffect::Shine: return ShaderMode::Shine;
    case MaterialEffect::ArcBand: return ShaderMode::ArcBand;
    case MaterialEffect::None:
    case MaterialEffect::Outline: break;
    }
    return ShaderMode::Plain;
}

/// The four cuts through one axis of a sliced sprite: where they fall in the rectangle, and in the sprite.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> share;
};

Cuts SliceAxis(float min, float max, float low, float high, float spriteSize, float unitsPerPixel, bool flip) {
    if (flip) std::swap(low, high);
    return {{min, min + low * unitsPerPixel, max - high * unitsPerPixel, max},
            {0, low / spriteSize, 1 - high / spriteSize, 1}};
}

/// Where a ray from the middle of the unit square leaves it.
Vec2 SquareEdge(float degrees) {
    const Vec2 direction = FromAngle(degrees);
    return Vec2{0.5f, 0.5f} + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

struct DrawList::Brush {
    /// Has everything but the three coordinates.
    DrawVertex vertex;
    Rect uv;
    /// The whole shape, which effects are measured against.
    Vec2 center;
    Vec2 inverseHalfSize;
    const RenderTexture* texture = nullptr;
};

void DrawList::Begin(PixelSize target) {
    _data.target = target;
    _vertexCount = 0;
    _data.batches.clear();
    _clips.assign(1, Rect{{0, 0}, Vec2(target.width, target.height)});
    SetView(_clips.front());
}

void DrawList::SetView(const Rect& view) {
    const Vec2 scale = _clips.front().Size() / view.Size();
    _worldToPixels = Affine::FromPose(-view.min * scale, 0, scale);
    SetTransform({});
}

void DrawList::SetTransform(const Affine& localToWorld, bool inSight) {
    _localToPixels = _worldToPixels * localToWorld;
    _pixelScale = {Length(_localToPixels.xAxis), Length(_localToPixels.yAxis)};
    _inSight = inSight;
}

void DrawList::PushClip(const Rect& worldRect) {
    // What was known to lie in sight may lie outside a new clip.
    _inSight = false;
    _clips.push_back(_clips.back().Intersection(_worldToPixels.Bounds(worldRect)));
}

void DrawList::PopClip() { _clips.pop_back(); }

void DrawList::DrawSprite(const Sprite* sprite, const Rect& rect, const Paint& paint) {
    DrawPart(sprite, rect, UnitRect, paint);
}

void DrawList::DrawPart(const Sprite* sprite, const Rect& rect, const Rect& part, const Paint& paint) {
    if (paint.color.a <= 0 || part.IsEmpty() || !IsVisible(rect)) return;
    const Vec2 unitsPerPixel = sprite ? rect.Size() / sprite->size : Vec2{1, 1};
    const Rect placed{rect.PointAt(part.min), rect.PointAt(part.max)};
    const Brush brush = MakeBrush(sprite, unitsPerPixel, rect, paint);
    if (paint.material.effect == MaterialEffect::Outline)
        AddOutline(brush, placed, part, unitsPerPixel * paint.material.amount);
    AddQuad(brush, placed, part);
}

void DrawList::DrawSliced(const Sprite* sprite, const Rect& rect, const Paint& paint, float unitsPerPixel) {
    if (!sprite || !sprite->IsSliced()) return DrawSprite(sprite, rect, paint);
    if (paint.color.a <= 0 || !IsVisible(rect)) return;

    // Borders shrink in both directions at once, so that round corners stay round.
    const SpriteSlice& slice = sprite->slice;
    const Vec2 borders{slice.left + slice.right, slice.top + slice.bottom};
    for (int axis = 0; axis < 2; ++axis)
        if (borders[axis] > 0) unitsPerPixel = std::min(unitsPerPixel, rect.Size()[axis] / borders[axis]);
    const Cuts x =
        SliceAxis(rect.min.x, rect.max.x, slice.left, slice.right, sprite->size.x, unitsPerPixel, paint.flipX);
    const Cuts y =
        SliceAxis(rect.min.y, rect.max.y, slice.bottom, slice.top, sprite->size.y, unitsPerPixel, paint.flipY);

    const Brush brush = MakeBrush(sprite, Vec2(unitsPerPixel), rect, paint);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            if (!cell.IsEmpty())
                AddQuad(brush, cell, {{x.share[column], y.share[row]}, {x.share[column + 1], y.share[row + 1]}});
        }
    }
}

void DrawList::DrawTiled(const Sprite* sprite, const Rect& rect, const Paint& paint, float unitsPerPixel, Vec2 offset) {
    if (!sprite) return DrawSprite(sprite, rect, paint);
    const auto toLocal = _localToPixels.Inverse();
    const Vec2 tile = sprite->size * unitsPerPixel;
    const bool finerThanPixels = tile.x * _pixelScale.x < 1 || tile.y * _pixelScale.y < 1;
    if (paint.color.a <= 0 || !toLocal || finerThanPixels) return;

    // A ground may be far larger than the view: only the tiles in sight are visited.
    const Rect seen = rect.Intersection(toLocal->Bounds(_clips.back()));
    if (seen.IsEmpty()) return;
    const Vec2 origin = rect.min + offset;
    const Vec2 first = (seen.min - origin) / tile;
    const Vec2 last = (seen.max - origin) / tile;
    const Brush brush = MakeBrush(sprite, Vec2(unitsPerPixel), rect, paint);
    for (int row = FloorToInt(first.y); row < CeilToInt(last.y); ++row) {
        for (int column = FloorToInt(first.x); column < CeilToInt(last.x); ++column) {
            const Rect whole{origin + tile * Vec2(column, row), origin + tile * Vec2(column + 1, row + 1)};
            const Rect cell = whole.Intersection(rect);
            AddQuad(brush, cell, {(cell.min - whole.min) / tile, (cell.max - whole.min) / tile});
        }
    }
}

void DrawList::DrawRadial(const Sprite* sprite, const Rect& rect, float startDegrees, float sweepDegrees,
                          const Paint& paint) {
    if (std::abs(sweepDegrees) >= 360) return DrawSprite(sprite, rect, paint);
    if (paint.color.a <= 0 || sweepDegrees == 0 || !IsVisible(rect)) return;
    const Brush brush = MakeBrush(sprite, sprite ? rect.Size() / sprite->size : Vec2{1, 1}, rect, paint);

    // One triangle for each side of the square that the slice touches.
    float from = Repeat(std::min(startDegrees, startDegrees + sweepDegrees), 360);
    const float end = from + std::abs(sweepDegrees);
    for (int corner = 45; from < end; corner += 90) {
        const float to = std::min(end, float(corner));
        if (to <= from) continue;
        const std::array<Vec2, 3> uvs{Vec2{0.5f, 0.5f}, SquareEdge(from), SquareEdge(to)};
        AddTriangle(brush, {rect.PointAt(uvs[0]), rect.PointAt(uvs[1]), rect.PointAt(uvs[2])}, uvs);
        from = to;
    }
}

void DrawList::DrawMesh(const Sprite* sprite, std::span<const MeshVertex> vertices,
                        std::span<const std::uint16_t> indices, const Paint& paint, float unitsPerPixel) {
    if (paint.color.a <= 0 || indices.empty() || vertices.empty()) return;
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const MeshVertex& vertex : vertices) bounds = bounds.Including(vertex.position);
    if (!IsVisible(bounds)) return;

    const Brush brush = MakeBrush(sprite, Vec2(unitsPerPixel), bounds, paint);
    for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
        const auto corner = [&](std::size_t at) -> const MeshVertex& { return vertices[indices[first + at]]; };
        // A corner that isn't there would be read from past the mesh.
        if (std::max({indices[first], indices[first + 1], indices[first + 2]}) >= vertices.size()) continue;
        const std::array colors{Pack(corner(0).color * paint.color), Pack(corner(1).color * paint.color),
                                Pack(corner(2).color * paint.color)};
        AddTriangle(brush, {corner(0).position, corner(1).position, corner(2).position},
                    {corner(0).uv, corner(1).uv, corner(2).uv}, &colors);
    }
}

void DrawList::DrawTexture(const RenderTexture& texture, const Rect& rect, Color color) {
    if (color.a <= 0 || !IsVisible(rect)) return;
    AddQuad({.vertex = {.color = Pack(color)}, .uv = UnitRect, .texture = &texture}, rect, UnitRect);
}

void DrawList::DrawGlyph(const Glyph& glyph, Vec2 origin, float fontSize, float weight, Color color) {
    const Rect rect{origin + glyph.bounds.min * fontSize, origin + glyph.bounds.max * fontSize};
    if (color.a <= 0 || !IsVisible(rect)) return;
    const AtlasRegion region = _atlas.RegionOf(glyph);
    DrawVertex vertex = GlyphVertex(fontSize, weight, color);
    vertex.page = region.page;
    AddQuad({.vertex = vertex, .uv = region.uv}, rect, UnitRect);
}

void DrawList::DrawOutlinedGlyphs(std::span<const Glyph* const> glyphs, std::span<const Vec2> origins, float fontSize,
                                  float outlineWeight, Color color, Color outlineColor) {
    // A number's glyphs; a longer line takes the long way.
    constexpr std::size_t Most = 16;
    if (glyphs.size() > Most) {
        for (std::size_t index = 0; index < glyphs.size(); ++index)
            DrawGlyph(*glyphs[index], origins[index], fontSize, outlineWeight, outlineColor);
        for (std::size_t index = 0; index < glyphs.size(); ++index)
            DrawGlyph(*glyphs[index], origins[index], fontSize, 0, color);
        return;
    }
    if (color.a <= 0 && outlineColor.a <= 0) return;
    std::array<Rect, Most> rects;
    std::array<AtlasRegion, Most> regions;
    std::size_t shown = 0;
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        const Glyph& glyph = *glyphs[index];
        const Rect rect{origins[index] + glyph.bounds.min * fontSize, origins[index] + glyph.bounds.max * fontSize};
        if (!IsVisible(rect)) continue;
        rects[shown] = rect;
        regions[shown++] = _atlas.RegionOf(glyph);
    }
    for (const auto [weight, paint] : {std::pair{outlineWeight, outlineColor}, std::pair{0.f, color}}) {
        if (paint.a <= 0) continue;
        DrawVertex vertex = GlyphVertex(fontSize, weight, paint);
        for (std::size_t index = 0; index < shown; ++index) {
            vertex.page = regions[index].page;
            AddQuad({.vertex = vertex, .uv = regions[index].uv}, rects[index], UnitRect);
        }
    }
}

DrawVertex DrawList::GlyphVertex(float fontSize, float weight, Color color) const {
    constexpr float FieldRangeInEms = 2.f * Glyph::FieldSpread / Glyph::FieldEm;
    const float rangeInPixels = FieldRangeInEms * fontSize * (_pixelScale.x + _pixelScale.y) / 2;
    // The soft edge must end inside the field, or the quad itself would show.
    const float threshold = std::max(0.5f - weight / FieldRangeInEms, 0.5f / rangeInPixels + 0.01f);
    return {.parameters = {threshold, rangeInPixels}, .color = Pack(color), .mode = ShaderMode::Glyph};
}

// MakeBrush, AddQuad and AddQuads are inlined into the shapes that call them, so that a shape's brush goes from where
// it is worked out to the corners of its quads in registers. Through memory, the corners' wide loads of the brush's
// tail found it stored a field at a time, and each waited for those stores, and all the vertex stores before them, to
// be written out.
[[gnu::always_inline]] inline DrawList::Brush DrawList::MakeBrush(const Sprite* sprite, Vec2 unitsPerPixel,
                                                                  const Rect& rect, const Paint& paint) {
    const Vec2 scale = unitsPerPixel * _pixelScale;
    AtlasRegion region = sprite ? _atlas.RegionOf(*sprite, std::max(scale.x, scale.y)) : _atlas.White();
    if (paint.flipX) std::swap(region.uv.min.x, region.uv.max.x);
    if (paint.flipY) std::swap(region.uv.min.y, region.uv.max.y);

    const Material& material = paint.material;
    const bool isArc = material.effect == MaterialEffect::ArcBand;
    const float amount = isArc ? Clamp(material.amount, 0, 360) / 2 * DegToRad : material.amount;
    return {.vertex = {.parameters = {isArc ? std::cos(amount) : amount, material.innerRadius, material.outerRadius},
                       .color = Pack(paint.color),
                       .effectColor = Pack(material.color),
                       .mode = ModeOf(material.effect),
                       .page = region.page,
                       .additive = material.additive},
            .uv = region.uv,
            .center = rect.Center(),
            .inverseHalfSize = 2.f / rect.Size()};
}

bool DrawList::IsVisible(const Rect& rect) const {
    if (rect.IsEmpty() || _pixelScale.x * _pixelScale.y == 0 || _clips.back().IsEmpty()) return false;
    return _inSight || _localToPixels.Bounds(rect).Overlaps(_clips.back());
}

// Most of what is drawn is quads: their corners are placed as a single point would be, with the products that they
// share worked out once.
[[gnu::always_inline]] inline void DrawList::AddQuad(const Brush& brush, const Rect& rect, const Rect& uv) {
    const Affine& place = _localToPixels;
    const Vec2 left = place.xAxis * rect.min.x;
    const Vec2 right = place.xAxis * rect.max.x;
    const Vec2 bottom = place.yAxis * rect.min.y;
    const Vec2 top = place.yAxis * rect.max.y;
    const std::array<Vec2, 4> positions{place.origin + (left + bottom), place.origin + (right + bottom),
                                        place.origin + (right + top), place.origin + (left + top)};
    const std::array<Vec2, 4> corners{rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
    const std::array<Vec2, 4> uvs{uv.min, Vec2{uv.max.x, uv.min.y}, uv.max, Vec2{uv.min.x, uv.max.y}};
    DrawVertex* vertex = AddQuads(brush, 1);
    for (std::size_t corner = 0; corner < corners.size(); ++corner, ++vertex) {
        vertex->position = positions[corner];
        vertex->uv = brush.uv.PointAt(uvs[corner]);
        vertex->local = (corners[corner] - brush.center) * brush.inverseHalfSize;
        // All that follows the places is the brush's, and is copied in one piece: the whole vertex copied and then
        // half written over went field by field, and took longer than the rest of the quad.
        std::memcpy(&vertex->parameters, &brush.vertex.parameters, BrushBytes);
    }
}

void DrawList::AddTriangle(const Brush& brush, const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uvs,
                           const std::array<DrawVertex::Rgba, 3>* colors) {
    DrawVertex* vertex = AddQuads(brush, 1);
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        DrawVertex& written = vertex[corner];
        written = brush.vertex;
        written.position = _localToPixels.Point(corners[corner]);
        written.uv = brush.uv.PointAt(uvs[corner]);
        written.local = (corners[corner] - brush.center) * brush.inverseHalfSize;
        if (colors) written.color = (*colors)[corner];
    }
    vertex[3] = vertex[2];
}

[[gnu::always_inline]] inline DrawVertex* DrawList::AddQuads(const Brush& brush, std::size_t count) {
    auto& batches = _data.batches;
    const auto quad = static_cast<std::uint32_t>(_vertexCount / 4);
    if (batches.empty() || batches.back().texture != brush.texture || batches.back().clip != _clips.back())
        batches.push_back({brush.texture, _clips.back(), quad});
    batches.back().quadCount += static_cast<std::uint32_t>(count);
    const std::size_t first = std::exchange(_vertexCount, _vertexCount + 4 * count);
    if (_vertexCount > _vertices.size()) [[unlikely]]
        _vertices.resize(std::max(_vertexCount, 2 * _vertices.size()));
    return _vertices.data() + first;
}

void DrawList::AddOutline(Brush brush, const Rect& rect, const Rect& uv, Vec2 width) {
    // Shifted silhouettes cost only where they are used; extra texture reads in the shader would cost everywhere.
    brush.vertex.mode = ShaderMode::Flash;
    brush.vertex.color = {255, 255, 255,
                          static_cast<std::uint8_t>(brush.vertex.color[3] * brush.vertex.effectColor[3] / 255)};
    brush.vertex.effectColor[3] = 255;
    for (int degrees = 0; degrees < 360; degrees += 45) {
        const Vec2 shift = FromAngle(float(degrees)) * width;
        AddQuad(brush, {rect.min + shift, rect.max + shift}, uv);
    }
}

} // namespace vg
