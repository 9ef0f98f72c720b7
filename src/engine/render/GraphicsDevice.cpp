/*
 * Turns finished draw lists into OpenGL ES calls, and owns the program, the buffers, the atlas
 * texture and one texture for each camera's picture. The constructor binds the program, the vertex
 * array and its buffers, and later calls rely on those bindings staying in place. The three DrawTo
 * methods choose a framebuffer and then share Submit, which streams the vertices and draws the
 * batches in order. Sync has to run before a draw that uses newly added atlas pictures, and a
 * camera's picture has to be drawn before a batch that shows it, since a batch without a texture
 * is skipped. BeginFrame separates frames by means of the targets' used flags.
 */
#include "engine/render/GraphicsDevice.h"

#include "base/Error.h"
#include "base/files/AssetFiles.h"
#include "engine/render/Atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

namespace vg {
namespace {

// The shader is deleted straight after attaching: GL only marks it then, and frees it once the
// program lets go of it.
void AttachShader(GLuint program, GLenum kind, const AssetFiles& assets, std::string_view name) {
    const std::string source = assets.Read(name);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    // Zeroed, so that the message is an empty string where the driver writes no log; longer logs
    // are cut to fit.
    std::array<char, 1024> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw Error("{}: {}", name, log.data());
}

GLuint LinkProgram(const AssetFiles& assets) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, assets, "render/sprite.vert");
    AttachShader(program, GL_FRAGMENT_SHADER, assets, "render/sprite.frag");
    glLinkProgram(program);

    GLint linked = 0;
    std::array<char, 1024> log{};
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    if (!linked) throw Error("the sprite shaders don't link: {}", log.data());
    return program;
}

// Records the layout in the bound vertex array, reading from whichever buffer is bound to
// GL_ARRAY_BUFFER at the time, so both must be bound first. Refilling that buffer later leaves the
// layout valid.
void DescribeVertices() {
    struct Attribute {
        GLint count;
        GLenum type;
        bool normalized;
        std::size_t offset;
    };
    // The place in this table is the attribute's location, so its order has to match the shader's
    // inputs. Normalized bytes reach the shader as 0 to 1, so 255 becomes 1, while the bytes of
    // `mode` keep their whole values as floats.
    constexpr Attribute Attributes[]{
        {2, GL_FLOAT, false, offsetof(DrawVertex, position)},
        {2, GL_FLOAT, false, offsetof(DrawVertex, uv)},
        {2, GL_FLOAT, false, offsetof(DrawVertex, local)},
        {3, GL_FLOAT, false, offsetof(DrawVertex, parameters)},
        {4, GL_UNSIGNED_BYTE, true, offsetof(DrawVertex, color)},
        {4, GL_UNSIGNED_BYTE, true, offsetof(DrawVertex, effectColor)},
        {3, GL_UNSIGNED_BYTE, false, offsetof(DrawVertex, mode)},
    };
    for (GLuint location = 0; const auto& [count, type, normalized, offset] : Attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, normalized, sizeof(DrawVertex), reinterpret_cast<void*>(offset));
    }
}

/// Cameras' pictures are arrays too, of one layer, so that the shader needs a single sampler.
GLuint CreateTexture(PixelSize size, int layers) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    // Storage made this way can't be resized, which is why a larger atlas or target needs a new
    // texture. There is a single mip level, so the minifying filter below must be one that uses no
    // mipmaps.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, size.width, size.height, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The new texture is left bound, and GrowAtlas counts on that when it copies into it.
    return texture;
}

void Clear(Color color) {
    // Targets hold premultiplied colour, so white at alpha 0.5 is cleared to 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The driver keeps the pages that it last drew from until it next draws. Drawing nothing once, with no pages, lets it
/// free them now, before new ones take as much memory again.
void LetGoOfPages() {
    // Three vertices, so that the draw below reads within the buffer. This replaces the contents
    // of the vertex buffer, which Submit fills anew for each list.
    constexpr DrawVertex Nothing[3]{};
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Nothing), Nothing, GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    // An empty scissor box discards every pixel, so whatever framebuffer is bound keeps its
    // picture.
    glScissor(0, 0, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
    // Waits until the driver has carried out the draw, so that the memory can be free before the
    // caller allocates more.
    glFinish();
}

template <class T> void Stream(GLenum buffer, std::span<const T> items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

} // namespace

GraphicsDevice::GraphicsDevice(const AssetFiles& assets) : _program(LinkProgram(assets)) {
    glUseProgram(_program);
    glGenFramebuffers(1, &_framebuffer);
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeVertices();
    // With premultiplied alpha this one function both covers and adds.
    glEnable(GL_BLEND);
    // Half-opaque red is (0.5, 0, 0, 0.5) and turns white into (1, 0.5, 0.5). With its alpha at 0
    // the same red leaves all of what is behind and adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GraphicsDevice::~GraphicsDevice() {
    for (const Target& target : _targets) glDeleteTextures(1, &target.texture);
    glDeleteTextures(1, &_atlas);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteProgram(_program);
}

void GraphicsDevice::BeginFrame() {
    for (const Target& target : _targets)
        if (!target.used) glDeleteTextures(1, &target.texture);
    // The textures are deleted in the loop above, as erasing a target frees only the record. The
    // flags are cleared last, so that they tell about the frame now ending until both steps are
    // done.
    std::erase_if(_targets, [](const Target& target) { return !target.used; });
    for (Target& target : _targets) target.used = false;
}

void GraphicsDevice::Sync(Atlas& atlas) {
    // Pages that start over are drawn into again, as scenes mostly fill as many as the one before: making them afresh
    // would have the driver find the same memory again, and grow them once more while both old and new are held. Only
    // pages that the last scene left empty are let go of.
    if (atlas.Generation() != std::exchange(_atlasGeneration, atlas.Generation())) {
        // With 4 layers of which 2 were filled, the texture is dropped and made again at the size
        // needed. With 4 of 4 filled it stays, and its layers are overwritten.
        if (_atlasPages > _atlasFilledPages) {
            glDeleteTextures(1, &_atlas);
            LetGoOfPages();
            _atlas = 0;
            _atlasPages = 0;
        }
        // None of the old pictures count from here on, so GrowAtlas copies no layers over.
        _atlasFilledPages = 0;
    }
    // Growing comes before the uploads, which may go to pages that the old texture has no layer
    // for.
    if (atlas.PageCount() > _atlasPages) GrowAtlas(atlas.PageCount());
    _atlasFilledPages = atlas.PageCount();
    glBindTexture(GL_TEXTURE_2D_ARRAY, _atlas);
    for (const auto& [page, x, y, size, pixels] : atlas.TakeUploads())
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, page, size.width, size.height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    atlas.ForgetUploads();
}

void GraphicsDevice::DrawToTexture(const DrawData& data, const RenderTexture& texture, Color background) {
    auto target = std::ranges::find(_targets, &texture, &Target::owner);
    // A new target starts with texture 0, which glDeleteTextures ignores, so the first drawing and
    // a change of size can share the branch below.
    if (target == _targets.end()) target = _targets.insert(target, {&texture});
    if (target->size != data.target) {
        glDeleteTextures(1, &target->texture);
        *target = {&texture, data.target, CreateTexture(data.target, 1)};
    }
    target->used = true;
    BindTarget(target->texture);
    Submit(data, 0, 0, background);
}

void GraphicsDevice::DrawToWindow(const DrawData& data, PixelSize window, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clears the whole window, bars included, which works because the scissor test is off between
    // calls of Submit.
    if (window != data.target) Clear(Colors::Black);
    // A target of 1440 by 1080 in a window of 1920 by 1080 starts at left 240 and bottom 0.
    Submit(data, (window.width - data.target.width) / 2, (window.height - data.target.height) / 2, background);
}

Bitmap GraphicsDevice::DrawToBitmap(const DrawData& data, Color background) {
    const GLuint texture = CreateTexture(data.target, 1);
    BindTarget(texture);
    Submit(data, 0, 0, background);

    const auto [width, height] = data.target;
    Bitmap bitmap = Bitmap::Filled(data.target, {});
    // Reads from the framebuffer that BindTarget bound, so the texture must live until this is
    // done. The colours stay premultiplied.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glDeleteTextures(1, &texture);
    // GL gives the bottom row first, so rows are swapped end for end. With a height of 5, rows 0
    // and 4 and rows 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    return bitmap;
}

void GraphicsDevice::GrowAtlas(int pages) {
    // Pages that hold nothing of the pictures drawn now are let go of before the new ones are made.
    if (_atlasFilledPages == 0 && _atlas != 0) {
        glDeleteTextures(1, &_atlas);
        LetGoOfPages();
        _atlas = 0;
    }
    const GLuint grown = CreateTexture({Atlas::PageSize, Atlas::PageSize}, pages);
    for (int page = 0; page < _atlasFilledPages; ++page) {
        BindTarget(_atlas, page);
        // Copies from the old layer, attached to the framebuffer, into the same layer of the bound
        // texture, the grown one. Pages keep their numbers, so coordinates already handed out
        // still hold.
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, 0, 0, Atlas::PageSize, Atlas::PageSize);
    }
    glDeleteTextures(1, &_atlas);
    _atlas = grown;
    _atlasPages = pages;
}

// Leaves the framebuffer bound for both drawing and reading.
void GraphicsDevice::BindTarget(Name texture, int layer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, 0, layer);
}

void GraphicsDevice::Submit(const DrawData& data, int left, int bottom, Color background) {
    const auto [width, height] = data.target;
    glViewport(left, bottom, width, height);
    glUniform2f(glGetUniformLocation(_program, "targetSize"), float(width), float(height));
    Stream(GL_ARRAY_BUFFER, data.vertices);
    // Every quad has four vertices of its own.
    HoldQuads(data.vertices.size() / 4);

    glEnable(GL_SCISSOR_TEST);
    // Clearing ignores the viewport but obeys the scissor box, so this keeps the background out of
    // the bars.
    glScissor(left, bottom, width, height);
    Clear(background);
    for (const DrawBatch& batch : data.batches) {
        const Name texture = TextureOf(batch.texture);
        if (texture == 0) continue;
        const int x = RoundToInt(batch.clip.min.x);
        const int y = RoundToInt(batch.clip.min.y);
        // Both edges are rounded before the size is taken, so clips that share an edge meet
        // without a gap. From 10.4 to 20.6 gives x = 10 and a width of 21 - 10 = 11.
        glScissor(left + x, bottom + y, RoundToInt(batch.clip.max.x) - x, RoundToInt(batch.clip.max.y) - y);
        glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * QuadIndices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstQuad * QuadIndices.size() * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
}

// Every quad's indices follow one pattern, so the buffer only ever grows, to twice what it held.
void GraphicsDevice::HoldQuads(std::size_t quads) {
    if (quads <= _heldQuads) return;
    // Holding 100, a call for 120 makes room for 200, and a call for 500 makes room for exactly
    // 500. Doubling keeps refills rare while lists grow slowly.
    _heldQuads = std::max(quads, 2 * _heldQuads);
    std::vector<std::uint32_t> indices(_heldQuads * QuadIndices.size());
    for (std::size_t quad = 0; quad < _heldQuads; ++quad)
        for (std::size_t corner = 0; corner < QuadIndices.size(); ++corner)
            indices[quad * QuadIndices.size() + corner] = static_cast<std::uint32_t>(4 * quad + QuadIndices[corner]);
    // The whole buffer is replaced, so the pattern is written again from quad 0. Quad 2, for one,
    // refers to vertices from 8 on.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

// Null stands for the atlas, and 0 comes back for a camera's picture that has no target. Looking a
// picture up also marks it as used, which carries it through the next BeginFrame.
GraphicsDevice::Name GraphicsDevice::TextureOf(const RenderTexture* texture) const {
    if (!texture) return _atlas;
    const auto target = std::ranges::find(_targets, texture, &Target::owner);
    if (target == _targets.end()) return 0;
    target->used = true;
    return target->texture;
}

} // namespace vg
