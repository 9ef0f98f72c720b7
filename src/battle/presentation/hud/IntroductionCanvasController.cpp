/*
 * Runs the introduction from showing to closing: the optional task source marks it as open, and
 * its future tells the caller when it ends. The first press or steering key closes it.
 */
#include "battle/presentation/hud/IntroductionCanvasController.h"

#include "engine/input/Input.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace vg {

Future<> IntroductionCanvasController::ShowIntroduction() {
    // A call while it is open restarts nothing and returns a future of the same source.
    if (!_closed) {
        _closed.emplace();
        GetNode().SetActive(true);
        if (_hidden) _hidden->SetActive(false);
        StartFingerAnimation();
    }
    return _closed->GetFuture();
}

void IntroductionCanvasController::CloseIntroduction() {
    // Emptied first, so a second close does nothing, and completed last, when the nodes are
    // already back in place.
    const auto closed = std::exchange(_closed, std::nullopt);
    if (!closed) return;
    _fingerTween.Stop();
    GetNode().SetActive(false);
    if (_hidden) _hidden->SetActive(true);
    closed->Complete();
}

void IntroductionCanvasController::OnUpdate() {
    if (_deps.input.PointerWentDown() || _deps.input.KeyDirection() != Vec2{}) CloseIntroduction();
}

void IntroductionCanvasController::StartFingerAnimation() {
    const std::size_t count = _waypoints.Children().size();
    _finger.SetActive(count >= 2);
    if (count < 2) return;

    const auto follow = [this, count](float along) {
        const auto points = _waypoints.Children();
        const auto leg = static_cast<std::size_t>(along);
        // With 4 waypoints, 3.25 lies a quarter of the way from point 3 back to point 0.
        _finger.SetPosition(
            Lerp(points[leg % count]->Position(), points[(leg + 1) % count]->Position(), along - std::floor(along)));
    };
    _fingerTween =
        Tweens::Value(_finger, 0.f, static_cast<float>(count), _finger.Source()->Float("data-duration"), follow)
            .Eased(Ease::InOutSine)
            .Forever()
            .Unscaled();
}

} // namespace vg
