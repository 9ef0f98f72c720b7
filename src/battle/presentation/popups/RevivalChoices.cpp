/*
 * Turns taps on the revival popup into one recorded decision per showing. Begin clears the last
 * decision, payments and rewarded adverts end in Decide, and Decide hides the popup, after which
 * further calls are ignored. Buy only reports its outcome and decides nothing.
 */
#include "battle/presentation/popups/RevivalChoices.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "platform/ads/IAdmonService.h"
#include "ui/popups/PopupBase.h"

#include <fmt/format.h>

namespace vg {

RevivalChoices::RevivalChoices(Node& node, Deps deps, Popup& popup) : Behaviour(node), _deps(deps), _popup(popup) {}

void RevivalChoices::Begin(const RevivalCoinOption& coins) {
    _decision = RevivalMethod::None;
    Find("revivalCoinButton").SetActive(coins.canUseRevivalCoin);
    Find<Label>("revivalCoinButton/priceText").SetText(fmt::format("{0}/1", coins.revivalCoinCount));
}

bool RevivalChoices::IsOpen() const { return _popup.IsShowing(); }

void RevivalChoices::Decide(RevivalMethod method) {
    if (!IsOpen()) return;
    _decision = method;
    _popup.Hide();
}

bool RevivalChoices::Pay(const std::function<bool()>& payment, RevivalMethod method) {
    // The open check comes before the payment runs, so a tap that arrives after the decision
    // charges nothing. An empty function counts as a failed payment.
    if (!IsOpen() || !payment || !payment()) return false;
    Decide(method);
    return true;
}

// The button name and callbacks are taken by value because they are used after the coroutine has
// been suspended, when references to a caller's temporaries would dangle.
Task<> RevivalChoices::WatchAd(std::string button, std::function<void()> onAttempt, std::function<void()> onLate) {
    if (!IsOpen()) co_return;
    if (onAttempt) onAttempt();
    // The guard lives in the coroutine's frame, so the button comes back on each way out: no
    // advert ready, no reward, or done.
    const Guard lock = Lock(button);
    if (!_deps.ads.IsRewardedReady())
        co_return _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("LimitedTimeOffer/AdNotReady")});

    if (!co_await _deps.ads.ShowRewardedAsync("revival")) co_return;
    // The player may have decided by other means while the advert ran. That decision stands, and
    // the reward goes to `onLate` instead.
    if (IsOpen())
        Decide(RevivalMethod::AdBased);
    else if (onLate)
        onLate();
}

Task<bool> RevivalChoices::Buy(std::string button, std::function<Future<bool>()> purchase) {
    if (!IsOpen() || !purchase) co_return false;
    const Guard lock = Lock(button);
    co_return co_await purchase();
}

Guard RevivalChoices::Lock(const std::string& button) {
    Find(button).GetOrAdd<PanelGroup>().SetInteractable(false);
    return Guard(Bind([this, button] { Find(button).GetOrAdd<PanelGroup>().SetInteractable(true); }));
}

} // namespace vg
