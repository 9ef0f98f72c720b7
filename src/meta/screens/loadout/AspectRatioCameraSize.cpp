/*
 * Scales the node by referenceSize over the computed size, starting each time from the scale it
 * had at construction, so that repeated refreshes don't add up.
 */
#include "meta/screens/loadout/AspectRatioCameraSize.h"

#include "engine/render/Screen.h"

namespace vg {

AspectRatioCameraSize::AspectRatioCameraSize(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _baseScale(node.Scale()) {}

float AspectRatioCameraSize::SizeFor(int width, int height) const {
    if (width <= 0 || height <= 0 || referenceWidth <= 0 || referenceHeight <= 0) return referenceSize;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float referenceAspect = static_cast<float>(referenceWidth) / static_cast<float>(referenceHeight);
    // With the default reference, 1080 by 2400 gives 15 * 0.45 / 0.5625 = 12, so the node is drawn
    // 1.25 times larger; wider shapes keep 15.
    return aspect >= referenceAspect ? referenceSize : referenceSize * aspect / referenceAspect;
}

void AspectRatioCameraSize::OnUpdate() {
    if (_deps.screen.WindowPixels().width != _lastWidth) Refresh();
}

void AspectRatioCameraSize::Refresh() {
    const PixelSize window = _deps.screen.WindowPixels();
    _lastWidth = window.width;
    _size = SizeFor(window.width, window.height);
    GetNode().SetScale(_baseScale * (referenceSize / _size));
}

} // namespace vg
