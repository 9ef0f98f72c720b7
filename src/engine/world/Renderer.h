#pragma once

#include "base/container/Resolver.h"
#include "base/signals/Signal.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/world/DrawQueue.h"

#include <optional>
#include <vector>

namespace vg {

class Camera;
class Cameras;
class GraphicsDevice;
class IOverlay;
class Node;
class Scene;
class Scheduler;
class Stage;
struct Sprite;

/// Draws a frame: the cameras' textures, then the world, then the overlays.
class Renderer final {
public:
    struct Deps {
        Stage& stage;
        Cameras& cameras;
        Screen& screen;
        SortingLayers& layers;
        List<IOverlay> overlays;
        Scheduler& scheduler;
    };
    explicit Renderer(Deps deps);

    void DrawToWindow(GraphicsDevice& device);
    /// The viewport, without any bars around it.
    Bitmap DrawToBitmap(GraphicsDevice& device);
    /// Does the CPU's share of drawing the screen, which needs no graphics context.
    const DrawData& ComposeScreen();

    /// A picture that the scene will draw later, `unitsPerPixel` world units to each of its pixels, at every size from
    /// `least` to `most` times that as it grows or shrinks. It is rasterised before the next frame at the main camera's
    /// scale, and again whenever the atlas starts over while the scene is there, so that the frame in which it first
    /// shows has nothing to make.
    void Foresee(const Scene& scene, const Sprite& sprite, float unitsPerPixel, float least = 1, float most = 1);
    /// Every sprite on `root` and below it, shown or hidden, at the size that its node gives it now, and every
    /// emitter's pictures at each size that its particles take over their lives.
    void ForeseeSprites(const Node& root, float least = 1, float most = 1);

private:
    const DrawData& Prepare(GraphicsDevice& device);
    void StartOverForNewScene();
    const DrawData& ComposeTexture(const Camera& camera);
    Color ScreenBackground() const;
    bool ScenesChanged();
    void RasteriseForeseen(Vec2 pixelScale);

    struct Foreseen {
        const Scene* scene = nullptr;
        const Sprite* sprite = nullptr;
        float unitsPerPixel = 0;
        float least = 1;
        float most = 1;
    };

    Deps _deps;
    /// The scenes as the last frame found them.
    std::vector<const Scene*> _scenes;
    Atlas _atlas{&_deps.scheduler};
    DrawList _list{_atlas};
    DrawQueue _queue;
    std::vector<Foreseen> _foreseen;
    /// The atlas's generation when the pictures foreseen were last rasterised, or none when new ones are waiting.
    std::optional<int> _foreseenGeneration;
    /// The device that the last frame was drawn with, which lasts as long as the engine.
    GraphicsDevice* _device = nullptr;
    Subscription _sceneCreated;
};

} // namespace vg
