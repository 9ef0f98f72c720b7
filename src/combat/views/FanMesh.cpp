#include "combat/views/FanMesh.h"

#include "engine/world/MeshRenderer.h"

#include <array>

namespace vg {

void FanMesh::ShowOn(MeshRenderer& mesh) const {
    constexpr int ArcSegments = 24;
    std::array<MeshVertex, (ArcSegments + 1) * 2> vertices;
    std::array<std::uint16_t, ArcSegments * 6> indices{};

    auto vertex = vertices.begin();
    for (int spoke = 0; spoke <= ArcSegments; ++spoke) {
        const Vec2 rim = FromAngle(arc * (static_cast<float>(spoke) / ArcSegments - 0.5f));
        *vertex++ = {.position = rim * innerRadius, .color = Colors::White.WithAlpha(innerAlpha)};
        *vertex++ = {.position = rim, .color = Colors::White.WithAlpha(outerAlpha)};
    }
    auto index = indices.begin();
    for (int segment = 0; segment < ArcSegments; ++segment)
        for (const int corner : {0, 1, 3, 0, 3, 2}) *index++ = static_cast<std::uint16_t>(segment * 2 + corner);
    mesh.SetMesh(vertices, indices);
}

} // namespace vg
