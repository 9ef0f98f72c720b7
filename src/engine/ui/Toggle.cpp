/*
 * A tap flips the state through SetOn, which emits nothing when the value stays the same; the
 * constructor sets it silently.
 */
#include "engine/ui/Toggle.h"

namespace vg {

Toggle::Toggle(Node& node, bool on) : Button(node) {
    SetOnSilently(on);
    Listen(OnClick, [this] { SetOn(!_on); });
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    SetOnSilently(on);
    OnValueChanged.Emit(on);
}

void Toggle::SetOnSilently(bool on) {
    _on = on;
    if (_onLook) _onLook->SetActive(on);
    if (_offLook) _offLook->SetActive(!on);
}

} // namespace vg
