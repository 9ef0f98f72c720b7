/*
 * Shows what the patrol has gathered and keeps it current while the popup is open. Each showing
 * takes a fresh accrual from the patrol service, draws the rates and the amounts from it, then
 * publishes the command that starts the entrance in the preview. Updates replace the accrual and
 * redraw, so the claim button hands over the same numbers that were last drawn. The claim and the
 * quick earning themselves are left to the callbacks in the popup's data.
 */
#include "liveops/patrol/PatrolPopup.h"

#include "base/signals/Router.h"
#include "core/messages/MenuMessages.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/patrol/PatrolPreviewView.h"
#include "liveops/patrol/PatrolQuickEarningService.h"
#include "liveops/patrol/PatrolRewardView.h"
#include "meta/tutorial/IFTUEService.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {

PatrolPopup::PatrolPopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _preview(node.Add<PatrolPreviewView>()),
      _xpReward(Find("xpReward").Add<PatrolRewardView>()),
      _coinReward(Find("coinReward").Add<PatrolRewardView>()),
      _chestReward(Find("chestReward").Add<PatrolRewardView>()) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    // Passes the accrual on screen instead of a new one, so the player is paid what they saw. The
    // button answers even while it is gray.
    OnTap("claimButton", [this] { Data().onClaim(_accrual); });
    OnTap("quickEarnButton", [this] { Data().onQuickEarn(); });
}

void PatrolPopup::OnClosePressed() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Tap::Quiet("veilgate_watch_close"));
    Hide();
}

void PatrolPopup::OnActivated() {
    Node& prompt = Find("tapToCloseText");
    // Stopping the old pulse and restoring full alpha makes each activation start from the same
    // look, not from wherever the last fade stood.
    _closePromptPulse.Stop();
    prompt.SetAlpha(1);
    _closePromptPulse = Tweens::Fade(prompt, 0.4f, 0.8f).Forever(LoopMode::Yoyo).Unscaled();
}

void PatrolPopup::OnShow(const PatrolPopupData&) {
    // Read once per showing: an introduction seen while the popup is open brings the button out at
    // the next showing.
    _quickEarnAvailable = _deps.ftue.HasSeenQuickEarnIntro();
    Find("quickEarnButton").SetActive(_quickEarnAvailable);
    _accrual = _deps.patrol.CalculateAccumulatedRewards();
    DrawRates();
    DrawAccrual();
    _deps.router.Publish(PlayPatrolAnimationCommand{});
}

void PatrolPopup::OnUpdate() {
    if (!IsShowing()) return;
    // Copied before the accrual is overwritten, since the comparison below needs the rates that
    // the labels now show.
    const PatrolRewardResult drawn = _accrual;
    _accrual = _deps.patrol.CalculateAccumulatedRewards();
    // A booster bought or a claim made while the popup is open changes the rates behind it.
    if (_accrual.hourlyXp != drawn.hourlyXp || _accrual.hourlyCoins != drawn.hourlyCoins ||
        _accrual.originalHourlyXp != drawn.originalHourlyXp ||
        _accrual.originalHourlyCoins != drawn.originalHourlyCoins)
        DrawRates();
    DrawAccrual();
}

// With the booster, each rate shows as its base and the bonus on top.
void PatrolPopup::DrawRates() {
    const PatrolRewardResult& rates = _accrual;
    const int xpBonus = rates.hourlyXp - rates.originalHourlyXp;
    const int coinBonus = rates.hourlyCoins - rates.originalHourlyCoins;
    const auto rate = [&](int base, int bonus, int boosted) {
        using NumberFormatter::ToCompact;
        // One bonus above zero puts both labels in the two-part form. A base of 100 boosted to 150
        // is given as 100 and 50.
        return xpBonus > 0 || coinBonus > 0 ? Loc::Format("Patrol/Hr_2", ToCompact(base), ToCompact(bonus))
                                            : Loc::Format("Patrol/Hr", ToCompact(boosted));
    };
    Find<Label>("hourlyXpText").SetText(rate(rates.originalHourlyXp, xpBonus, rates.hourlyXp));
    Find<Label>("hourlyCoinsText").SetText(rate(rates.originalHourlyCoins, coinBonus, rates.hourlyCoins));
}

void PatrolPopup::DrawAccrual() {
    const PatrolRewardResult& accrual = _accrual;
    _xpReward.UpdateXp(accrual.xp);
    _coinReward.UpdateCoin(accrual.coins);
    _chestReward.UpdateChest(accrual.chests, accrual.chestType);

    Find<Label>("accruedTimeText")
        .SetText(
            NumberFormatter::FormatTimeWithSeconds(static_cast<double>(std::max(0, accrual.totalAccumulatedSeconds))));
    const bool claimable = accrual.totalAccumulatedSeconds >= PatrolService::IntervalSeconds;
    Node& claim = Find("claimButton");
    SetButtonSkin(claim, claimable ? ButtonColorPreset::Yellow : ButtonColorPreset::Gray);
    if (claimable) {
        claim.Find<Label>("label").SetText(Loc::Get("Common/Claim"));
    } else {
        // Time to the next whole interval, with a negative total counted as zero. For an interval
        // of 600 seconds, 130 gathered seconds leave 470, shown as 07:50.
        const int wait = PatrolService::IntervalSeconds -
                         std::max(0, accrual.totalAccumulatedSeconds) % PatrolService::IntervalSeconds;
        claim.Find<Label>("label").SetText(fmt::format("{:02}:{:02}", wait / 60, wait % 60));
    }

    if (!_quickEarnAvailable) return;
    Node& quick = Find("quickEarnButton");
    SetButtonSkin(quick, _deps.quickEarning.HasAnyClaimLeft() ? ButtonColorPreset::Blue : ButtonColorPreset::Gray);
    Node& dot = quick.Find("redDot");
    const bool lit = _deps.quickEarning.ShouldShowNotification();
    if (dot.IsActiveSelf() != lit) dot.SetActive(lit);
}

} // namespace vg
