#include "battle/levelups/wheel/CoinWheelPopup.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "core/text/NumberFormatter.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/world/WorldText.h"

namespace vg {

namespace {

constexpr float OverlayAlpha = 0.7f;
constexpr float OverlayDuration = 0.3f;
constexpr float PopDuration = 0.25f;
constexpr float PopDelay = 0.1f;
constexpr float FullTurns = 5;
constexpr float WheelRotationDuration = 2;
/// The pointer settles this long before the wheel does.
constexpr float IndicatorDelay = 0.4f;
constexpr float ChaseInterval = 0.15f;
constexpr float AlternateInterval = 0.1f;
constexpr float BlinkInterval = 0.5f;
/// Degrees a second that the ring of rays behind the wheel turns while it spins.
constexpr float GlowRotationSpeed = 120;

} // namespace

void WheelStepView::Setup(int amount) { Find<WorldText>("amountText").SetText(NumberFormatter::ToCompact(amount)); }

void WheelStepView::Highlight(float blinkInterval) {
    Node& glow = Find("stepGlow");
    glow.SetAlpha(1);
    // Each blink comes up to full over its first half and goes out over its second.
    Tweens::Fade(glow, 1, blinkInterval / 2).Then(Tweens::Fade(glow, 0, blinkInterval / 2)).Forever().Unscaled();
}

CoinWheelPopup::CoinWheelPopup(Node& node, Deps deps, const CoinWheelSelection& selection)
    : EncounterView(node),
      _deps(deps),
      _selectedIndex(selection.selectedIndex),
      _animator(Find("bodyPart").Get<Animator>()) {
    if (_selectedIndex < 0 || _selectedIndex >= std::ssize(_steps)) _selectedIndex = 0;
    // The amounts fit a wheel of as many steps as there are options; any other wheel keeps the prefab's.
    const bool fits = _steps.size() == selection.options.size();
    for (std::size_t step = 0; step < _steps.size(); ++step) {
        auto& view = _steps[step]->Add<WheelStepView>();
        if (fits) view.Setup(selection.options[step]);
    }
    OnTap("startButton", [this] { HandleStartClicked(); });
    OnTap("continueButton", [this] { HandleContinueClicked(); });
    _animator.Play("CoinWheel_Start");
    PlayShowSequence();
    GameLogger::Log("COINWHEEL", "[CoinWheelPopup] Showing with {0} coins", selection.SelectedAmount());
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

void CoinWheelPopup::HandleStartClicked() {
    if (_phase != WheelPhase::Waiting) return;
    Enter(WheelPhase::Turning);
    _animator.Play("CoinWheel_Spin_1");

    const int stepCount = static_cast<int>(_steps.size());
    const float turns =
        FullTurns + static_cast<float>((stepCount - _selectedIndex) % stepCount) / static_cast<float>(stepCount);
    const Tween settlePointer = Tweens::Sequence(GetNode()).Call([this] { _animator.Play("CoinWheel_End"); });
    _turn = Tweens::Rotate(Find("wheel"), -360 * turns, WheelRotationDuration)
                .Eased(Ease::InOutQuad)
                .At(WheelRotationDuration - IndicatorDelay, settlePointer)
                .Unscaled()
                .OnComplete([this] { Land(); });
    Tweens::Rotate(Find("glowContainer"), -360, 360 / GlowRotationSpeed)
        .Eased(Ease::Linear)
        .Forever(LoopMode::Incremental)
        .Unscaled();
    GameLogger::Log("COINWHEEL", "[CoinWheelPopup] Started glow container rotation at {0}°/s", GlowRotationSpeed);

    const bool seenBefore = _deps.settings.GetInt(CoinWheelSeenKey) > 0;
    Find("startButton").SetActive(false);
    Find("continueButton").SetActive(seenBefore);
    _deps.settings.SetInt(CoinWheelSeenKey, 1);
    GameLogger::Log("COINWHEEL", "[CoinWheelPopup] Started wheel spin (Phase 2) - Skip available: {0}", seenBefore);
}

void CoinWheelPopup::HandleContinueClicked() {
    if (_phase != WheelPhase::Turning) return;
    _skipped = true;
    _turn.Complete();
}

void CoinWheelPopup::Land() {
    Enter(WheelPhase::Landed);
    _animator.Play("CoinWheel_End");
    // A skip takes its words away; a wheel that stops by itself leaves them where the pulse had them.
    Node& skip = Find("continueButton");
    if (_skipped)
        skip.SetActive(false);
    else if (skip.IsActiveSelf())
        skip.Get<Animator>().Stop();
    _steps[static_cast<std::size_t>(_selectedIndex)]->Get<WheelStepView>().Highlight(BlinkInterval);
    Tweens::Delay(GetNode(), 2 * BlinkInterval).Unscaled().OnComplete([this] { _landed.Complete(); });
}

void CoinWheelPopup::Enter(WheelPhase phase) {
    _phase = phase;
    _phaseTime = 0;
}

void CoinWheelPopup::OnUpdate() {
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
