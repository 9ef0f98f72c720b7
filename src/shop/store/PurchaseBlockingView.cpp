/*
 * Four bus messages, subscribed in the constructor, drive one cover: two raise it with their own
 * words and two lower it, one of these also telling the player when a purchase failed. Show and
 * Hide share one fade, and each stops the fade under way before it starts its own. OnUpdate counts
 * the dots in unscaled time.
 */
#include "shop/store/PurchaseBlockingView.h"

#include "core/messages/EventBus.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "shop/store/IapService.h"
#include "ui/widgets/LoopAnimations.h"

#include <utility>

namespace vg {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float SecondsPerDot = 0.4f;
constexpr float WarningSeconds = 3;

} // namespace

PurchaseBlockingView::PurchaseBlockingView(Node& node)
    : Behaviour(node), _label(Find<Label>("processingText")), _spinner(Find<LoadingSpinner>("spinner")) {
    Keep(EventBus::Subscribe<PurchaseStartedEvent>([this] { Show("Shop/Processing"); }));
    Keep(EventBus::Subscribe<PurchaseCompletedEvent>(this, &PurchaseBlockingView::OnPurchaseCompleted));
    Keep(EventBus::Subscribe<ShowBlockingLoadingCommand>([this] { Show("Shop/Loading"); }));
    Keep(EventBus::Subscribe<HideBlockingLoadingCommand>([this] { Hide(); }));
}

void PurchaseBlockingView::OnUpdate() {
    if (!_animating) return;
    _shownFor += UnscaledDeltaTime();
    // The words are written again only as a dot comes or the dots start over.
    const int dots = FloorToInt(_shownFor / SecondsPerDot) % 4;
    // exchange stores the new count and gives back the old one: at 0.9 seconds, 0.9 / 0.4 floors
    // to 2 and the words get two dots, and at 1.7 they are back to none.
    if (std::exchange(_dots, dots) != dots) _label.SetText(_text + std::string(dots, '.'));
}

void PurchaseBlockingView::OnPurchaseCompleted(const PurchaseCompletedEvent& event) {
    Hide();
    if (event.success) return;
    const bool wasCancelled = event.failureReason == PurchaseFailureReason::UserCancelled;
    EventBus::Publish(ShowGlobalInfoCommand{
        Loc::Get(wasCancelled ? "Shop/PurchaseWasCancelledYouHave" : "Shop/SomethingWentWrongYouHave"),
        WarningSeconds});
}

void PurchaseBlockingView::Show(std::string_view textKey) {
    _text = Loc::Get(textKey);
    _shownFor = 0;
    // No real count equals -1, so the next update writes the new words even with no dots to add.
    _dots = -1;
    _animating = true;
    _cover.SetActive(true);
    // Enabled again, it starts over from upright.
    _spinner.SetEnabled(false);
    _spinner.SetEnabled(true);
    _cover.GetOrAdd<PanelGroup>().SetBlocksTaps(true);
    // Left running, an earlier fade-out would switch the cover off at its end, under the new
    // words.
    _fade.Stop();
    _fade = Tweens::Fade(_cover, 1, FadeSeconds).Unscaled();
}

void PurchaseBlockingView::Hide() {
    _cover.GetOrAdd<PanelGroup>().SetBlocksTaps(false);
    _animating = false;
    _spinner.SetEnabled(false);
    _fade.Stop();
    _fade = Tweens::Fade(_cover, 0, FadeSeconds).Unscaled().OnComplete([this] { _cover.SetActive(false); });
}

} // namespace vg
