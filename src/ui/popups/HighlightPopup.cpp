/*
 * Leads the player through the record's steps: each target is lifted above the popup by sort
 * order, marked with a finger and a pulsing bubble, and waits for a tap. `ShowCurrentStep` finds
 * the next step whose target still exists, `SetupHighlight` keeps its changes in `_lift`, and
 * `CleanupHighlight` drops them. Callbacks may hide the popup or destroy a target, so both are
 * checked again after they run.
 */
#include "ui/popups/HighlightPopup.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScreenSpace.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/widgets/HighlightTarget.h"

namespace vg {
namespace {

/// Takes a copy, since the callback may replace the popup's record. Its failure must not strand the player.
void Notify(std::function<void()> callback) {
    if (callback) RunLogged("POPUP", callback);
}

} // namespace

HighlightPopup::HighlightPopup(Node& node, Deps deps) : PopupBase(node), _deps(deps) {
    const PrefabElement& prefab = *node.Source();
    // Each attribute that the prefab leaves out keeps the default already in `_config`.
    _config = {prefab.Int("data-highlight-sort-order", _config.highlightSortOrder),
               prefab.Float("data-finger-tap-distance", _config.fingerTapDistance),
               prefab.Float("data-finger-tap-duration", _config.fingerTapDuration),
               prefab.Float("data-finger-offset", _config.fingerOffset),
               prefab.Float("data-bubble-pulse-duration", _config.bubblePulseDuration),
               _config.bubblePulseEase};
    if (prefab.Has("data-bubble-pulse-ease")) {
        const auto ease = ParseEnum<Ease>(prefab.Text("data-bubble-pulse-ease"));
        if (!ease) prefab.Fail(fmt::format("\"{}\" is not an ease", prefab.Text("data-bubble-pulse-ease")));
        _config.bubblePulseEase = *ease;
    }
    // The markers follow the target without being its children, so that they outlive it.
    _markers.Add<Canvas>(_config.highlightSortOrder + 1);
}

void HighlightPopup::OnShow(const HighlightPopupData& data) {
    _currentStepIndex = 0;
    // A record without steps hides at once, and its `onSequenceCompleted` doesn't run.
    data.steps.empty() ? Hide() : ShowCurrentStep();
}

// During the fade neither a pending pause nor a tap may move the steps on. The lift itself stays
// until `OnDeactivated`, so the target doesn't drop behind the popup while it is still visible.
void HighlightPopup::OnBeforeHide() {
    _pause.Stop();
    if (_lift) _lift->tap.Reset();
}

void HighlightPopup::OnDeactivated() {
    _pause.Stop();
    CleanupHighlight();
}

void HighlightPopup::OnLateUpdate() {
    if (!_lift) return;
    if (_lift->target) return _markers.SetWorldPosition(ScreenRect(*_lift->target).Center());

    // Without its target the step would leave a cover with nothing to tap.
    CleanupHighlight();
    // The index still points at the lost target's step, which `ShowCurrentStep` then skips. A
    // popup already hiding only cleans up.
    if (IsShowing()) ShowCurrentStep();
}

void HighlightPopup::ShowCurrentStep() {
    const std::vector<HighlightStep>& steps = Data().steps;
    while (_currentStepIndex < steps.size() && !steps[_currentStepIndex].target) ++_currentStepIndex;
    // The step is copied, because its own callback may replace the record it comes from.
    if (_currentStepIndex < steps.size())
        SetupHighlight(HighlightStep(steps[_currentStepIndex]));
    else
        Spawn(OnSequenceCompleted());
}

void HighlightPopup::SetupHighlight(const HighlightStep& step) {
    Notify(step.onBeforeHighlight);
    // `onBeforeHighlight` has just run: it may have closed the popup or destroyed the target, in
    // which case the search goes on.
    if (!IsShowing()) return;
    if (!step.target) return ShowCurrentStep();

    _lift.emplace(Lift{.target = step.target});
    // The layers stack around this number: with 100 the frame gets 98, the tap guard 99, the
    // target 100 and the markers 101.
    const int order = _config.highlightSortOrder;
    // A frame is lit whole, but the guard above it keeps the taps from its other controls.
    if (HighlightFrame* frame = step.target->TryGetInParents<HighlightFrame>();
        frame && &frame->GetNode() != step.target.Get()) {
        _lift->frame = LiftToSortOrder(frame->GetNode(), order - 2);
        _tapGuard.SetActive(true);
        _lift->guardShown = Guard([guard = Handle(_tapGuard)] {
            if (guard) guard->SetActive(false);
        });
        _lift->guardOrder = LiftToSortOrder(_tapGuard, order - 1);
    }
    _lift->sortOrder = LiftToSortOrder(*step.target, order);
    SetupClickDetector(*step.target);
    if (!step.visualSettings.hideBubbleAndFinger) SetupBubbleAndFinger(*step.target, step.visualSettings);
}

void HighlightPopup::SetupClickDetector(Node& target) {
    if (const Button* button = target.TryGet<Button>()) {
        _lift->tap = button->OnClick.Subscribe([this] { OnTargetClicked(); });
        return;
    }
    // Any tap on it counts, also one that a control inside it takes.
    _lift->tapArea = Guard([area = Handle(target.Add<PointerArea>())] {
        if (area) area->Remove();
    });
    _lift->tap = _deps.pointer.OnClick.Subscribe([this](const Handle<Node>& clicked) {
        if (clicked && _lift->target && clicked->IsInside(*_lift->target)) OnTargetClicked();
    });
}

void HighlightPopup::SetupBubbleAndFinger(const Node& target, const HighlightVisualSettings& look) {
    const Vec2 center = ScreenRect(target).Center();
    // Unless the step forces a direction, a target above the popup's centre gets a finger pointing
    // up from below, and others one pointing down from above.
    const bool pointsUp = look.forceHandPointingUp.value_or(center.y > GetNode().WorldRect().Center().y);
    const float towardsTarget = pointsUp ? 1 : -1;
    _markers.SetActive(true);
    _markers.SetWorldPosition(center);

    // With an offset of 80 and a tap distance of 20, a finger pointing up swings between -80 and
    // -60, one pointing down between 80 and 60.
    const float fingerRest = -towardsTarget * _config.fingerOffset;
    _finger.SetPosition({0, fingerRest});
    _finger.SetScale(look.handScale);
    _finger.SetRotation(pointsUp ? 0 : 180);
    Tweens::MoveY(_finger, fingerRest + towardsTarget * _config.fingerTapDistance, _config.fingerTapDuration)
        .Eased(Ease::InOutSine)
        .Forever(LoopMode::Yoyo);

    // `look` is captured by value, as the tween runs on long after the reference has ended.
    const auto pulse = [this, look](float t) {
        _bubble.SetScale(look.bubbleScale + look.bubbleScaleUpValue * t);
        _bubble.SetAlpha(1 - look.bubblePulseFadeOut * t);
    };
    pulse(0);
    Tweens::Value(_bubble, 0.f, 1.f, _config.bubblePulseDuration, pulse)
        .Eased(_config.bubblePulseEase)
        .Forever(LoopMode::Yoyo);
}

void HighlightPopup::OnTargetClicked() {
    // Released first, so that a second tap can't complete the step twice.
    _lift->tap.Reset();
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::HighlightStep);
    // The index moves on before the callback runs. If the callback shows a new record, the 0 set
    // by `OnShow` therefore stands.
    Notify(Data().steps[_currentStepIndex++].onStepCompleted);
    if (!IsShowing()) return;

    // The last target stays lifted until the popup has faded.
    if (_currentStepIndex >= Data().steps.size()) return ShowCurrentStep();
    CleanupHighlight();
    if (Data().delayBetweenSteps <= 0) return ShowCurrentStep();
    // `_lift` is empty during the pause, so `OnLateUpdate` doesn't cut it short.
    _pause = Tweens::Delay(GetNode(), Data().delayBetweenSteps).OnComplete([this] { ShowCurrentStep(); });
}

void HighlightPopup::CleanupHighlight() {
    // The finger and bubble tweens loop forever and end only when stopped. Resetting `_lift` then
    // releases the tap subscription, the guards and the sort orders together; with nothing lifted
    // the whole call does no harm.
    Tweens::StopInside(_markers);
    _markers.SetActive(false);
    _lift.reset();
}

Task<> HighlightPopup::OnSequenceCompleted() {
    // Copied before the wait, since the record may have changed by the time the popup has hidden.
    const auto callback = Data().onSequenceCompleted;
    co_await HideAsync();
    Notify(callback);
}

} // namespace vg
