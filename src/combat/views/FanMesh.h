#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace vg {

class MeshRenderer;

/// A slice of a ring of radius 1 that opens to the right, and fades from one rim to the other. With no inner radius
/// it is a plain fan: one corner at the centre and a triangle for each part of the arc.
struct FanMesh {
    float arc = 0;
    float innerRadius = 0;
    float innerAlpha = 1;
    float outerAlpha = 1;
    /// Parts of the arc; fewer than one count as one.
    int segments = 24;

    struct Shape {
        std::vector<MeshVertex> vertices;
        std::vector<std::uint16_t> indices;
    };
    Shape Build() const;
    void ShowOn(MeshRenderer& mesh) const;
    bool operator==(const FanMesh&) const = default;
};

} // namespace vg
