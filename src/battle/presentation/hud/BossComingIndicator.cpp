/*
 * Runs the boss warning as one coroutine: sound and fade-in, a pulse of set length, then a
 * fade-out that ends with the node inactive. Showing it again drops the running sequence and
 * starts from the beginning, so each step sets its own starting values.
 */
#include "battle/presentation/hud/BossComingIndicator.h"

#include "base/signals/Router.h"
#include "config/visuals/BattleAnimationTimings.h"
#include "core/messages/AudioMessages.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

namespace vg {

void BossComingIndicator::Show() {
    // Both have to go: a surviving task would later hide the new banner, and surviving tweens
    // would compete with the new ones.
    CancelTasks();
    Tweens::StopInside(GetNode());
    Spawn(Play());
}

Task<> BossComingIndicator::Play() {
    Node& container = GetNode();
    // The fade-out leaves the alpha at 0, or partway if it was cut short.
    container.SetAlpha(1);
    container.SetActive(true);
    _router.Publish(PlayUiSfxEvent{UiSfxId::BossAlert});
    co_await FadeIn();
    co_await PulseFor(_config.displayDuration);
    co_await Tweens::Fade(container, 0, _config.fadeOutDuration).Eased(_config.fadeEase);
    container.SetActive(false);
}

Future<> BossComingIndicator::FadeIn() {
    _warningSign.SetAlpha(0);
    _warningSign.SetScale(_config.warningSignInitialScale);
    _warningText.SetScale(_config.textInitialScale);
    _background.SetScale(1);
    _background.SetPosition(_backgroundTargetPosition + Vec2{_config.backgroundStartOffsetX * PixelsPerUnit, 0});

    const float duration = _config.animationDuration;
    return Tweens::Scale(_warningSign, _config.warningSignTargetScale, duration)
        .Eased(_config.warningSignScaleEase)
        .With(Tweens::Fade(_warningSign, 1, duration).Eased(_config.fadeEase))
        .With(Tweens::Move(_background, _backgroundTargetPosition, duration).Eased(_config.backgroundSlideEase))
        .With(Tweens::Scale(_warningText, _config.textTargetScale, duration).Eased(_config.textScaleEase))
        .Done();
}

Task<> BossComingIndicator::PulseFor(float seconds) {
    for (Node* node : {&_warningText, &_background})
        Tweens::Scale(*node, _config.pulseScaleMax, _config.pulseDuration)
            .Eased(_config.pulseEase)
            .Forever(LoopMode::Yoyo);
    // Endless tweens never complete, so the length comes from this delay and they are stopped by
    // hand.
    co_await Delay(seconds);
    for (Node* node : {&_warningText, &_background}) {
        Tweens::Stop(*node);
        // The stop can catch a swing at any point, hence the reset.
        node->SetScale(1);
    }
}

} // namespace vg
