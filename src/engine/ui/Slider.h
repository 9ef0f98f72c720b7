#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace vg {

/// A value to drag along the node's width. It moves its child "handle" and shortens its child "fill"; both are
/// optional.
class Slider final : public PointerHandler {
public:
    explicit Slider(Node& node);

    float Min() const { return _min; }
    float Max() const { return _max; }
    float Value() const { return _value; }

    /// All three keep the value within the range, and raise `OnValueChanged` if that changes it.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    void SetValue(float value);

    Signal<float> OnValueChanged;

private:
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    float DragAffinity(Vec2) const override { return 1; }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

    void Follow(const PointerEvent& event);
    void Redraw();

    Node* _handle = GetNode().TryFind("handle");
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

} // namespace vg
