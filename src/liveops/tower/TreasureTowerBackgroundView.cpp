#include "liveops/tower/TreasureTowerBackgroundView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "engine/ui/CameraView.h"
#include "engine/world/Camera.h"

namespace vg {

// The studio stands in the scene that lasts for the whole run, as the popup does.
TreasureTowerBackgroundView::TreasureTowerBackgroundView(Node& node, Deps deps)
    : Behaviour(node),
      _studio(deps.stage.PersistentScene().Root().Instantiate("liveops/tower_studio")),
      _tower(_studio.Find<Animator>("studio/tower")),
      _goblin(_studio.Find<Animator>("goblinStudio/goblin")) {
    Find<CameraView>("towerView").SetCamera(&_studio.Find<Camera>("studio/camera"));
    Find<CameraView>("goblinView").SetCamera(&_studio.Find<Camera>("goblinStudio/camera"));
}

void TreasureTowerBackgroundView::OnDestroy() { _studio.Destroy(); }

// The idle follows only if no other clip has started meanwhile.
Task<> TreasureTowerBackgroundView::PlaySequence(std::string clip, std::string idle) {
    co_await _tower.PlayToEnd(clip);
    if (!idle.empty() && _tower.CurrentClip() == clip) _tower.Play(idle);
}

void TreasureTowerBackgroundView::PlayGoblinEntry() { _goblin.Play("Enemy_Guard_spawn"); }

} // namespace vg
