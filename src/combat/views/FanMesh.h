#pragma once

namespace vg {

class MeshRenderer;

/// A slice of a ring of radius 1 that opens to the right, and fades from one rim to the other.
struct FanMesh {
    float arc = 0;
    float innerRadius = 0;
    float innerAlpha = 1;
    float outerAlpha = 1;
    /// Parts of the arc; fewer than one count as one.
    int segments = 24;

    void ShowOn(MeshRenderer& mesh) const;
    bool operator==(const FanMesh&) const = default;
};

} // namespace vg
