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

Camera::~Camera() { Camera::OnDisable(); }

Rect Camera::ViewRect() const {
    return Rect::FromCenter(GetNode().WorldPosition(), Vec2{Aspect(), 1} * (2 * _orthographicSize));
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
