#include "battle/levelups/SlotReelController.h"

#include "base/math/Random.h"
#include "engine/input/Input.h"
#include "engine/world/SpriteRenderer.h"

namespace vg {

namespace {

constexpr float StandstillSpeed = 0.05f;

} // namespace

void SlotReelController::ReSpin() {
    CancelTasks();
    Spawn(Spin());
}

void SlotReelController::OnUpdate() {
    if (_deps.input.KeyWentDown(Key::Space)) ReSpin();
}

Task<> SlotReelController::Spin() {
    float speed = _settings.spinSpeed;
    for (float elapsed = 0; speed >= StandstillSpeed; elapsed += DeltaTime()) {
        co_await NextFrame();
        MoveTo(_offset + speed * DeltaTime());
        if (elapsed >= _settings.autoStopTime) speed = Lerp(speed, 0.f, DeltaTime() * _settings.stopDamping);
    }

    const auto symbol = static_cast<float>(ChooseFinalSymbol());
    for (float bounce = 0; bounce < 1; bounce += DeltaTime() * _settings.bounceSpeed) {
        MoveTo(symbol + _settings.bounceAmount * std::sin(Pi * bounce));
        co_await NextFrame();
    }
    MoveTo(symbol);
}

int SlotReelController::ChooseFinalSymbol() const {
    return _settings.forcedSymbol >= 0 ? _settings.forcedSymbol : _deps.random.Range(0, _settings.symbolCount);
}

void SlotReelController::MoveTo(float offset) {
    _offset = offset;
    GetNode().Get<SpriteRenderer>().SetTileOffset({0, offset * GetNode().Size().y});
}

} // namespace vg
