#pragma once

#include "engine/ui/Button.h"

namespace vg {

/// A switch that flips when tapped. It shows its child "on" or its child "off"; both are optional.
class Toggle final : public Button {
public:
    Toggle(Node& node, bool on);

    bool IsOn() const { return _on; }
    /// Raises `OnValueChanged` if that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Signal<bool> OnValueChanged;

private:
    Node* _onLook = GetNode().TryFind("on");
    Node* _offLook = GetNode().TryFind("off");
    bool _on = false;
};

} // namespace vg
