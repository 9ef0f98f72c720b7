#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class Animator;
class Stage;

/// The watch on patrol behind the patrol's popup, filmed by a camera of its own. Each showing starts with its
/// entrance.
class PatrolPreviewView final : public Behaviour {
public:
    struct Deps {
        Stage& stage;
    };
    PatrolPreviewView(Node& node, Deps deps);

    void PlayEntrance();

private:
    void OnDestroy() override;

    Node& _studio;
    Animator& _scene;
};

} // namespace vg
