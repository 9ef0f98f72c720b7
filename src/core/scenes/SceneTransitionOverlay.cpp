#include "core/scenes/SceneTransitionOverlay.h"

#include "engine/scene/PrefabElement.h"

#include <cmath>

namespace vg {
namespace {

/// From 1 down to nearly 0, quickly at first.
float Decay(float progress) { return std::exp2(-10 * progress); }

} // namespace

SceneTransitionOverlay::SceneTransitionOverlay(Node& node)
    : Behaviour(node), _duration(_iris.Source()->Float("data-duration")) {}

Task<> SceneTransitionOverlay::PlayZoomOutAnimation() {
    co_await Zoom(Decay);
    _iris.SetSize({});
}

Task<> SceneTransitionOverlay::PlayZoomInAnimation() {
    co_await Zoom([](float progress) { return Decay(1 - progress); });
    GetNode().SetActive(false);
}

Task<> SceneTransitionOverlay::Zoom(Opening openingAt) {
    GetNode().SetActive(true);
    _iris.SetSize(_openSize * openingAt(0));
    // The frame that loaded a scene is a long one, and must not count.
    co_await NextFrame();
    for (float elapsed = 0; elapsed < _duration; elapsed += UnscaledDeltaTime()) {
        _iris.SetSize(_openSize * openingAt(elapsed / _duration));
        co_await NextFrame();
    }
}

} // namespace vg
