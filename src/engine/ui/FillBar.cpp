/*
 * Shortens the "fill" child by moving its anchors and offsets to the same share of their full
 * layout.
 */
#include "engine/ui/FillBar.h"

namespace vg {
namespace {

Rect FilledShare(FillBar::From from, float value) {
    switch (from) {
    case FillBar::From::Right: return {{1 - value, 0}, {1, 1}};
    case FillBar::From::Bottom: return {{0, 0}, {1, value}};
    case FillBar::From::Top: return {{0, 1 - value}, {1, 1}};
    default: return {{0, 0}, {value, 1}};
    }
}

} // namespace

FillBar::FillBar(Node& node, From from) : Behaviour(node), _from(from) {}

void FillBar::SetValue(float value) {
    // NaN is caught first, as clamping needn't remove it.
    _value = std::isnan(value) ? 0 : Clamp01(value);
    const Rect share = FilledShare(_from, _value);
    // With full anchors 0 to 1 and offsets 4 to -4, a half ends at anchor 0.5, offset 0.
    _fill.SetAnchors(_fullAnchors.PointAt(share.min), _fullAnchors.PointAt(share.max));
    _fill.SetOffsets(_fullOffsets.PointAt(share.min), _fullOffsets.PointAt(share.max));
    _fill.SetActive(_value > 0);
}

} // namespace vg
