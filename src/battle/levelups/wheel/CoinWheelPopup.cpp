#include "battle/levelups/wheel/CoinWheelPopup.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "combat/components/Movement.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "core/text/NumberFormatter.h"
#include "engine/animation/Animator.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace vg {

namespace {

constexpr float OverlayAlpha = 0.7f;
constexpr float OverlayDuration = 0.3f;
constexpr float PopDuration = 0.25f;
constexpr float PopDelay = 0.1f;
constexpr int StepCount = 8;
constexpr float FullTurnsDegrees = 1800;
constexpr float StepDegrees = 45;
constexpr float WheelRotationDuration = 2;
/// The pointer settles this long before the wheel does.
constexpr float IndicatorDelay = 0.4f;
constexpr float ChaseInterval = 0.15f;
constexpr float AlternateInterval = 0.1f;
constexpr float BlinkInterval = 0.5f;
/// Degrees a second that the ring of rays behind the wheel turns while it spins.
constexpr float GlowRotationSpeed = 120;

constexpr std::array<CoinSize, StepCount> StepSizes{CoinSize::XS, CoinSize::M, CoinSize::S,  CoinSize::M,
                                                    CoinSize::S,  CoinSize::M, CoinSize::XS, CoinSize::L};

} // namespace

void WheelStepView::Setup(int amount, CoinSize size) {
    Find<WorldText>("amountText").SetText(NumberFormatter::ToCompact(amount));
    const CoinSprite& coins = size == CoinSize::XS  ? coinSpriteXS
                              : size == CoinSize::M ? coinSpriteM
                              : size == CoinSize::L ? coinSpriteL
                                                    : coinSpriteS;
    Node& icon = Find("coinIcon");
    icon.Get<SpriteRenderer>().SetSprite(coins.sprite);
    icon.SetSize({coins.size, coins.size});
}

void WheelStepView::Highlight(float blinkInterval) {
    Node* glow = StepGlow();
    if (!glow) return;
    glow->SetAlpha(1);
    // Each blink comes up to full over its first half and goes out over its second.
    Tweens::Fade(*glow, 1, blinkInterval / 2).Then(Tweens::Fade(*glow, 0, blinkInterval / 2)).Forever().Unscaled();
}

void WheelStepView::StopHighlight() {
    Node* glow = StepGlow();
    if (!glow) return;
    Tweens::Stop(*glow);
    glow->SetAlpha(0);
}

CoinWheelPopup::CoinWheelPopup(Node& node, Deps deps, World& world)
    : EncounterView(node), _deps(deps), _world(world), _animator(Find("bodyPart").Get<Animator>()) {
    for (Node* step : _steps) step->Add<WheelStepView>();
    OnTap("startButton", [this] { HandleStartClicked(); });
    OnTap("continueButton", [this] { HandleContinueClicked(); });
}

int CoinWheelPopup::GetAmountForStep(int step) const {
    return step >= 0 && step < StepCount ? _selection.options[static_cast<std::size_t>(step)] : 0;
}

CoinSize CoinWheelPopup::GetCoinSizeByIndex(int step) {
    return step >= 0 && step < StepCount ? StepSizes[static_cast<std::size_t>(step)] : CoinSize::S;
}

int CoinWheelPopup::LandingStep() const {
    const int index = _selection.selectedIndex;
    return index >= 0 && index < StepCount ? index : 0;
}

void CoinWheelPopup::Show(const CoinWheelSelection& selection) {
    if (_isShowing) return;
    _isShowing = true;
    _selection = selection;
    _hasSeenCoinWheel = _deps.settings.GetInt(CoinWheelSeenKey) > 0;
    // The amounts fit a wheel of eight steps; any other wheel keeps the prefab's.
    if (_steps.size() == StepCount)
        for (int step = 0; step < StepCount; ++step)
            _steps[static_cast<std::size_t>(step)]->Get<WheelStepView>().Setup(GetAmountForStep(step),
                                                                               GetCoinSizeByIndex(step));
    Find("startButton").SetActive(true);
    _continueButton.SetActive(false);
    SetBulbs(false);
    GetNode().SetActive(true);
    PlayShowSequence();
    Enter(WheelPhase::Waiting);
    _animator.Play(AnimPhase1);
    GameLogger::Log("COINWHEEL", "[CoinWheelPopup] Showing with {0} coins", selection.SelectedAmount());
    const AutoPlayComponent* autoPlay = Filter<AutoPlayComponent>(_world).Single();
    if (autoPlay && autoPlay->isActive) PressButtonsLater();
}

void CoinWheelPopup::PlayShowSequence() {
    Node& overlay = Find("overlay");
    overlay.SetAlpha(0);
    Tween show = Tweens::Fade(overlay, OverlayAlpha, OverlayDuration);
    for (const std::string_view name : {"titlePart", "bodyPart", "bottomPart"}) {
        Node& part = Find(name);
        part.SetScale(0);
        show = show.Wait(PopDelay).Then(Tweens::Scale(part, 1.f, PopDuration).Eased(Ease::OutBack));
    }
    show.Unscaled();
}

/// Auto-play starts the wheel and skips it, whether or not the device has seen one before.
void CoinWheelPopup::PressButtonsLater() {
    if (!_autoPlayConfig) return;
    Tweens::Sequence(GetNode())
        .Wait(_autoPlayConfig->coinWheelStartDelaySeconds)
        .Call([this] {
            if (_isShowing && Find("startButton").IsActiveSelf()) HandleStartClicked();
        })
        .Wait(_autoPlayConfig->coinWheelSkipDelaySeconds)
        .Call([this] {
            if (_isShowing && _phase == WheelPhase::Turning) Skip();
        })
        .Unscaled();
}

void CoinWheelPopup::HandleStartClicked() {
    if (!_isShowing || _phase != WheelPhase::Waiting) return;
    Enter(WheelPhase::Turning);

    const int step = LandingStep();
    _wheelTargetAngle =
        _wheel.Rotation() -
        (step == 0 ? FullTurnsDegrees : static_cast<float>(StepCount - step) * StepDegrees + FullTurnsDegrees);
    const Tween settlePointer = Tweens::Sequence(GetNode()).Call([this] { _animator.Play(AnimPhase3); });
    _turn = Tweens::Rotate(_wheel, _wheelTargetAngle, WheelRotationDuration)
                .Eased(Ease::InOutQuad)
                .At(WheelRotationDuration - IndicatorDelay, settlePointer)
                .Unscaled()
                .OnComplete([this] { Land(); });
    if (Node* glow = GetNode().TryFind("glowContainer")) {
        Tweens::Rotate(*glow, glow->Rotation() - 360, 360 / GlowRotationSpeed)
            .Eased(Ease::Linear)
            .Forever(LoopMode::Incremental)
            .Unscaled();
        GameLogger::Log("COINWHEEL", "[CoinWheelPopup] Started glow container rotation at {0}°/s", GlowRotationSpeed);
    }
    _animator.Play(AnimPhase2);
    Find("startButton").SetActive(false);
    // The skip's words pulse from their faintest as they come into sight.
    if (_hasSeenCoinWheel)
        _continueButton.SetActive(true);
    else
        _deps.settings.SetInt(CoinWheelSeenKey, 1);
    GameLogger::Log("COINWHEEL", "[CoinWheelPopup] Started wheel spin (Phase 2) - Skip available: {0}",
                    _hasSeenCoinWheel);
}

void CoinWheelPopup::HandleContinueClicked() {
    if (_isShowing && _phase == WheelPhase::Turning) Skip();
}

void CoinWheelPopup::Skip() {
    _turn.Stop();
    _wheel.SetRotation(_wheelTargetAngle);
    _animator.Play(AnimPhase3);
    _continueButton.SetActive(false);
    Land();
}

void CoinWheelPopup::Land() {
    Enter(WheelPhase::Landed);
    // A skip has taken the words away; a wheel that stops by itself leaves them where the pulse had them.
    if (_continueButton.IsActiveSelf()) _continueButton.Get<Animator>().Stop();
    _animator.Play(AnimPhase3);
    const int step = LandingStep();
    if (step < std::ssize(_steps))
        _steps[static_cast<std::size_t>(step)]->Get<WheelStepView>().Highlight(BlinkInterval);
    Tweens::Delay(GetNode(), 2 * BlinkInterval).Unscaled().OnComplete([this] { HandleClaimClicked(); });
}

void CoinWheelPopup::HandleClaimClicked() {
    if (!_isShowing) return;
    if (auto complete = std::exchange(OnPhase3Complete, {})) complete();
}

void CoinWheelPopup::Hide() {
    if (!_isShowing) return;
    _isShowing = false;
    Enter(WheelPhase::Closed);
    _turn.Stop();
    Tweens::StopInside(GetNode());
    for (Node* step : _steps) step->Get<WheelStepView>().StopHighlight();
    OnPhase3Complete = {};
    for (const std::string_view name : {"titlePart", "bodyPart", "bottomPart"}) Find(name).SetScale(1);
    Find("overlay").SetAlpha(0);
    SetBulbs(false);
    _wheel.SetRotation(0);
    GetNode().SetActive(false);
}

void CoinWheelPopup::Enter(WheelPhase phase) {
    _phase = phase;
    _phaseTime = 0;
}

void CoinWheelPopup::SetBulbs(bool lit) {
    for (Node* bulb : Find("lightbulbs").Children()) bulb->Find("lit").SetActive(lit);
}

void CoinWheelPopup::OnUpdate() {
    if (_phase == WheelPhase::Closed) return;
    _phaseTime += UnscaledDeltaTime();
    const auto bulbs = Find("lightbulbs").Children();
    for (int index = 0; Node * bulb : bulbs)
        bulb->Find("lit").SetActive(IsBulbOn(index++, static_cast<int>(bulbs.size())));
}

bool CoinWheelPopup::IsBulbOn(int bulb, int bulbCount) const {
    const auto beat = [this](float interval) { return FloorToInt(_phaseTime / interval); };
    if (_phase == WheelPhase::Waiting) return beat(ChaseInterval) % bulbCount == bulb;
    if (_phase == WheelPhase::Turning) return beat(AlternateInterval) % 2 == bulb % 2;
    return beat(BlinkInterval / 2) % 2 == 0;
}

} // namespace vg
