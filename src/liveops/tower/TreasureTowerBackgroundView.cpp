#include "liveops/tower/TreasureTowerBackgroundView.h"

#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/ui/CameraView.h"
#include "engine/world/Camera.h"

namespace vg {
namespace {

/// The shape of screen, width to height, that the tower is drawn for.
constexpr float ReferenceAspect = 0.5625f;

} // namespace

// The studio stands in the scene that lasts for the whole run, as the popup does.
TreasureTowerBackgroundView::TreasureTowerBackgroundView(Node& node, Deps deps)
    : Behaviour(node),
      _deps(deps),
      _studio(deps.stage.PersistentScene().Root().Instantiate("liveops/tower_studio")),
      _tower(_studio.Find<Animator>("studio/tower")),
      _goblin(_studio.Find<Animator>("goblinStudio/goblin")),
      _towerCamera(_studio.Find<Camera>("studio/camera")),
      _towerView(Find<CameraView>("towerView")),
      _designedHalfHeight(_towerCamera.OrthographicSize()) {
    _towerView.SetCamera(&_towerCamera);
    Find<CameraView>("goblinView").SetCamera(&_studio.Find<Camera>("goblinStudio/camera"));
}

// The view takes what height the screen leaves it, so the picture follows its shape instead of stretching. Crates
// stand in the middle of the view, and so keep to the floor between two rows of windows at any height.
void TreasureTowerBackgroundView::OnLateUpdate() {
    // The film takes the view's shape, so that it is never stretched.
    const Vec2 size = _towerView.GetNode().LocalRect().Size();
    if (size.x > 0 && size.y > 0 && size != _towerCamera.Texture()->size) _towerCamera.SetTextureSize(size);
    // A screen narrower than the reference shape sees the tower from further away.
    const float aspect = _deps.screen.Aspect();
    if (aspect <= 0 || aspect == _fittedAspect) return;
    _fittedAspect = aspect;
    _towerCamera.SetOrthographicSize(_designedHalfHeight * (aspect < ReferenceAspect ? ReferenceAspect / aspect : 1));
}

void TreasureTowerBackgroundView::OnDestroy() { _studio.Destroy(); }

// The idle follows only if no other clip has started meanwhile.
Task<> TreasureTowerBackgroundView::PlaySequence(std::string clip, std::string idle) {
    co_await _tower.PlayToEnd(clip);
    if (!idle.empty() && _tower.CurrentClip() == clip) _tower.Play(idle);
}

void TreasureTowerBackgroundView::PlayGoblinEntry() { _goblin.Play("Enemy_Guard_spawn"); }

} // namespace vg
