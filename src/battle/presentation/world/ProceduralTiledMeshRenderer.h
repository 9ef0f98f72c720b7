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
    void Draw(DrawList& list, Color tint) override;

private:
    const Sprite* _tileSprite;
    std::vector<Vec2> _centers;
};

} // namespace vg
