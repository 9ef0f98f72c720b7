#include "battle/presentation/hud/HUDController.h"

#include "core/text/TimeSpanExtensions.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

#include <utility>

namespace vg {
namespace {

constexpr float CoinPopScale = 1.2f;
constexpr float CoinPopDuration = 0.2f;

constexpr int PulseThresholdSeconds = 10;
constexpr float PulseScale = 1.15f;
constexpr float PulseDuration = 0.5f;

} // namespace

CoinPanelView::CoinPanelView(Node& node) : Behaviour(node), _coinText(Find<Label>("amountText")) {
    _coinText.SetText("0");
}

// The count only climbs: what a lost raid takes back at its end stays on the panel behind the result.
void CoinPanelView::Show(int coins) {
    if (coins <= _coinsCollected) return;
    _coinsCollected = coins;
    _coinText.SetText(std::to_string(coins));
    _pop.Complete();
    _pop = Tweens::Scale(_coinText.GetNode(), CoinPopScale, CoinPopDuration).Looped(2, LoopMode::Yoyo).Unscaled();
}

HUDController::HUDController(Node& node, Deps deps)
    : Behaviour(node),
      _gameData(deps.world),
      _gameState(deps.world),
      _timedMode(deps.world, With<GameEndOnWaveDuration>),
      _coins(Find("coinPanel").Add<CoinPanelView>()),
      _killCountText(Find<Label>("killCountText")),
      _durationText(Find<Label>("durationText")),
      _originalTimerColor(_durationText.GetColor()) {}

void HUDController::OnLateUpdate() {
    if (const GameDataComponent* run = _gameData.Single()) {
        _coins.Show(run->coinsCollected);
        if (std::exchange(_lastKillCount, run->totalKillCount) != run->totalKillCount)
            _killCountText.SetText(std::to_string(_lastKillCount));
    }
    UpdateTimer();
}

void HUDController::UpdateTimer() {
    _durationTimerRoot.SetActive(!_timedMode.IsEmpty());
    const GameplayStateComponent* state = _gameState.Single();
    if (_timedMode.IsEmpty() || !state) return UpdateTimerPulse(0);

    const int secondsLeft = std::max(CeilToInt(state->totalDuration - state->elapsedTime), 0);
    UpdateTimerPulse(secondsLeft);
    if (std::exchange(_lastDisplayedSeconds, secondsLeft) != secondsLeft)
        _durationText.SetText(FormatTimer(TimeSpan::FromSeconds(secondsLeft)));
}

void HUDController::UpdateTimerPulse(int secondsLeft) {
    const bool isUrgent = secondsLeft >= 1 && secondsLeft <= PulseThresholdSeconds;
    if (isUrgent == _pulse.IsAlive()) return;

    const auto showUrgency = [this, pulseColor = ThemeColor("loss")](float urgency) {
        _durationTimerRoot.SetScale(Lerp(1.f, PulseScale, urgency));
        _durationText.SetColor(Lerp(_originalTimerColor, pulseColor, urgency));
    };
    _pulse.Stop();
    showUrgency(0);
    if (isUrgent)
        _pulse = Tweens::Value(GetNode(), 0.f, 1.f, PulseDuration, showUrgency)
                     .Eased(Ease::InOutSine)
                     .Forever(LoopMode::Yoyo);
}

} // namespace vg
