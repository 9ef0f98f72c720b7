#pragma once

#include "base/math/Rect.h"
#include "engine/render/Screen.h"

#include <array>
#include <cstdint>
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

/// A run of triangles that takes one draw call.
struct DrawBatch {
    /// Null for the atlas.
    const RenderTexture* texture = nullptr;
    Rect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// The finished contents of a `DrawList`.
struct DrawData {
    PixelSize target;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawBatch> batches;
};

} // namespace vg
