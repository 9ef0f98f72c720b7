/*
 * Films a separately instantiated studio into the popup's preview and replays its entrance on
 * command. The studio hangs under the persistent scene's root and not under this node, so this
 * view has to destroy it itself. The subscription lasts from enabling to disabling, and a command
 * published outside that time is missed.
 */
#include "liveops/patrol/PatrolPreviewView.h"

#include "base/signals/Router.h"
#include "core/messages/MenuMessages.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "engine/ui/CameraView.h"
#include "engine/world/Camera.h"

namespace vg {

// The studio stands in the scene that lasts for the whole run, as the popup does.
PatrolPreviewView::PatrolPreviewView(Node& node, Deps deps)
    : Behaviour(node),
      _router(deps.router),
      _studio(deps.stage.PersistentScene().Root().Instantiate("liveops/patrol_studio")),
      _scene(_studio.Find<Animator>("scene")) {
    Find<CameraView>("previewView").SetCamera(&_studio.Find<Camera>("camera"));
    _studio.Find("hero").GetInChildren<Animator>().Play("PlayerX_Walk");
}

void PatrolPreviewView::PlayEntrance() { _scene.Play("Patrol_enterance"); }

void PatrolPreviewView::OnEnable() {
    _entranceAsked = _router.Subscribe<PlayPatrolAnimationCommand>([this] { PlayEntrance(); });
}

void PatrolPreviewView::OnDestroy() { _studio.Destroy(); }

} // namespace vg
