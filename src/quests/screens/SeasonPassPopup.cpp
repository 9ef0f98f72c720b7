/*
 * Draws the season pass from one SeasonPassPopupData value and turns taps into signals. OnShow and
 * RefreshData both end in Draw, which reads the stored data and hands the rows to the list;
 * OnUpdate keeps the timer text apart from that. The overflow chest's tooltip is the one tap
 * handled here, by a command on the router, while the others are passed on to whoever listens.
 */
#include "quests/screens/SeasonPassPopup.h"

#include "base/signals/Router.h"
#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/model/rewards/TooltipMessages.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

// Fill of a bar from 0 to 1. A whole below 1 gives whenEmpty instead of dividing by zero, and a
// part outside the range is clamped: 50 of 200 gives 0.25, 250 of 200 gives 1.
float Share(int part, int whole, float whenEmpty) {
    return whole < 1 ? whenEmpty : std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f);
}

} // namespace

SeasonPassPopup::SeasonPassPopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _list(Find("steps").Add<SeasonPassAdapter>()),
      _timerText(Find<Label>("timerText")) {
    // The list reports every track through one signal; the tier picks which of the three claim
    // signals carries the step index on.
    Listen(_list.OnClaim, [this](int step, SeasonPassTier tier) {
        switch (tier) {
        case SeasonPassTier::Free: return OnClaimFreeReward.Emit(step);
        case SeasonPassTier::Epic: return OnClaimEpicReward.Emit(step);
        case SeasonPassTier::Legendary: return OnClaimLegendaryReward.Emit(step);
        }
    });
    Listen(_list.OnLockedClick, [this](int step, SeasonPassTier tier) { OnLockedRewardClick.Emit(step, tier); });
    Listen(_list.OnBoundaryVisibilityChanged, [this](bool) { ShowUnlockNow(); });
    OnTap("claimAllButton", [this] { OnClaimAll.Emit(); });
    OnTap("claimOverflowButton", [this] { OnClaimOverflow.Emit(); });
    OnTap("overflowChestButton", [this] { ShowOverflowRewards(); });
    OnTap("buyEpicButton", [this] { OnBuyEpic.Emit(); });
    OnTap("buyLegendaryButton", [this] { OnBuyLegendary.Emit(); });
    OnTap("unlockNowButton", [this] { OnUnlockNow.Emit(); });
}

void SeasonPassPopup::RefreshData(SeasonPassPopupData data) {
    // Data that arrives while the popup is hidden is dropped, not kept for the next showing.
    if (!IsShowing()) return;
    Data() = std::move(data);
    Draw(false);
}

void SeasonPassPopup::OnShow(const SeasonPassPopupData&) {
    // No real countdown gives this value, so the first update after a showing writes the timer
    // text even if the seconds equal those of the last showing.
    _lastShownSeconds = std::numeric_limits<int>::min();
    Draw(true);
}

void SeasonPassPopup::Draw(bool scrollToLevel) {
    const SeasonPassPopupData& data = Data();
    Find<Label>("titleText").SetText(data.DisplayName);
    Find<Label>("currentLevelText").SetText(fmt::format("{}", data.CurrentLevel));
    // Both numbers are counted from the step's start: with start 100, end 300 and CurrentXpInStep
    // 150 the label reads "50/200" and the bar stands at 0.25. A step without length shows a full
    // bar.
    const int span = data.StepEndXp - data.StepStartXp;
    const int inStep = data.CurrentXpInStep - data.StepStartXp;
    Find<FillBar>("xpProgressBar").SetValue(Share(inStep, span, 1));
    Find<Label>("xpProgressBar/label").SetText(fmt::format("{}/{}", inStep, span));
    Find("claimAllButton").Find("inactive").SetActive(!data.HasClaimableItems);

    Find("buyEpicButton").SetActive(!data.HasEpicPass);
    Find("buyLegendaryButton").SetActive(!data.HasLegendaryPass);
    // An empty price string shows as dashes, so the button never stands without text.
    Find<Label>("buyEpicButton/priceText").SetText(data.EpicPassPrice.empty() ? "---" : data.EpicPassPrice);
    Find<Label>("buyLegendaryButton/priceText")
        .SetText(data.LegendaryPassPrice.empty() ? "---" : data.LegendaryPassPrice);

    // Without a required amount this bar stays empty, unlike the level bar, which is then full.
    // The label prints the raw numbers, so it can read "120/100" while the bar stops at full.
    Find<FillBar>("overflowBar").SetValue(Share(data.OverflowCurrentXp, data.OverflowRequiredXp, 0));
    Find<Label>("overflowBar/label").SetText(fmt::format("{}/{}", data.OverflowCurrentXp, data.OverflowRequiredXp));
    Find("overflowChestButton/claimableOverflowOverlay").SetActive(data.CanClaimOverflow);

    _list.SetData(data.Steps, data.CurrentLevel, scrollToLevel);
    // Comes after SetData because the button follows the boundary as the list reports it for the
    // new rows.
    ShowUnlockNow();
}

void SeasonPassPopup::ShowUnlockNow() { Find("unlockNowButton").SetActive(_list.IsBoundaryVisible()); }

void SeasonPassPopup::ShowOverflowRewards() {
    const std::vector<RewardItemData>& rewards = Data().OverflowRewards;
    if (rewards.empty()) return;
    const Rect chest = ScreenRect(Find("overflowChestButton"));
    _deps.router.Publish(ShowRewardTooltipCommand{rewards, chest.Center()});
}

void SeasonPassPopup::OnUpdate() {
    if (!IsShowing()) return;
    const TimeSpan left = Data().GetTimeRemaining ? Data().GetTimeRemaining() : TimeSpan();
    // The cast cuts fractions, so 59.9 and 59.2 seconds both count as 59 and the text is set once
    // for them. Anything under one second becomes 0 and already reads as finished.
    const auto seconds = static_cast<std::int64_t>(left.TotalSeconds());
    if (seconds == _lastShownSeconds) return;
    _lastShownSeconds = seconds;
    _timerText.SetText(seconds <= 0 ? Loc::Get("SeasonPass/SeasonFinished")
                                    : FormatCooldown(left, Loc::Get("SeasonPass/SeasonEndsIn")));
}

} // namespace vg
