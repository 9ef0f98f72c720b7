#pragma once

#include "battle/presentation/hud/ICanvasVisibilityReporter.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace vg {

class Input;

/// Shows a new player how to move: a finger traces a loop over the stick. It takes no taps, so the touch that closes
/// it already steers. The popup canvas stays on while it shows.
class IntroductionCanvasController final : public Behaviour, public ICanvasVisibilityReporter {
public:
    struct Deps {
        const Input& input;
    };
    IntroductionCanvasController(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

    /// Completes when it has closed.
    Future<> ShowIntroduction();
    /// That node is put away while the introduction shows, so that nothing but the tip asks for a touch.
    void HideWhileShown(Node& node) { _hidden = &node; }
    void CloseIntroduction();
    bool IsVisible() const override { return _closed.has_value(); }

private:
    void OnUpdate() override;
    void StartFingerAnimation();

    Deps _deps;
    Node& _finger = Find("finger");
    Node& _waypoints = Find("infinityWaypoints");
    Tween _fingerTween;
    std::optional<TaskSource<>> _closed;
    Node* _hidden = nullptr;
};

} // namespace vg
