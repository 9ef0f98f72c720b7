#pragma once

#include "base/math/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawData.h"

#include <vector>

namespace vg {

class AssetFiles;
class Atlas;

/// Everything that talks to OpenGL ES. A context must be current for as long as it lives.
class GraphicsDevice final {
public:
    /// Throws when the shaders don't compile.
    explicit GraphicsDevice(const AssetFiles& assets);
    GraphicsDevice(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    /// Forgets the pictures of cameras that drew nothing in the last frame.
    void BeginFrame();
    /// Copies over what has been added to the atlas.
    void Sync(Atlas& atlas);
    void DrawToTexture(const DrawData& data, const RenderTexture& texture, Color background);
    /// Draws in the middle of the window, with black bars around.
    void DrawToWindow(const DrawData& data, PixelSize window, Color background);
    Bitmap DrawToBitmap(const DrawData& data, Color background);

private:
    using Name = unsigned int;

    struct Target {
        const RenderTexture* owner = nullptr;
        PixelSize size;
        Name texture = 0;
        /// Drawn into or shown in this frame; a picture that is still shown outlives the camera that drew it.
        mutable bool used = true;
    };

    void GrowAtlas(int pages);
    void BindTarget(Name texture, int layer = 0) const;
    /// Draws into the bound framebuffer, with the bottom left corner at (`left`, `bottom`).
    void Submit(const DrawData& data, int left, int bottom, Color background);
    Name TextureOf(const RenderTexture* texture) const;
    /// Makes the index buffer hold at least `quads` quads.
    void HoldQuads(std::size_t quads);

    Name _program = 0;
    Name _vertexArray = 0;
    Name _vertexBuffer = 0;
    Name _indexBuffer = 0;
    std::size_t _heldQuads = 0;
    Name _framebuffer = 0;
    Name _atlas = 0;
    /// How many layers the atlas's texture has, and how many of them hold pictures of the atlas as it is now.
    int _atlasPages = 0;
    int _atlasFilledPages = 0;
    int _atlasGeneration = 0;
    std::vector<Target> _targets;
};

} // namespace vg
