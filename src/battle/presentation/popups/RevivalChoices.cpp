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

RevivalChoices::RevivalChoices(Node& node, Deps deps, Popup& popup)
    : Behaviour(node), _deps(deps), _popup(popup), _buttons(Find("content").GetOrAdd<PanelGroup>()) {}

void RevivalChoices::Begin(const RevivalCoinOption& coins) {
    _decision = RevivalMethod::None;
    Find("revivalCoinButton").SetActive(coins.canUseRevivalCoin);
    Find<Label>("revivalCoinButton/priceText").SetText(fmt::format("{0}/1", coins.revivalCoinCount));
}

bool RevivalChoices::IsOpen() const { return _popup.IsShowing() && _buttons.IsInteractable(); }

void RevivalChoices::Decide(RevivalMethod method) {
    if (!IsOpen()) return;
    _decision = method;
    _popup.Hide();
}

bool RevivalChoices::Pay(const std::function<bool()>& payment, RevivalMethod method) {
    if (!IsOpen() || !payment || !payment()) return false;
    Decide(method);
    return true;
}

Task<> RevivalChoices::WatchAd(std::function<void()> onAttempt) {
    if (!IsOpen()) co_return;
    if (onAttempt) onAttempt();
    if (!_deps.ads.IsRewardedReady())
        co_return _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("LimitedTimeOffer/AdNotReady")});

    bool isRewarded = false;
    {
        const Guard lock = Lock();
        isRewarded = co_await _deps.ads.ShowRewardedAsync("revival");
    }
    if (isRewarded) Decide(RevivalMethod::AdBased);
}

Task<bool> RevivalChoices::Buy(std::function<Future<bool>()> purchase) {
    if (!IsOpen() || !purchase) co_return false;
    const Guard lock = Lock();
    co_return co_await purchase();
}

Guard RevivalChoices::Lock() {
    _buttons.SetInteractable(false);
    return Guard(Bind([this] { _buttons.SetInteractable(true); }));
}

} // namespace vg
