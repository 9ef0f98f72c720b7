/*
 * Turns finger movement and time into a scroll offset. Between `Grab` and `Release`, `Pull` sets
 * the offset and `Advance` only estimates the finger's speed; after the release, `Advance` spends
 * that speed on coasting and springs any overshoot back. `Advance` has to run every frame in both
 * states, or a flick would start with a stale speed.
 */
#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

constexpr float Friction = 2.6f;        // Speed decays by e^-Friction a second.
constexpr float EdgeFriction = 24.0f;   // The same, past an end.
constexpr float SpringRate = 14.0f;     // How quickly an overshoot closes.
constexpr float FlickSmoothing = 18.0f; // How quickly the speed estimate follows the finger.
constexpr float RestSpeed = 8.0f;
constexpr float RestDistance = 0.5f;
constexpr float Stretchiness = 0.5f;

/// Grows ever more slowly with the pull, and never reaches the limit.
float Stretch(float pull, float limit) {
    if (limit <= 0) return 0;
    // With a limit of 100, a pull of 100 shows as 100 * (1 - 1 / 1.5), about 33, and a pull of 200
    // as 50.
    return std::copysign(limit * (1 - 1 / (std::abs(pull) * Stretchiness / limit + 1)), pull);
}

} // namespace

void ScrollMotion::SetLengths(float content, float viewport) {
    const float extent = std::max(0.0f, content - viewport);
    // A held offset is left alone, because the next `Pull` works it out again from the finger and
    // the new extent.
    if (extent < _extent && !_held) _offset = std::min(_offset, extent);
    _extent = extent;
    _viewport = viewport;
}

void ScrollMotion::JumpTo(float offset) {
    _offset = _previousOffset = _fingerOffset = std::clamp(offset, 0.0f, _extent);
    _velocity = 0;
}

void ScrollMotion::Grab() {
    _held = true;
    _velocity = 0;
    _fingerOffset = _previousOffset = _offset;
}

void ScrollMotion::Pull(float distance) {
    _fingerOffset += distance;
    const float overshoot = Overshoot(_fingerOffset);
    _offset = _fingerOffset - overshoot + Stretch(overshoot, _viewport);
}

void ScrollMotion::Advance(float deltaTime) {
    if (deltaTime <= 0) return;
    if (_held) {
        const float fingerSpeed = (_offset - _previousOffset) / deltaTime;
        // The blend is capped at 1 so that a long frame can't overshoot the finger's speed. A
        // finger that rests before letting go brings the estimate down towards 0, so no flick
        // follows.
        _velocity = std::lerp(_velocity, fingerSpeed, std::min(1.0f, FlickSmoothing * deltaTime));
    } else {
        Coast(deltaTime);
    }
    _previousOffset = _offset;
}

float ScrollMotion::Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, _extent); }

void ScrollMotion::Coast(float deltaTime) {
    _offset += _velocity * deltaTime;
    const float overshoot = Overshoot(_offset);
    // Exponential decay gives the same slowdown over a second whatever the frame rate.
    _velocity *= std::exp(-(overshoot == 0 ? Friction : EdgeFriction) * deltaTime);
    if (std::abs(_velocity) < RestSpeed) _velocity = 0;

    const bool home = std::abs(overshoot) < RestDistance;
    // The last bit of overshoot is removed whole, since the exponential alone would only creep
    // towards the end. At 60 frames a second each step closes about a fifth of what is left.
    _offset -= home ? overshoot : overshoot * (1 - std::exp(-SpringRate * deltaTime));
}

} // namespace vg
