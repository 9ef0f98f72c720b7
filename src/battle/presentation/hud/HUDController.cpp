#include "battle/presentation/hud/HUDController.h"

#include "core/text/TimeSpanExtensions.h"
#include "engine/ecs/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

#include <iterator>
#include <utility>

namespace vg {
namespace {

constexpr float CoinPopScale = 1.2f;
constexpr float CoinPopDuration = 0.2f;

constexpr int PulseThresholdSeconds = 10;
constexpr float PulseScale = 1.15f;
constexpr float PulseDuration = 0.5f;
constexpr Color PulseColor{1, 0, 0, 1};

} // namespace

void NumberText::Write(Label& label, int value) {
    _builder.clear();
    fmt::format_to(std::back_inserter(_builder), "{}", value);
    label.SetText({_builder.data(), _builder.size()});
}

CoinPanelView::CoinPanelView(Node& node) : Behaviour(node), _coinText(Find<Label>("amountText")) {
    _coinText.SetText("0");
}

// The label follows the run's count down as well as up, so that coins a lost raid takes back leave it too; only a
// rise pops it.
void CoinPanelView::Show(int coins) {
    if (coins == _coinsCollected) return;
    const bool grew = coins > _coinsCollected;
    _coinsCollected = coins;
    _number.Write(_coinText, coins);
    if (!grew || coins <= 0) return;
    _pop.Complete();
    _coinText.GetNode().SetScale(1.f);
    _pop = Tweens::Scale(_coinText.GetNode(), CoinPopScale, CoinPopDuration).Looped(2, LoopMode::Yoyo);
}

HUDController::HUDController(Node& node, Deps deps)
    : Behaviour(node),
      _world(deps.world),
      _gameData(deps.world),
      _waveProgress(deps.world),
      _gameState(deps.world),
      _timedMode(deps.world, With<GameEndOnWaveDuration>),
      _coins(Find("coinPanel").Add<CoinPanelView>()),
      _killCountText(Find<Label>("killCountText")),
      _durationText(Find<Label>("durationText")),
      _originalTimerColor(_durationText.GetColor()) {}

void HUDController::OnLateUpdate() {
    if (const GameDataComponent* run = _gameData.Single()) {
        UpdateCoinDisplay(run->coinsCollected);
        UpdateKillCountDisplay(run->totalKillCount);
    }
    UpdateTimer();
}

bool HUDController::TryGetProgress(EnhancedWaveProgressComponent& progress) const {
    const Entity holder = _waveProgress.First();
    const auto* found = _world.IsAlive(holder) ? _world.Find<EnhancedWaveProgressComponent>(holder) : nullptr;
    progress = found ? *found : EnhancedWaveProgressComponent{};
    return found != nullptr;
}

void HUDController::UpdateKillCountDisplay(int totalKills) {
    if (std::exchange(_lastKillCount, totalKills) != totalKills) UpdateTextDirect(_killCountText, totalKills);
}

void HUDController::UpdateTimer() {
    _durationTimerRoot.SetActive(!_timedMode.IsEmpty());
    if (_timedMode.IsEmpty()) return StopTimerPulse();
    const GameplayStateComponent* state = _gameState.Single();
    if (!state) return;

    const int secondsLeft = std::max(CeilToInt(state->totalDuration - state->elapsedTime), 0);
    UpdateTimerPulse(secondsLeft);
    if (std::exchange(_lastDisplayedSeconds, secondsLeft) != secondsLeft)
        _durationText.SetText(FormatTimer(TimeSpan::FromSeconds(secondsLeft)));
}

void HUDController::UpdateTimerPulse(int secondsLeft) {
    if (secondsLeft >= 1 && secondsLeft <= PulseThresholdSeconds)
        StartTimerPulse();
    else
        StopTimerPulse();
}

// One tween drives both the scale and the colour, so that they swing together.
void HUDController::StartTimerPulse() {
    if (_pulse.IsAlive()) return;
    _pulse = Tweens::Value(GetNode(), 0.f, 1.f, PulseDuration, [this](float urgency) { ShowUrgency(urgency); })
                 .Eased(Ease::InOutSine)
                 .Forever(LoopMode::Yoyo);
}

void HUDController::StopTimerPulse() {
    if (!_pulse.IsAlive()) return;
    _pulse.Stop();
    ShowUrgency(0);
}

void HUDController::ShowUrgency(float urgency) {
    _durationTimerRoot.SetScale(Lerp(1.f, PulseScale, urgency));
    _durationText.SetColor(Lerp(_originalTimerColor, PulseColor, urgency));
}

} // namespace vg
