/*
 * Works out where the tiles of a rectangle or a circle go, and keeps such a list sorted from the
 * highest y to the lowest, so that Draw paints lower tiles over higher ones.
 */
#include "battle/presentation/world/ProceduralTiledMeshRenderer.h"

#include "base/log/GameLogger.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace vg {

std::vector<Vec2> CalculateRectanglePositions(const Rect& rect, float spacing) {
    if (spacing <= 0) return {};
    std::vector<Vec2> centers{rect.min};
    const auto addSide = [&](Vec2 start, Vec2 direction, int steps) {
        for (int i = 1; i <= steps; ++i) centers.push_back(start + direction * (static_cast<float>(i) * spacing));
    };
    // A 4 by 2 rectangle at spacing 1 gets 1 + 4 + 2 + 4 + 1 = 12 tiles. The last side takes one
    // step fewer, as its final step would land on the first corner again.
    const int across = FloorToInt(rect.Width() / spacing);
    const int up = FloorToInt(rect.Height() / spacing);
    addSide(rect.min, {1, 0}, across);
    addSide(rect.PointAt({1, 0}), {0, 1}, up);
    addSide(rect.max, {-1, 0}, across);
    addSide(rect.PointAt({0, 1}), {0, -1}, up - 1);
    return centers;
}

std::vector<Vec2> CalculateCirclePositions(Vec2 center, float radius, int count) {
    std::vector<Vec2> centers;
    for (int i = 0; i < count; ++i)
        centers.push_back(center + FromAngle(360.f * static_cast<float>(i) / static_cast<float>(count)) * radius);
    return centers;
}

void ProceduralTiledMeshRenderer::GenerateTiledMesh(std::vector<Vec2> centers) {
    _centers = std::move(centers);
    // An empty list has still replaced the old one, so nothing is drawn from now on.
    if (_centers.empty()) return;
    std::ranges::stable_sort(_centers, [](Vec2 a, Vec2 b) { return a.y > b.y; });
    GameLogger::Log("ARENA", "Generated mesh with {0} tiles, {1} vertices", _centers.size(), _centers.size() * 4);
}

void ProceduralTiledMeshRenderer::Draw(DrawList& list, Color tint) {
    if (!_tileSprite) return;
    const Vec2 size = _tileSprite->size / PixelsPerUnit;
    // The sprite's pivot lands on the stored point.
    for (const Vec2& center : _centers)
        list.DrawSprite(_tileSprite, Rect::FromCorner(center - size * _tileSprite->pivot, size), {.color = tint});
}

} // namespace vg
