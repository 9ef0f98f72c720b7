/*
 * Turns a tap on the row into a flipped value that slides into view and is then announced, while a
 * value set through Initialize shows at once.
 */
#include "ui/popups/SettingsItemController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "ui/widgets/SelectedLook.h"

namespace vg {
namespace {

constexpr float SlideDuration = 0.12f;

} // namespace

SettingsItemController::SettingsItemController(Node& node) : Behaviour(node), _slider(Find<Slider>("slider")) {
    Listen(node.Get<Button>().OnClick, [this] { Flip(); });
}

void SettingsItemController::Initialize(bool on) {
    _on = on;
    _slide.Stop();
    _slider.SetValue(on ? 1 : 0);
    ShowSelected(GetNode(), on);
}

void SettingsItemController::Flip() {
    const float from = _slider.Value();
    // Initialize stops a running slide and jumps to the new end, so the start is read before it: a
    // tap at 0.4 slides on from 0.4.
    Initialize(!_on);
    _slide = Tweens::Value(GetNode(), from, _slider.Value(), SlideDuration, [this](float at) {
                 _slider.SetValue(at);
             }).Unscaled();
    OnValueChanged.Emit(_on);
}

} // namespace vg
