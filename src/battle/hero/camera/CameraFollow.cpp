#include "battle/hero/camera/CameraFollow.h"

#include "base/math/Math.h"
#include "base/signals/Router.h"
#include "battle/context/IPlayableAreaService.h"
#include "combat/components/Waves.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/Camera.h"

#include <algorithm>

namespace vg {

CameraFollow::CameraFollow(Node& node, Deps deps)
    : Behaviour(node),
      _camera(node.Get<Camera>()),
      _area(deps.area),
      _hero(deps.world, With<PlayerTagComponent>),
      _followRate(node.Source()->Float("data-follow-rate")),
      _zoomRate(node.Source()->Float("data-zoom-rate")),
      _edgeMargin(node.Source()->Vector("data-edge-margin")) {
    Keep(Service<Router>().Subscribe<CameraZoomEvent>([this](const CameraZoomEvent& event) {
        if (event.zoomLevel > 0) _targetZoom = event.zoomLevel;
    }));
}

// Not in the late update, where the ground and all else that is pinned to the camera catch up with it.
void CameraFollow::OnUpdate() {
    if (_targetZoom) _camera.SetOrthographicSize(Lerp(_camera.OrthographicSize(), *_targetZoom, Approach(_zoomRate)));
    if (const MovementComponent* hero = _hero.Single())
        GetNode().SetPosition(Lerp(GetNode().Position(), KeptInLevel(hero->worldPosition), Approach(_followRate)));
}

float CameraFollow::Approach(float rate) const { return 1 - std::exp(-rate * DeltaTime()); }

// Along a side on which the whole level fits in the view, there is no room to move at all.
Vec2 CameraFollow::KeptInLevel(Vec2 position) const {
    const Rect level = _area.GetLevelBounds();
    const Vec2 room = level.Size() + 2.f * _edgeMargin - _camera.ViewRect().Size();
    return Rect::FromCenter(level.Center(), {std::max(room.x, 0.f), std::max(room.y, 0.f)}).ClosestPoint(position);
}

} // namespace vg
