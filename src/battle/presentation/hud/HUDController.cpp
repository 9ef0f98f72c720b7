/*
 * Polls the world once a frame and copies the run's numbers into labels. The coin panel writes and
 * pops a count only when it beats the highest one shown, while the controller rewrites a label
 * whenever its reading differs from the last one written. In a timed run the controller also turns
 * the remaining time into whole seconds, which set both the countdown's text and the pulse of its
 * last ten seconds. Leaving that range, leaving timed mode or being destroyed ends the pulse and
 * restores the timer's plain look.
 */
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
    // The buffer has no terminating zero, so its size goes to the label along with the pointer.
    fmt::format_to(std::back_inserter(_builder), "{}", value);
    label.SetText({_builder.data(), _builder.size()});
}

CoinPanelView::CoinPanelView(Node& node, Deps deps)
    : Behaviour(node), _gameData(deps.world), _coinText(Find<Label>("amountText")) {
    _coinText.SetText("0");
}

// The panel writes only a new highest count and pops it; the heads-up reader, which writes the same label, follows
// the count down too, so coins that a lost raid takes back leave it.
void CoinPanelView::OnUpdate() {
    const GameDataComponent* run = _gameData.Single();
    // With 7 shown, a drop to 5 and a return to 7 both end here; only 8 writes and pops.
    if (!run || run->coinsCollected <= _coinsCollected) return;
    const int coins = run->coinsCollected;
    _coinsCollected = coins;
    _number.Write(_coinText, coins);
    // Coins can arrive while a pop still runs, so it is finished and the scale reset first;
    // otherwise the new pop would start from an enlarged label.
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
      _coinText(Find<Label>("coinPanel/amountText")),
      _killCountText(Find<Label>("killCountText")),
      _durationText(Find<Label>("durationText")) {
    // These zeros bypass the last-count fields, which stay at -1, so the first reading is written
    // even if it is 0.
    UpdateTextDirect(_coinText, 0);
    UpdateTextDirect(_killCountText, 0);
    _durationTimerRoot.SetActive(false);
    // Taken before a pulse can tint the label, since StopTimerPulse puts this colour back.
    _originalTimerColor = _durationText.GetColor();
}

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
    // Overwritten in both cases, so a caller's old values don't outlive a false.
    progress = found ? *found : EnhancedWaveProgressComponent{};
    return found != nullptr;
}

// The label follows the run's count both ways, so that a count set back to 0 shows too.
void HUDController::UpdateCoinDisplay(int currentCoins) {
    if (std::exchange(_lastCoinCount, currentCoins) != currentCoins) UpdateTextDirect(_coinText, currentCoins);
}

void HUDController::UpdateKillCountDisplay(int totalKills) {
    if (std::exchange(_lastKillCount, totalKills) != totalKills) UpdateTextDirect(_killCountText, totalKills);
}

void HUDController::UpdateTimer() {
    _durationTimerRoot.SetActive(!_timedMode.IsEmpty());
    if (_timedMode.IsEmpty()) return StopTimerPulse();
    const GameplayStateComponent* state = _gameState.Single();
    if (!state) return;

    // Rounded up, so 9.2 left reads 10 and 0 appears only once the time is up; an overrun stays at
    // 0.
    const int secondsLeft = std::max(CeilToInt(state->totalDuration - state->elapsedTime), 0);
    UpdateTimerPulse(secondsLeft);
    if (std::exchange(_lastDisplayedSeconds, secondsLeft) != secondsLeft)
        _durationText.SetText(FormatTimer(TimeSpan::FromSeconds(secondsLeft)));
}

void HUDController::UpdateTimerPulse(int secondsLeft) {
    // With 10.4 left the count is 11 and nothing pulses; at 10 the pulse starts, and at 0 it
    // stops.
    if (secondsLeft >= 1 && secondsLeft <= PulseThresholdSeconds)
        StartTimerPulse();
    else
        StopTimerPulse();
}

void HUDController::StartTimerPulse() {
    // Called on each frame of the last ten seconds, so a running pulse must be left to go on.
    if (_scalePulseTween.IsAlive()) return;
    _scalePulseTween =
        Tweens::Scale(_durationTimerRoot, PulseScale, PulseDuration).Eased(Ease::InOutSine).Forever(LoopMode::Yoyo);
    _colorPulseTween = Tweens::Value(_durationText.GetNode(), _durationText.GetColor(), PulseColor, PulseDuration,
                                     [this](Color color) { _durationText.SetColor(color); })
                           .Eased(Ease::InOutSine)
                           .Forever(LoopMode::Yoyo);
}

void HUDController::StopTimerPulse() {
    if (!_scalePulseTween.IsAlive() && !_colorPulseTween.IsAlive()) return;
    _scalePulseTween.Stop();
    _colorPulseTween.Stop();
    // An endless loop can be stopped at any point of its swing, so scale and colour are set back
    // by hand.
    _durationTimerRoot.SetScale(1.f);
    _durationText.SetColor(_originalTimerColor);
}

} // namespace vg
