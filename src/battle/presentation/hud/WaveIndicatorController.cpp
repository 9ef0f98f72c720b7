/*
 * Keeps a small heading on the current wave and, for each wave after the first that finds it idle,
 * swaps the heading for the sliding strip and back. OnWaveChanged stores the newest wave before it
 * decides anything, and Announce runs the steps in order while _isAnimating holds off further
 * announcements. The heading is drawn from the stored wave, the strip from the one being
 * announced.
 */
#include "battle/presentation/hud/WaveIndicatorController.h"

#include "base/signals/Router.h"
#include "battle/presentation/hud/BossComingIndicator.h"
#include "battle/presentation/hud/LargeWaveIndicator.h"
#include "config/tuning/GameplayConfig.h"
#include "config/visuals/BattleAnimationTimings.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace vg {

WaveIndicatorController::WaveIndicatorController(Node& node, Deps deps)
    : Behaviour(node),
      _config(deps.animationConfig),
      _bossAlertDelay(deps.gameplay.bossAlertDelay),
      _smallWaveIndicator(Find("smallWaveIndicator").Add<WaveIndicatorItem>()),
      _largeWaveIndicator(Find("largeWaveIndicator").Add<LargeWaveIndicator>()),
      _bossComingIndicator(Find("bossComingIndicator").Add<BossComingIndicator>()) {
    Keep(deps.router.Subscribe<WaveChangedEvent>(this, &WaveIndicatorController::OnWaveChanged));
}

void WaveIndicatorController::OnWaveChanged(const WaveChangedEvent& wave) {
    // The exchange gives back the earlier wave. With none, this is the first, and the heading
    // simply appears.
    if (!std::exchange(_latest, wave)) return ShowLatestWave();
    // A wave that begins under a moving strip gets no strip or boss warning of its own; the heading still catches up
    // when it returns, so that it never shows a wave that is over.
    if (_isAnimating) return;
    if (wave.isBossWave) _bossComingIndicator.Show();
    Spawn(Announce(wave));
}

float WaveIndicatorController::GetWaveTransitionTotalDuration() const {
    // The small and large fades overlap, so the longer one counts, once on the way in and once on
    // the way out. The three overlap delays are one in TransitionToLargeIndicator and two in
    // TransitionToSmallIndicator; a step added there has to be added here too, or the boss timing
    // drifts.
    const float fade = std::max(_config.smallIndicatorFadeDuration, _config.largeIndicatorFadeDuration);
    return 3 * _config.transitionOverlapDelay + 2 * fade + _config.largeIndicatorShowDelay + _config.itemSwipeDuration +
           2 * _config.arrowFadeDuration;
}

// The wave is taken by value, because a reference could dangle once the coroutine has suspended.
Task<> WaveIndicatorController::Announce(WaveChangedEvent wave) {
    _isAnimating = true;
    // With an alert delay of 5 s and a transition of 3.2 s, the strip waits 1.8 s. A transition
    // longer than the alert starts at once.
    if (wave.isBossWave) co_await Delay(std::max(_bossAlertDelay - GetWaveTransitionTotalDuration(), 0.f));
    co_await TransitionToLargeIndicator(wave);
    co_await _largeWaveIndicator.PlayItemsAnimation();
    co_await Delay(_config.largeIndicatorShowDelay);
    co_await TransitionToSmallIndicator();
    // Catches a wave that arrived while the heading was fading in. Nothing is awaited between this
    // and clearing the flag, so no wave slips through unseen.
    ShowLatestWave();
    _isAnimating = false;
}

Task<> WaveIndicatorController::TransitionToLargeIndicator(WaveChangedEvent wave) {
    Node& small = _smallWaveIndicator.GetNode();
    const Tween smallFade = Tweens::Fade(small, 0, _config.smallIndicatorFadeDuration);
    co_await DelayWithOverlap();

    // Setup comes before activation, so that the strip's previous layout doesn't flash up.
    _largeWaveIndicator.SetupWaveData(wave.newWaveGroup, wave.isBossWave);
    _largeWaveIndicator.GetNode().SetActive(true);
    const Future<> largeFade = _largeWaveIndicator.PlayFadeInAnimation();
    co_await smallFade;
    small.SetActive(false);
    co_await largeFade;
}

Task<> WaveIndicatorController::TransitionToSmallIndicator() {
    // The heading is still at alpha 0 from its fade-out, so it can be updated and activated here
    // unseen.
    ShowLatestWave();
    const Future<> largeFade = _largeWaveIndicator.PlayFadeOutAnimation();
    co_await DelayWithOverlap();
    co_await Tweens::Fade(_smallWaveIndicator.GetNode(), 1, _config.smallIndicatorFadeDuration);
    co_await largeFade;
    co_await DelayWithOverlap();
    _largeWaveIndicator.GetNode().SetActive(false);
}

Future<> WaveIndicatorController::DelayWithOverlap() const { return Delay(_config.transitionOverlapDelay); }

void WaveIndicatorController::ShowLatestWave() {
    _smallWaveIndicator.UpdateView(_latest->newWaveGroup, _latest->isBossWave);
    _smallWaveIndicator.GetNode().SetActive(true);
}

} // namespace vg
