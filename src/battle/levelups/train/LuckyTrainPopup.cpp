#include "battle/levelups/train/LuckyTrainPopup.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "battle/levelups/train/LuckyTrainMachine.h"
#include "combat/items/ItemGrants.h"
#include "config/visuals/ItemVisuals.h"
#include "config/visuals/LuckyTrainVisuals.h"
#include "core/messages/AudioMessages.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace vg {

namespace {

constexpr std::string_view Tag = "LUCKTRAIN";
constexpr float SpinLoopVolume = 0.5f;
constexpr float SelectionDip = 0.8f;
constexpr float SelectionDipSeconds = 0.15f;
constexpr float CoinBounce = 1.1f;
constexpr float CoinBounceSeconds = 0.2f;

} // namespace

void LuckyTrainItemController::UpdateView(std::string_view icon, std::string_view background) {
    Find<SpriteRenderer>("itemIcon").SetSprite(icon);
    Find<SpriteRenderer>("background").SetSprite(background);
}

void LuckyTrainItemController::PlaySelectionEffect(std::string_view selectedBackground) {
    Find<SpriteRenderer>("background").SetSprite(selectedBackground);
    Find<ParticleEmitter>("selectionParticle").Play();
    Tweens::Scale(GetNode(), SelectionDip, SelectionDipSeconds)
        .Eased(Ease::InOutQuad)
        .Looped(2, LoopMode::Yoyo)
        .Unscaled();
}

LuckyTrainPopup::LuckyTrainPopup(Node& node, Deps deps, LuckyTrainDraw draw)
    : EncounterView(node),
      _deps(deps),
      _draw(std::move(draw)),
      _trail(deps.config),
      _machine(Find("train").Add<LuckyTrainMachine>(_draw.reward)) {
    FillStrip();
    OnTap("startButton", [this] { StartSpin(); });
    OnTap("tapToContinueButton", [this] { SkipSpin(); });
    _container.SetScale(0);
    Tweens::Scale(_container, 1.f, _deps.config.showDuration).Eased(Ease::OutBack).Unscaled();
}

void LuckyTrainPopup::FillStrip() {
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        const Item& item = _draw.strip.at(slot);
        _slots[slot]->Add<LuckyTrainItemController>().UpdateView(
            _deps.icons.GetIconById(item.id),
            _deps.backgrounds.GetBackgroundForRarity(GetRarityFromQuality(item.quality)));
    }
}

void LuckyTrainPopup::StartSpin() {
    if (!_started.IsPending()) return;
    GameLogger::Log(Tag, "[LuckyTrainPopup] Start button clicked - reward: {0}, item index: {1}",
                    EnumName(_draw.reward), _draw.headIndex);
    _deps.router.Publish(StartLoopingUiSfxEvent{UiSfxId::LuckyTrainSpinLoop, SpinLoopVolume});
    Tweens::Scale(Find("startPart"), 0.f, _deps.config.buttonHideDuration)
        .Eased(Ease::InBack)
        .Unscaled()
        .OnComplete([this] {
            Find("startPart").SetActive(false);
            Find("tapToContinueButton").SetActive(IsSpinning() && !_draw.isForced);
        });

    Find("glows").SetActive(true);
    PlaceGlows(_trail.Head());
    Find<ParticleEmitter>("headerGlowParticle").Play();
    GameLogger::Log(Tag, "[LuckyTrainPopup] Starting spin at full speed - will spin until deceleration is triggered");
    const float spinSeconds = _machine.Run(_deps.config, _deps.random,
                                           {.onStageReached = [this](LuckyTrainReward stage) { BrightenGlows(stage); },
                                            .onOutcomeShown = [this] { _trail.TriggerDeceleration(_draw.headIndex); }});
    CountCoinsUp(spinSeconds + _trail.CalculateTrueDecelerationTime(spinSeconds, _draw.headIndex));
    _started.Complete();
}

void LuckyTrainPopup::PressStart() {
    if (!_started.IsPending()) return;
    _deps.router.Publish(PlaySfxEvent{SfxId::ButtonClick});
    StartSpin();
}

void LuckyTrainPopup::SkipSpin() {
    if (!IsSpinning() || _draw.isForced) return;
    GameLogger::Log(Tag, "[LuckyTrainPopup] Skipped to final animations - showing {0} selected items instantly",
                    _draw.ItemCount());
    _machine.ShowOutcome();
    Stop(true);
}

void LuckyTrainPopup::Hide() {
    Tweens::Fade(GetNode(), 0, _deps.config.hideDuration).Eased(Ease::InQuad).Unscaled();
    Tweens::Scale(_container, 0.f, _deps.config.hideDuration)
        .Eased(Ease::InBack)
        .Unscaled()
        .OnComplete([&node = GetNode()] { node.Destroy(); });
}

void LuckyTrainPopup::OnUpdate() {
    if (!IsSpinning()) return;
    _trail.Advance(UnscaledDeltaTime());
    PlaceGlows(_trail.Head());
    if (!_trail.HasStopped()) return;
    GameLogger::Log(Tag, "[LuckyTrainPopup] Spin complete - target: {0}, actual: {1}", _draw.headIndex, _trail.Head());
    Stop(false);
}

void LuckyTrainPopup::CountCoinsUp(float seconds) {
    const auto show = [&text = Find<WorldText>("coinText")](float coins) {
        text.SetText(std::to_string(FloorToInt(coins)));
    };
    GameLogger::Log(Tag, "[LuckyTrainPopup] Starting coin animation - target: {0} coins in {1:.2f}s", _draw.coins,
                    seconds);
    _coinCount = Tweens::Value(GetNode(), 0.f, static_cast<float>(_draw.coins), seconds, show)
                     .Eased(Ease::Linear)
                     .Unscaled()
                     .OnComplete([coins = _draw.coins] {
                         GameLogger::Log(Tag, "[LuckyTrainPopup] Coin animation complete - final: {0}", coins);
                     });
    Tweens::Scale(_coinParent, CoinBounce, CoinBounceSeconds).Forever(LoopMode::Yoyo).Unscaled();
}

void LuckyTrainPopup::PlaceGlows(int head) {
    for (int behind = 0; Node * glow : _glows)
        glow->SetPosition(_slots[LuckyTrainUtil::SlotBehind(head, behind++)]->Position());
}

/// Each stage wins two more cards, whose glows then shine like the head's.
void LuckyTrainPopup::BrightenGlows(LuckyTrainReward stage) {
    const LuckTrainAnimationConfig& config = _deps.config;
    const bool isTop = _draw.reward == LuckyTrainReward::FiveReward;
    const float fade = isTop ? config.x5GlowFadeDuration : config.x3GlowFadeDuration;
    float delay = isTop ? config.x5GlowInitialDelay : config.x3GlowInitialDelay;
    if (isTop)
        GameLogger::Log(Tag, "[X5SelectedState] Playing X5 glow animation - fading in glows {0} and {1}",
                        static_cast<int>(stage) - 2, static_cast<int>(stage) - 1);
    for (Node* glow : _glows.first(static_cast<std::size_t>(stage)).last(2)) {
        Tweens::Fade(*glow, 1, fade).Delayed(delay).Unscaled();
        delay += isTop ? config.x5GlowDelay : config.x3GlowDelay;
    }
}

void LuckyTrainPopup::Stop(bool skipped) {
    _deps.router.Publish(StopLoopingUiSfxEvent{});
    Find("tapToContinueButton").SetActive(false);
    Find<ParticleEmitter>("headerGlowParticle").Stop();
    _coinCount.Complete();
    Tweens::Stop(_coinParent);
    _coinParent.SetScale(1);

    PlaceGlows(_draw.headIndex);
    GameLogger::Log(Tag, "[LuckyTrainPopup] Hiding glows beyond index {0}", _draw.ItemCount() - 1);
    for (int behind = 0; Node * glow : _glows) {
        glow->SetAlpha(1);
        glow->SetActive(behind++ < _draw.ItemCount());
    }
    for (int behind = 0; behind < _draw.ItemCount(); ++behind) {
        const float delay = skipped ? 0 : static_cast<float>(behind) * _deps.config.selectionDelay;
        Tweens::Delay(GetNode(), delay).Unscaled().OnComplete([this, behind, skipped] { Reveal(behind, skipped); });
    }
    _stopped.Complete(skipped);
}

void LuckyTrainPopup::Reveal(int behindHead, bool skipped) {
    // A skip shows every card at once, with one sound.
    if (!skipped || behindHead == 0) _deps.router.Publish(PlayUiSfxEvent{UiSfxId::LuckyTrainItemReveal});
    const int slot = LuckyTrainUtil::SlotBehind(_draw.headIndex, behindHead);
    if (skipped)
        GameLogger::Log(Tag, "[LuckyTrainPopup] Instantly showing selected item {0} at index {1}", behindHead, slot);
    else
        GameLogger::Log(Tag, "[LuckyTrainPopup] Playing selection effect for item {0} at index {1}", behindHead, slot);
    _slots[slot]->Get<LuckyTrainItemController>().PlaySelectionEffect(_deps.backgrounds.selectedBackground);
}

} // namespace vg
