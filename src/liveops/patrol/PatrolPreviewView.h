#pragma once

#include "base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class Animator;
class Router;
class Stage;

/// The watch on patrol behind the patrol's popup, filmed by a camera of its own. While it is switched on, it plays
/// its entrance whenever the popup asks for it.
class PatrolPreviewView final : public Behaviour {
public:
    struct Deps {
        Stage& stage;
        Router& router;
    };
    PatrolPreviewView(Node& node, Deps deps);

    void PlayEntrance();

private:
    void OnEnable() override;
    void OnDisable() override { _entranceAsked = {}; }
    void OnDestroy() override;

    Router& _router;
    Subscription _entranceAsked;

    Node& _studio;
    Animator& _scene;
};

} // namespace vg
