/*
 * Maps a pointer position along the node to a value, and the value back to the fill and handle.
 * Presses, drags and setters all pass through `SetValue`, which limits, redraws and then
 * announces.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/FillBar.h"
#include "engine/ui/ScreenSpace.h"

namespace vg {

Slider::Slider(Node& node) : PointerHandler(node) {
    if (node.TryFind("fill")) node.Add<FillBar>();
    Redraw();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    // A maximum below the minimum is raised to it, so the clamp gets an ordered range.
    _max = std::fmax(min, max);
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::SetValue(float value) {
    // Rounding comes before clamping, so a fractional limit can still be the value: with a maximum
    // of 2.2, 3 gives 2.2.
    const float before = std::exchange(_value, Clamp(_wholeNumbers ? std::round(value) : value, _min, _max));
    Redraw();
    if (_value != before) OnValueChanged.Emit(_value);
}

void Slider::Follow(const PointerEvent& event) {
    const Rect track = GetNode().LocalRect();
    if (const auto local = ScreenToLocal(GetNode(), event.position))
        SetValue(Lerp(_min, _max, InverseLerp(track.min.x, track.max.x, local->x)));
}

void Slider::Redraw() {
    const float share = InverseLerp(_min, _max, _value);
    if (auto* bar = GetNode().TryGet<FillBar>()) bar->SetValue(share);
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

} // namespace vg
