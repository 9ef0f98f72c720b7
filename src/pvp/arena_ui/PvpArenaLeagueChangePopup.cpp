#include "pvp/arena_ui/PvpArenaLeagueChangePopup.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutPass.h"

#include <algorithm>
#include <cmath>

namespace vg {

namespace {

// The cards' carousel: a side slot lies this far from the centre, where a card is this small and faint.
constexpr float TravelX = 700;
constexpr float EdgeScale = 0.55f;
constexpr float EdgeAlpha = 0;
constexpr float ScrollSeconds = 0.9f;
constexpr float PunchStrength = 0.35f;
constexpr float PunchSeconds = 0.5f;
constexpr float PunchFrequency = 6;
/// On a promotion the new card bounces this long before it comes to rest.
constexpr float PunchLead = 0.5f;
constexpr float RevealSeconds = 0.3f;
constexpr float MessageRise = 60;
constexpr float PromptPulseSeconds = 0.6f;
constexpr float PromptMinAlpha = 0.25f;
constexpr float GlowMinScale = 0.89f;
constexpr float GlowPulsePeriod = 1.3f;
/// The rays' size in the layout is their resting size, this many times the card's.
constexpr float GlowPopBaseScale = 1.6f;
constexpr float GlowPopFadeSeconds = 0.6f;
constexpr float GlowPopDelay = 0.3f;
constexpr float GlowPopPunchStrength = 0.2f;
constexpr float GlowPopPunchSeconds = 0.5f;
constexpr float GlowPopPunchFrequency = 4;
/// The rays turn once in this time, at an even pace, for as long as they show.
constexpr float GlowSpinSeconds = 15;
// A streak of light crosses each league's icon, then waits before it crosses again. Both ends lie off the icon.
constexpr float ShineStart = -0.2f;
constexpr float ShineEnd = 1.2f;
constexpr float ShineSeconds = 2;
constexpr float ShineHoldSeconds = 1;
// The streak across the lettered name is slower, and waits a moment before each crossing too.
constexpr float NameShineSeconds = 2.5f;
constexpr float NameShineDelay = 0.3f;
constexpr float NameShineHoldSeconds = 1;
// Each sparkle grows and fades in, and back, a little after the one before it.
constexpr float SparkleMinScale = 0.7f;
constexpr float SparkleMaxScale = 1;
constexpr float SparklePulseSeconds = 1.2f;
constexpr float SparkleStagger = 0.4f;
constexpr float SparkleSpinSeconds = 3;

/// A streak that crosses `image` from end to end, then waits; before each crossing it waits `delay` too.
Tween Sweep(Image& image, float seconds, float delay, float hold) {
    image.SetMaterial(Material::Shine(ShineStart));
    return Tweens::Sequence(image.GetNode())
        .Wait(delay)
        .Then(Tweens::Value(image.GetNode(), ShineStart, ShineEnd, seconds,
                            [&image](float at) { image.SetMaterial(Material::Shine(at)); }))
        .Wait(hold)
        .Forever()
        .Unscaled();
}

/// A whole turn, anticlockwise at an even pace, each from where the last one ended.
Tween Spin(Node& node, float seconds) {
    return Tweens::Rotate(node, node.Rotation() + 360, seconds)
        .Eased(Ease::Linear)
        .Forever(LoopMode::Incremental)
        .Unscaled();
}

} // namespace

PvpArenaLeagueChangeCardView::PvpArenaLeagueChangeCardView(Node& node)
    : Behaviour(node),
      _icon(Find<Image>("icon")),
      _name(Find<Image>("nameImage")),
      _glow(Find("glow")),
      _glowPop(Find("glowPop")) {
    // The streaks rest off the pictures.
    _icon.SetMaterial(Material::Shine(ShineEnd));
    _name.SetMaterial(Material::Shine(ShineEnd));
    if (Node* sparkles = node.TryFind("sparkles"))
        for (Node* sparkle : sparkles->Children()) {
            _sparkles.push_back(sparkle);
            _sparkleScales.push_back(sparkle->Scale());
        }
    _sparklePulses.resize(_sparkles.size());
    _sparkleSpins.resize(_sparkles.size());
}

void PvpArenaLeagueChangeCardView::Bind(std::string_view icon, std::string_view nameImage) {
    if (!icon.empty()) _icon.SetSprite(icon);
    if (!nameImage.empty()) _name.SetSprite(nameImage);
}

void PvpArenaLeagueChangeCardView::SetNameVisible(bool visible) {
    _name.GetNode().SetActive(visible);
    _nameShine.Stop();
    if (visible) _nameShine = Sweep(_name, NameShineSeconds, NameShineDelay, NameShineHoldSeconds);
}

void PvpArenaLeagueChangeCardView::SetGlowPopVisible(bool visible) {
    _glowPopVisible = visible;
    if (!visible) {
        StopGlowPop();
        _glowPop.SetActive(false);
        return;
    }
    _glowPop.SetActive(true);
    if (GetNode().IsActiveInHierarchy()) StartGlowPop();
}

void PvpArenaLeagueChangeCardView::OnEnable() {
    _glowPulse.Stop();
    _glow.SetScale(GlowMinScale);
    _glowPulse =
        Tweens::Scale(_glow, 1, GlowPulsePeriod * 0.5f).Eased(Ease::InOutSine).Forever(LoopMode::Yoyo).Unscaled();
    if (_glowPopVisible) StartGlowPop();
    _iconShine.Stop();
    _iconShine = Sweep(_icon, ShineSeconds, 0, ShineHoldSeconds);
    for (std::size_t i = 0; i < _sparkles.size(); ++i) {
        Node& sparkle = *_sparkles[i];
        const Vec2 laidOut = _sparkleScales[i];
        const auto pulse = [&sparkle, laidOut](float t) {
            sparkle.SetScale(laidOut *
                             (SparkleMinScale + std::clamp(t, 0.0f, 1.0f) * (SparkleMaxScale - SparkleMinScale)));
            sparkle.SetAlpha(t);
        };
        pulse(0);
        const float stagger = SparkleStagger * static_cast<float>(i);
        _sparklePulses[i].Stop();
        _sparklePulses[i] =
            Tweens::Sequence(sparkle)
                .Wait(stagger)
                .Then(Tweens::Value(sparkle, 0.0f, 1.0f, SparklePulseSeconds, pulse).Eased(Ease::InOutSine))
                .Wait(stagger)
                .Then(Tweens::Value(sparkle, 1.0f, 0.0f, SparklePulseSeconds, pulse).Eased(Ease::InOutSine))
                .Forever()
                .Unscaled();
        _sparkleSpins[i].Stop();
        _sparkleSpins[i] = Spin(sparkle, SparkleSpinSeconds);
    }
}

void PvpArenaLeagueChangeCardView::OnDisable() {
    _glowPulse.Stop();
    _glow.SetScale(GlowMinScale);
    StopGlowPop();
    StopShines();
    StopSparkles();
}

// The rays' size in the layout is their resting size.
void PvpArenaLeagueChangeCardView::StartGlowPop() {
    StopGlowPop();
    _glowPopFade = Tweens::Fade(_glowPop, 1, GlowPopFadeSeconds).Delayed(GlowPopDelay).Unscaled();
    _glowPopPunch = Tweens::PunchScale(_glowPop, GlowPopPunchStrength / GlowPopBaseScale, GlowPopPunchSeconds,
                                       GlowPopPunchFrequency)
                        .Delayed(GlowPopDelay)
                        .Unscaled();
    _glowSpin = Spin(_glowPop, GlowSpinSeconds);
}

void PvpArenaLeagueChangeCardView::StopGlowPop() {
    _glowPopFade.Stop();
    _glowPopPunch.Stop();
    _glowSpin.Stop();
    _glowPop.SetScale(1);
    _glowPop.SetAlpha(0);
    _glowPop.SetRotation(0);
}

void PvpArenaLeagueChangeCardView::StopShines() {
    _iconShine.Stop();
    _nameShine.Stop();
    _icon.SetMaterial(Material::Shine(ShineEnd));
    _name.SetMaterial(Material::Shine(ShineEnd));
}

void PvpArenaLeagueChangeCardView::StopSparkles() {
    for (std::size_t i = 0; i < _sparkles.size(); ++i) {
        _sparklePulses[i].Stop();
        _sparkleSpins[i].Stop();
        _sparkles[i]->SetScale(_sparkleScales[i] * SparkleMinScale);
        _sparkles[i]->SetAlpha(0);
    }
}

PvpArenaLeagueChangePopup::PvpArenaLeagueChangePopup(Node& node)
    : PopupBase(node),
      _oldCard(Find("oldCard").Add<PvpArenaLeagueChangeCardView>()),
      _newCard(Find("newCard").Add<PvpArenaLeagueChangeCardView>()),
      _message(Find("messageText")),
      _prompt(Find("tapPromptText")) {}

void PvpArenaLeagueChangePopup::OnClosePressed() {
    if (!IsShowing()) return;
    if (Data().onClose) Data().onClose();
    PopupBase::OnClosePressed();
}

void PvpArenaLeagueChangePopup::OnBeforeShow() {
    if (!_homeCaptured) {
        RebuildLayout(GetNode());
        _messageHomeY = _message.Position().y;
        _homeCaptured = true;
    }
    _tap = Find<Button>("tapButton").OnClick.Subscribe(Bind([this] { OnTapped(); }));
}

void PvpArenaLeagueChangePopup::OnShow(const PvpArenaLeagueChangePopupData& data) {
    _message.GetInChildren<Label>().SetText(data.message);
    _oldCard.Bind(data.oldIcon, data.oldNameImage);
    _newCard.Bind(data.newIcon, data.newNameImage);
    CancelSequence();
    SetInitialPose(data.isPromotion);
    Spawn(PlaySequence(data.isPromotion));
}

void PvpArenaLeagueChangePopup::SetInitialPose(bool isPromotion) {
    _sequenceComplete = false;
    _newCard.GetNode().SetActive(true);
    _newCard.SetNameVisible(false);
    // The old card keeps its rays; only the new one's depend on the way the player went.
    _newCard.SetGlowPopVisible(isPromotion);
    _oldCard.SetNameVisible(true);
    _oldCard.GetNode().SetActive(isPromotion);
    if (isPromotion) {
        ApplyCardByOffset(_oldCard, 0);
        ApplyCardByOffset(_newCard, TravelX);
    } else {
        ApplyCardByOffset(_newCard, 0);
    }
    RevealMessage(0);
    // Only faded out, so that the popup keeps its size when the prompt appears.
    _prompt.SetAlpha(0);
}

void PvpArenaLeagueChangePopup::ApplyCardByOffset(PvpArenaLeagueChangeCardView& card, float x) const {
    Node& node = card.GetNode();
    const float closeness = 1 - std::clamp(std::abs(x) / TravelX, 0.0f, 1.0f);
    node.SetPosition({x, node.Position().y});
    node.SetScale(EdgeScale + closeness * (1 - EdgeScale));
    node.SetAlpha(EdgeAlpha + closeness * (1 - EdgeAlpha));
}

// The old card leaves by its place alone; the new one grows by its own measure and brightens by its place.
void PvpArenaLeagueChangePopup::ScrollCarousel(float t) {
    const float p = std::clamp(t, 0.0f, 1.0f);
    ApplyCardByOffset(_oldCard, -p * TravelX);
    Node& card = _newCard.GetNode();
    const float x = TravelX + p * (0 - TravelX);
    card.SetPosition({x, card.Position().y});
    card.SetScale(EdgeScale + NewCardScaleProgress(t) * (1 - EdgeScale));
    const float closeness = 1 - std::clamp(std::abs(x) / TravelX, 0.0f, 1.0f);
    card.SetAlpha(EdgeAlpha + closeness * (1 - EdgeAlpha));
}

float PvpArenaLeagueChangePopup::NewCardScaleProgress(float t) {
    const float share = ScrollSeconds > PunchLead ? 1 - PunchLead / ScrollSeconds : 1;
    return share <= 0 ? 1 : std::clamp(t / share, 0.0f, 1.0f);
}

void PvpArenaLeagueChangePopup::RevealMessage(float t) {
    _message.SetAlpha(t);
    _message.SetPosition({_message.Position().x, _messageHomeY - MessageRise * (1 - std::clamp(t, 0.0f, 1.0f))});
}

// Stopping the popup's tasks ends this at its next wait, without touching the cards again.
Task<> PvpArenaLeagueChangePopup::PlaySequence(bool isPromotion) {
    if (isPromotion) {
        _active = Tweens::Value(GetNode(), 0.0f, 1.0f, ScrollSeconds, [this](float t) { ScrollCarousel(t); })
                      .Eased(Ease::InOutCubic)
                      .Unscaled();
        _punch = Tweens::PunchScale(_newCard.GetNode(), PunchStrength, PunchSeconds, PunchFrequency)
                     .Delayed(std::max(ScrollSeconds - PunchLead, 0.0f))
                     .Unscaled();
        co_await _active;
        _oldCard.GetNode().SetActive(false);
    } else {
        _active = Tweens::PunchScale(_newCard.GetNode(), PunchStrength, PunchSeconds, PunchFrequency).Unscaled();
    }
    _newCard.SetNameVisible(true);
    _active = Tweens::Value(GetNode(), 0.0f, 1.0f, RevealSeconds, [this](float t) { RevealMessage(t); })
                  .Eased(Ease::OutCubic)
                  .Unscaled();
    co_await _active;
    CompleteSequence();
}

void PvpArenaLeagueChangePopup::CompleteSequence() {
    _sequenceComplete = true;
    _promptPulse.Stop();
    _prompt.SetAlpha(PromptMinAlpha);
    _promptPulse = Tweens::Fade(_prompt, 1, PromptPulseSeconds).Forever(LoopMode::Yoyo).Unscaled();
}

void PvpArenaLeagueChangePopup::SnapToFinalState() {
    _oldCard.GetNode().SetActive(false);
    ApplyCardByOffset(_newCard, 0);
    _newCard.SetNameVisible(true);
    RevealMessage(1);
    CompleteSequence();
}

void PvpArenaLeagueChangePopup::OnTapped() {
    if (_sequenceComplete) return OnClosePressed();
    CancelSequence();
    SnapToFinalState();
}

void PvpArenaLeagueChangePopup::CancelSequence() {
    CancelTasks();
    _active.Stop();
    _punch.Stop();
    _promptPulse.Stop();
}

void PvpArenaLeagueChangePopup::Teardown() {
    CancelSequence();
    _tap.Reset();
}

} // namespace vg
