/*
 * Draws triangles handed over by code, with the sprite and material that its prefab element names.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/render/MaterialAttributes.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"

namespace vg {

void MeshRenderer::Configure(const PrefabElement& element) {
    _sprite = Service<SpriteLibrary>().Get(element.Text("src"));
    _material = ReadMaterial(element);
}

// Replaces the whole mesh with copies, so the caller's arrays need not outlive the call.
void MeshRenderer::SetMesh(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices) {
    _vertices.assign(vertices.begin(), vertices.end());
    _indices.assign(indices.begin(), indices.end());
}

void MeshRenderer::Draw(DrawList& list, Color tint) {
    list.DrawMesh(_sprite, _vertices, _indices, {tint, _material}, 1 / PixelsPerUnit);
}

} // namespace vg
