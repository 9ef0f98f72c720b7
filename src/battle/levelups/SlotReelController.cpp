/*
 * Takes a reel through a free spin, a slowdown, a bounce and a standstill, with three flags that
 * OnUpdate checks in turn. ReSpin clears them all, so it can be called at any stage.
 */
#include "battle/levelups/SlotReelController.h"

#include "base/math/Random.h"
#include "engine/input/Input.h"
#include "engine/world/SpriteRenderer.h"

namespace vg {

namespace {

// Damping takes off a share of the speed each frame and may never reach 0, so anything slower
// counts as still.
constexpr float StandstillSpeed = 0.05f;

} // namespace

void SlotReelController::ReSpin() {
    // A bounce under way ends here too, so that it can't stop the new spin.
    _stopping = _isBouncing = _isStopped = false;
    _timer = 0;
    _finalSymbol = -1;
    _speed = _settings.spinSpeed;
}

void SlotReelController::ChooseFinalSymbol() {
    // Symbol 0 can be forced too, which is why only negative values mean a free choice.
    _finalSymbol = _settings.forcedSymbol >= 0 ? _settings.forcedSymbol : _deps.random.Range(0, _settings.symbolCount);
}

void SlotReelController::SnapToFinalSymbol() {
    _stopping = false;
    _isBouncing = true;
    _bounceTarget = static_cast<float>(_finalSymbol);
    _bounceProgress = 0;
    StepBounce();
}

void SlotReelController::OnUpdate() {
    if (_deps.input.KeyWentDown(Key::Space)) ReSpin();
    if (_isStopped) return;
    if (_isBouncing) return StepBounce();

    const float deltaTime = DeltaTime();
    _timer += deltaTime;
    _offset += deltaTime * _speed;
    if (!_stopping && _timer < _settings.autoStopTime) return Show(_offset);

    if (!_stopping) {
        ChooseFinalSymbol();
        _stopping = true;
    }
    // The clamp keeps a long frame from reversing the reel: with a damping of 12, a frame of 0.1
    // gives 1.2, is cut to 1 and stops it.
    _speed += (0 - _speed) * Clamp01(deltaTime * _settings.stopDamping);
    if (_speed < StandstillSpeed) SnapToFinalSymbol();
    Show(_offset);
}

void SlotReelController::StepBounce() {
    // Checked before the step, so the frame after progress passes 1 puts the reel exactly on its
    // symbol.
    if (_bounceProgress >= 1) {
        _speed = 0;
        _offset = _bounceTarget;
        Show(_offset);
        _isBouncing = false;
        _isStopped = true;
        return;
    }
    _bounceProgress += DeltaTime() * _settings.bounceSpeed;
    // Half a sine wave: with an amount of 0.15 the reel is 0.15 past its symbol at progress 0.5,
    // and back on it at 1.
    _offset = _bounceTarget + _settings.bounceAmount * std::sin(Pi * _bounceProgress);
    Show(_offset);
}

void SlotReelController::Show(float offset) {
    GetNode().Get<SpriteRenderer>().SetTileOffset({0, offset * GetNode().Size().y});
}

} // namespace vg
