#include "engine/world/Renderer.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/IOverlay.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

#include <algorithm>

namespace vg {

Renderer::Renderer(Deps deps)
    : _deps(std::move(deps)),
      _queue(_deps.layers.Get("Default")),
      _sceneCreated(_deps.stage.OnSceneCreated.Subscribe(this, &Renderer::StartOverForNewScene)) {}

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
        const PixelSize window = _deps.screen.WindowPixels();
        RasteriseForeseen(Vec2{window.width, window.height} / view.Size());
        for (const auto& scene : _deps.stage.Scenes()) _queue.Collect(scene->Root(), view, DrawQueue::BlindRoot::Skip);
        _queue.Flush(_list);
    }
    for (IOverlay* overlay : _deps.overlays) {
        _list.SetView(device);
        overlay->Draw(_list);
    }
    return _list.Data();
}

// The pictures of a scene that has gone, or been covered by a new one, are seldom drawn again: the atlas starts over
// rather than keeping them, and what is still drawn comes back as it is.
const DrawData& Renderer::Prepare(GraphicsDevice& device) {
    _device = &device;
    if (ScenesChanged()) _atlas.StartOver();
    _atlas.RecycleIfFull();
    device.BeginFrame();
    for (const Camera* camera : _deps.cameras.All()) {
        if (!camera->Texture()) continue;
        const DrawData& data = ComposeTexture(*camera);
        device.Sync(_atlas);
        device.DrawToTexture(data, *camera->Texture(), camera->Background());
    }
    const DrawData& data = ComposeScreen();
    _atlas.ForgetUnwantedPictures();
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

// A new scene starts over at once, and its pages are let go of before it builds what it draws, which may take as much
// memory again.
void Renderer::StartOverForNewScene() {
    if (!ScenesChanged()) return;
    _atlas.StartOver();
    if (_device) _device->Sync(_atlas);
}

void Renderer::Foresee(const Scene& scene, const Sprite& sprite, float unitsPerPixel, float least, float most) {
    const Foreseen foreseen{&scene, &sprite, unitsPerPixel, least, most};
    const auto same = [&](const Foreseen& seen) {
        return seen.scene == foreseen.scene && seen.sprite == foreseen.sprite &&
               seen.unitsPerPixel == foreseen.unitsPerPixel && seen.least == foreseen.least &&
               seen.most == foreseen.most;
    };
    if (std::ranges::any_of(_foreseen, same)) return;
    _foreseen.push_back(foreseen);
    _foreseenGeneration.reset();
}

void Renderer::ForeseeSprites(const Node& root, float least, float most) {
    root.ForEachInTree([&](const Node& node) {
        const Vec2 scale = node.WorldScale();
        if (const auto* renderer = node.TryGet<SpriteRenderer>(); renderer && renderer->GetSprite()) {
            const Sprite& sprite = *renderer->GetSprite();
            const Vec2 unitsPerPixel = renderer->LocalBounds().Size() * scale / sprite.size;
            Foresee(node.GetScene(), sprite, std::max(unitsPerPixel.x, unitsPerPixel.y), least, most);
        }
        if (const auto* emitter = node.TryGet<ParticleEmitter>()) {
            // A particle is as wide as its size, which it may grow or shrink by over its life; the height follows.
            const ParticleSettings& settings = emitter->Settings();
            const std::vector<float>& overLife = settings.sizeOverLife;
            const float shrunk = overLife.empty() ? 1 : std::max(std::ranges::min(overLife), 0.f);
            const float grown = overLife.empty() ? 1 : std::ranges::max(overLife);
            const auto [smallest, largest] = std::minmax(settings.startSize.x, settings.startSize.y);
            const float widest = largest * grown * (settings.inWorld ? scale.x : std::max(scale.x, scale.y));
            if (widest <= 0) return;
            const float narrowest = smallest * shrunk / (largest * grown);
            for (const Sprite* sprite : settings.sprites)
                Foresee(node.GetScene(), *sprite, widest / sprite->size.x, least * narrowest, most);
        }
    });
}

void Renderer::RasteriseForeseen(Vec2 pixelScale) {
    if (_foreseenGeneration == _atlas.Generation()) return;
    const auto scenes = _deps.stage.Scenes();
    std::erase_if(_foreseen, [&](const Foreseen& seen) {
        return std::ranges::none_of(scenes, [&](const auto& scene) { return scene.get() == seen.scene; });
    });
    const float pixels = std::max(pixelScale.x, pixelScale.y);
    // Each halving is the next smaller size that the atlas keeps, until the least.
    for (const Foreseen& seen : _foreseen)
        for (float share = seen.most, sizes = 0; sizes < Atlas::SizeCount; share /= 2, ++sizes) {
            _atlas.RegionOf(*seen.sprite, seen.unitsPerPixel * pixels * share);
            if (share <= seen.least) break;
        }
    _foreseenGeneration = _atlas.Generation();
}

bool Renderer::ScenesChanged() {
    const auto scenes = _deps.stage.Scenes();
    const bool same =
        std::ranges::equal(scenes, _scenes, [](const auto& scene, const Scene* seen) { return scene.get() == seen; });
    if (same) return false;
    const bool first = _scenes.empty();
    _scenes.clear();
    for (const auto& scene : scenes) _scenes.push_back(scene.get());
    return !first;
}

Color Renderer::ScreenBackground() const {
    const Camera* camera = _deps.cameras.Main();
    return camera ? camera->Background().WithAlpha(1) : Colors::Black;
}

} // namespace vg
