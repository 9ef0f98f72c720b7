#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace vg {

/// Shows a few triangles that code has made, in the node's space: `<mesh src="fx/glow" additive="true"/>`.
/// Without a sprite they are plain colour.
class MeshRenderer final : public Drawable {
public:
    using Drawable::Drawable;
    void Configure(const PrefabElement& element);

    /// Three indices make a triangle.
    void SetMesh(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices);
    void Draw(DrawList& list, Color tint) override;

private:
    const Sprite* _sprite = nullptr;
    Material _material;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

} // namespace vg
