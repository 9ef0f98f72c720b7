#include "engine/world/Renderer.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/IOverlay.h"
#include "engine/scene/Stage.h"
#include "engine/world/Camera.h"

namespace vg {

Renderer::Renderer(Deps deps) : _deps(std::move(deps)), _queue(_deps.layers.Get("Default"), &_deps.workers) {}

void Renderer::DrawToWindow(GraphicsDevice& device) {
    device.DrawToWindow(Prepare(device), _deps.screen.WindowPixels(), ScreenBackground());
}

Bitmap Renderer::DrawToBitmap(GraphicsDevice& device) {
    _atlas.AllowStandIns(false);
    const DrawData& data = Prepare(device);
    _atlas.AllowStandIns(true);
    return device.DrawToBitmap(data, ScreenBackground());
}

// The whole window is drawn: the world and the canvases carry on past the portrait canvas into the bars, as far as
// what is there reaches (a backdrop, the ground).
const DrawData& Renderer::ComposeScreen() {
    _list.Begin(_deps.screen.WindowPixels());
    const Rect device = _deps.screen.DeviceRect();
    if (const Camera* camera = _deps.cameras.Main()) {
        const Rect canvasView = camera->ViewRect();
        const Vec2 worldPerUnit = canvasView.Size() / _deps.screen.Size();
        const Rect view{canvasView.min + device.min * worldPerUnit, canvasView.min + device.max * worldPerUnit};
        _list.SetView(view);
        for (const auto& scene : _deps.stage.Scenes()) _queue.Collect(scene->Root(), view, DrawQueue::BlindRoot::Skip);
        _queue.Flush(_list);
    }
    for (IOverlay* overlay : _deps.overlays) {
        _list.SetView(device);
        overlay->Draw(_list);
    }
    return _list.Data();
}

const DrawData& Renderer::Prepare(GraphicsDevice& device) {
    _atlas.RecycleIfFull();
    device.BeginFrame();
    for (const Camera* camera : _deps.cameras.All()) {
        if (!camera->Texture()) continue;
        const DrawData& data = ComposeTexture(*camera);
        device.Sync(_atlas);
        device.DrawToTexture(data, *camera->Texture(), camera->Background());
    }
    const DrawData& data = ComposeScreen();
    device.Sync(_atlas);
    return data;
}

const DrawData& Renderer::ComposeTexture(const Camera& camera) {
    const Vec2 pixels = camera.Texture()->size * (float(_deps.screen.ViewportPixels().width) / Screen::CanvasWidth);
    _list.Begin({std::max(1, RoundToInt(pixels.x)), std::max(1, RoundToInt(pixels.y))});
    const Rect view = camera.ViewRect();
    _list.SetView(view);
    _queue.Collect(*camera.GetNode().Parent(), view, DrawQueue::BlindRoot::Enter);
    _queue.Flush(_list);
    return _list.Data();
}

Color Renderer::ScreenBackground() const {
    const Camera* camera = _deps.cameras.Main();
    return camera ? camera->Background().WithAlpha(1) : Colors::Black;
}

} // namespace vg
