#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class Cameras;
class Screen;

/// An upright, orthographic view of the world, centred on its node.
///
///     <camera half-height="12.8" background="#150f2b"/>
///     <camera half-height="2" texture="900 900"/>
///
/// The first kind fills the screen, and sees all scenes. The second films only its parent's tree, which the screen then
/// doesn't show, into a texture for the UI.
class Camera final : public Behaviour {
public:
    struct Deps {
        Cameras& cameras;
        Screen& screen;
    };
    /// `textureSize` is in canvas units.
    Camera(Node& node, Deps deps, std::optional<Vec2> textureSize = {});
    ~Camera() override;

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    /// Null for a camera that draws to the screen.
    const RenderTexture* Texture() const { return _texture ? &*_texture : nullptr; }
    /// For a camera that draws to a texture: gives it another size, in canvas units, as a view that shows it grows.
    void SetTextureSize(Vec2 size) {
        if (_texture) _texture->size = size;
    }

    /// Width over height.
    float Aspect() const { return TargetSize().x / TargetSize().y; }
    /// The part of the world that is seen.
    Rect ViewRect() const;
    /// What the whole window shows of the world: for a camera on the screen, the view and the bars at its sides.
    Rect WindowViewRect() const;

    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec2 ViewportToWorld(Vec2 viewport) const { return ViewRect().PointAt(viewport); }
    Vec2 WorldToViewport(Vec2 world) const;
    /// Screen points are canvas units from the bottom left of the screen, or of the texture.
    Vec2 ScreenToWorld(Vec2 screen) const { return ViewportToWorld(screen / TargetSize()); }
    Vec2 WorldToScreen(Vec2 world) const { return WorldToViewport(world) * TargetSize(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 TargetSize() const;

    Deps _deps;
    std::optional<RenderTexture> _texture;
    float _orthographicSize = 10;
    Color _background;
};

/// The cameras that are running.
class Cameras final {
public:
    /// The one that fills the screen: of several, the last to be enabled. Null when there is none.
    Camera* Main() const;
    std::span<Camera* const> All() const { return _running; }

private:
    friend Camera;
    std::vector<Camera*> _running;
};

} // namespace vg
