#pragma once

#include "base/math/Rect.h"
#include "engine/render/Screen.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vg {

struct RenderTexture;

/// What the shader does with a vertex's texels. The values are those of render/sprite.frag.
enum class ShaderMode : std::uint8_t { Plain, Flash, Tint, Gold, Grey, Shine, ArcBand, Glyph };

/// One vertex as the GPU takes it.
struct DrawVertex {
    using Rgba = std::array<std::uint8_t, 4>;

    /// In target pixels, y up.
    Vec2 position;
    Vec2 uv;
    /// From -1 to 1 across the shape, for effects that depend on the place.
    Vec2 local;
    std::array<float, 3> parameters{};
    Rgba color{};
    Rgba effectColor{};
    ShaderMode mode = ShaderMode::Plain;
    std::uint8_t page = 0;
    std::uint8_t additive = 0;
};

/// Everything is drawn as quads of four vertices in a row, each quad two triangles whose corners follow this pattern
/// from its first vertex. A lone triangle repeats its last corner, which leaves the second one without area. So the
/// indices are the same in every frame, and the device keeps them rather than taking them from each list.
inline constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

/// A run of quads that takes one draw call.
struct DrawBatch {
    /// Null for the atlas.
    const RenderTexture* texture = nullptr;
    Rect clip;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

/// The finished contents of a `DrawList`, good until it next draws.
struct DrawData {
    PixelSize target;
    /// Four to a quad.
    std::span<const DrawVertex> vertices;
    std::vector<DrawBatch> batches;
};

} // namespace vg
