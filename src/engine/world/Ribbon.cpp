#include "engine/world/Ribbon.h"

#include "engine/render/Sprite.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::array<std::uint16_t, 6> StripIndices{0, 1, 2, 2, 1, 3};
/// Bounds the work for a very thin or very long line.
constexpr int MaxTilesPerSegment = 256;

/// From a point to the ribbon's left edge. It halves the bend, so that neighbouring segments share their corners.
Vec2 SideAt(std::span<const RibbonPoint> points, std::size_t index) {
    const Vec2 here = points[index].position;
    const Vec2 in = Normalized(here - points[index > 0 ? index - 1 : index].position);
    const Vec2 out = Normalized(points[std::min(index + 1, points.size() - 1)].position - here);
    return Perpendicular(Normalized(in + out)) * (points[index].width / 2);
}

} // namespace

void DrawRibbon(DrawList& list, const Sprite* sprite, std::span<const RibbonPoint> points, const Paint& paint) {
    if (points.size() < 2) return;
    const float widest = std::ranges::max(points, {}, &RibbonPoint::width).width;
    const float unitsPerPixel = sprite ? widest / sprite->size.y : 1;

    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const RibbonPoint& from = points[index];
        const RibbonPoint& to = points[index + 1];
        const Vec2 fromSide = SideAt(points, index);
        const Vec2 toSide = SideAt(points, index + 1);

        // An atlas can't repeat a picture, so the segment is cut wherever a new copy begins.
        const int firstTile = FloorToInt(from.u);
        const int tileCount = std::min(CeilToInt(to.u - float(firstTile)), MaxTilesPerSegment);
        for (int count = 0; count < tileCount; ++count) {
            const float tile = float(firstTile) + float(count);
            const auto corner = [&](float u, float side) {
                const float t = InverseLerp(from.u, to.u, u);
                return MeshVertex{Lerp(from.position, to.position, t) + Lerp(fromSide, toSide, t) * side,
                                  {u - tile, 0.5f + side / 2},
                                  Lerp(from.color, to.color, t)};
            };
            const float begin = std::max(from.u, tile);
            const float end = std::min(to.u, tile + 1);
            const std::array corners{corner(begin, -1), corner(begin, 1), corner(end, -1), corner(end, 1)};
            list.DrawMesh(sprite, corners, StripIndices, paint, unitsPerPixel);
        }
    }
}

} // namespace vg
