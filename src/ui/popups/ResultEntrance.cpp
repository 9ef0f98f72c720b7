/*
 * Brings in a result screen's ribbon, containers and buttons one at a time, on real time and in
 * the order of the lists. Reset hides them and has to come before the play methods, which only
 * animate towards the visible state.
 */
#include "ui/popups/ResultEntrance.h"

#include "config/visuals/WinLosePopupAnimationConfig.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace vg {

ResultEntrance::ResultEntrance(const WinLosePopupAnimationConfig& config, Node& ribbon, std::vector<Node*> containers,
                               std::vector<Node*> buttons)
    : _config(config), _ribbon(ribbon), _containers(std::move(containers)), _buttons(std::move(buttons)) {}

void ResultEntrance::Reset() {
    _ribbon.SetScale(0);
    for (Node* button : _buttons) button->SetScale(0);
    for (Node* container : _containers) container->SetAlpha(0);
}

Task<> ResultEntrance::PlayParts() {
    co_await Grow(_ribbon, _config.ribbonDuration);
    for (Node* container : _containers) co_await SlideIn(*container);
}

// A skipped holder takes no time and keeps the zero scale from Reset: three holders at 0.2 seconds
// each, one of them empty, take 0.4 seconds.
Task<> ResultEntrance::PlayButtons() {
    // A holder whose button is switched off has nothing to show.
    for (Node* button : _buttons)
        if (button->IsActiveSelf() && !button->ActiveChildren().empty()) co_await Grow(*button, _config.buttonDuration);
}

Future<> ResultEntrance::Grow(Node& part, float duration) const {
    const Ease ease = &part == &_ribbon ? _config.ribbonEase : _config.buttonEase;
    return Tweens::Scale(part, 1.f, duration).Eased(ease).Unscaled().Done();
}

Future<> ResultEntrance::SlideIn(Node& container) const {
    // The resting place is the zero position, whatever the prefab says: with an offset of 50 the
    // container moves from (0,-50) to (0,0).
    container.SetPosition({0, -_config.containerSlideOffset});
    return Tweens::Fade(container, 1, _config.containerDuration)
        .With(Tweens::Move(container, {}, _config.containerDuration).Eased(_config.containerEase))
        .Unscaled()
        .Done();
}

} // namespace vg
