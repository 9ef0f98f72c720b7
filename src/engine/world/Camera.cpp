/*
 * Derives what a camera sees from its node's position, its half-height and its target's shape.
 * Running cameras share one list in the order they were enabled, which Main reads from the back.
 */
#include "engine/world/Camera.h"

#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"

namespace vg {

Camera::Camera(Node& node, Deps deps, std::optional<Vec2> textureSize)
    : Behaviour(node), _deps(deps), _background(textureSize ? Colors::Clear : Colors::Black) {
    if (!textureSize) return;
    _texture = RenderTexture{*textureSize};
    node.Parent()->GetOrAdd<CameraBlind>();
}

// The qualified name avoids virtual dispatch; erasing a camera that has already left the list
// changes nothing.
Camera::~Camera() { Camera::OnDisable(); }

Rect Camera::ViewRect() const {
    return Rect::FromCenter(GetNode().WorldPosition(), Vec2{Aspect(), 1} * (2 * _orthographicSize));
}

// The canvas lies in the middle of the window, so the window's part of the world has the same centre.
Rect Camera::WindowViewRect() const {
    const Rect view = ViewRect();
    if (_texture) return view;
    // If the window is 1600 units wide and the canvas 1000, a view 10 wide becomes 16.
    return Rect::FromCenter(view.Center(), view.Size() * (_deps.screen.DeviceRect().Size() / _deps.screen.Size()));
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Rect view = ViewRect();
    return (world - view.min) / view.Size();
}

void Camera::OnEnable() { _deps.cameras._running.push_back(this); }
void Camera::OnDisable() { std::erase(_deps.cameras._running, this); }
Vec2 Camera::TargetSize() const { return _texture ? _texture->size : _deps.screen.Size(); }

Camera* Cameras::Main() const {
    for (auto camera = _running.rbegin(); camera != _running.rend(); ++camera)
        if (!(*camera)->Texture()) return *camera;
    return nullptr;
}

} // namespace vg
