#pragma once

#include "base/container/Resolver.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/world/DrawQueue.h"

namespace vg {

class Camera;
class Cameras;
class GraphicsDevice;
class IOverlay;
class Scheduler;
class Stage;
class Workers;

/// Draws a frame: the cameras' textures, then the world, then the overlays.
class Renderer final {
public:
    struct Deps {
        Stage& stage;
        Cameras& cameras;
        Screen& screen;
        SortingLayers& layers;
        Workers& workers;
        List<IOverlay> overlays;
        Scheduler& scheduler;
    };
    explicit Renderer(Deps deps);

    void DrawToWindow(GraphicsDevice& device);
    /// The viewport, without any bars around it.
    Bitmap DrawToBitmap(GraphicsDevice& device);
    /// Does the CPU's share of drawing the screen, which needs no graphics context.
    const DrawData& ComposeScreen();

private:
    const DrawData& Prepare(GraphicsDevice& device);
    const DrawData& ComposeTexture(const Camera& camera);
    Color ScreenBackground() const;

    Deps _deps;
    Atlas _atlas{&_deps.scheduler};
    DrawList _list{_atlas};
    DrawQueue _queue;
};

} // namespace vg
