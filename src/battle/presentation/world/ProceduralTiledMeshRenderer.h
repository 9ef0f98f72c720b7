#pragma once

#include "engine/render/Drawable.h"

#include <vector>

namespace vg {

/// Corner to corner, anticlockwise from the bottom left. A side that isn't a whole number of steps ends in a gap.
std::vector<Vec2> CalculateRectanglePositions(const Rect& rect, float spacing);
/// Evenly spaced, anticlockwise from the right.
std::vector<Vec2> CalculateCirclePositions(Vec2 center, float radius, int count);

/// Stamps one sprite at many places, nearer ones over further ones: a whole wall as a single drawable.
class ProceduralTiledMeshRenderer final : public Drawable {
public:
    ProceduralTiledMeshRenderer(Node& node, const Sprite* tileSprite) : Drawable(node), _tileSprite(tileSprite) {}

    void GenerateTiledMesh(std::vector<Vec2> centers);
    /// It only reads its places, so a long wall may be drawn a stretch at a time, beside other drawables.
    bool DrawsAlongside() const override { return true; }
    std::size_t PieceCount() const override { return _centers.size(); }
    void DrawPieces(DrawList& list, Color tint, std::size_t begin, std::size_t end) override;
    void Draw(DrawList& list, Color tint) override { DrawPieces(list, tint, 0, _centers.size()); }

private:
    const Sprite* _tileSprite;
    std::vector<Vec2> _centers;
};

} // namespace vg
