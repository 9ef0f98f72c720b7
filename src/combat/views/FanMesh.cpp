/*
 * Turns the fan's settings into a triangle list for a mesh renderer. The vertices are laid down
 * spoke by spoke along the arc, and the index loops rely on exactly that order, so a change to one
 * loop needs the matching change in the other.
 */
#include "combat/views/FanMesh.h"

#include "engine/world/MeshRenderer.h"

#include <algorithm>

namespace vg {

FanMesh::Shape FanMesh::Build() const {
    const int arcSegments = std::max(segments, 1);
    // Centres the arc on angle 0: with 4 segments the spokes stand at -1/2, -1/4, 0, 1/4 and 1/2
    // of it. The cast keeps the division from rounding down to whole numbers.
    const auto rimAt = [&](int spoke) { return FromAngle(arc * (static_cast<float>(spoke) / arcSegments - 0.5f)); };
    const Color inner = Colors::White.WithAlpha(innerAlpha);
    const Color outer = Colors::White.WithAlpha(outerAlpha);
    Shape shape;
    if (innerRadius == 0) {
        shape.vertices.reserve(arcSegments + 2);
        shape.vertices.push_back({.position = {0, 0}, .color = inner});
        for (int spoke = 0; spoke <= arcSegments; ++spoke)
            shape.vertices.push_back({.position = rimAt(spoke), .color = outer});
        shape.indices.reserve(arcSegments * 3);
        // The centre is vertex 0, so spoke n is vertex n + 1. Segment 0 gives 0, 1, 2 and segment
        // 1 gives 0, 2, 3.
        for (int segment = 0; segment < arcSegments; ++segment)
            for (const int corner : {0, segment + 1, segment + 2})
                shape.indices.push_back(static_cast<std::uint16_t>(corner));
        return shape;
    }
    shape.vertices.reserve((arcSegments + 1) * 2);
    for (int spoke = 0; spoke <= arcSegments; ++spoke) {
        const Vec2 rim = rimAt(spoke);
        shape.vertices.push_back({.position = rim * innerRadius, .color = inner});
        shape.vertices.push_back({.position = rim, .color = outer});
    }
    shape.indices.reserve(arcSegments * 6);
    // Spoke n owns vertices 2n (inner) and 2n + 1 (outer). Segment 1 becomes the triangles 2, 3, 5
    // and 2, 5, 4.
    for (int segment = 0; segment < arcSegments; ++segment)
        for (const int corner : {0, 1, 3, 0, 3, 2})
            shape.indices.push_back(static_cast<std::uint16_t>(segment * 2 + corner));
    return shape;
}

void FanMesh::ShowOn(MeshRenderer& mesh) const {
    const Shape shape = Build();
    mesh.SetMesh(shape.vertices, shape.indices);
}

} // namespace vg
