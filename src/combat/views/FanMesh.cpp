#include "combat/views/FanMesh.h"

#include "engine/world/MeshRenderer.h"

#include <algorithm>
#include <vector>

namespace vg {

void FanMesh::ShowOn(MeshRenderer& mesh) const {
    const int arcSegments = std::max(segments, 1);
    std::vector<MeshVertex> vertices((arcSegments + 1) * 2);
    std::vector<std::uint16_t> indices(arcSegments * 6);

    auto vertex = vertices.begin();
    for (int spoke = 0; spoke <= arcSegments; ++spoke) {
        const Vec2 rim = FromAngle(arc * (static_cast<float>(spoke) / arcSegments - 0.5f));
        *vertex++ = {.position = rim * innerRadius, .color = Colors::White.WithAlpha(innerAlpha)};
        *vertex++ = {.position = rim, .color = Colors::White.WithAlpha(outerAlpha)};
    }
    auto index = indices.begin();
    for (int segment = 0; segment < arcSegments; ++segment)
        for (const int corner : {0, 1, 3, 0, 3, 2}) *index++ = static_cast<std::uint16_t>(segment * 2 + corner);
    mesh.SetMesh(vertices, indices);
}

} // namespace vg
