/*
 * Dresses the trail's board popup from its theme, shows the counts and milestones handed to it,
 * and turns taps into calls on the callbacks in the popup's data. The constructor wires the
 * buttons once, while OnShow sets up the look for each showing. Counts and milestones arrive
 * separately, through UpdateCounts and ShowMilestones. OnUpdate drives the move controls and the
 * shake timer on unscaled time, and the timer works on the claimable nodes that the last
 * ShowMilestones left behind.
 */
#include "liveops/trail/TreasureHuntPopup.h"

#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/text/NumberFormatter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/events/EventBoardView.h"
#include "liveops/events/EventMilestoneStrip.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <fmt/format.h>

#include <utility>

namespace vg {

// Members are built in the order the header declares them, so _board must stay declared before
// _controls, which takes it.
TreasureHuntPopup::TreasureHuntPopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _board(Find("stage").Add<EventBoardView>("liveops/trail_studio", "boardView")),
      _controls(*this, _board),
      _milestones(node) {
    // Data() is read at the tap, not here, so a button calls what the current data holds. The
    // callbacks are called unchecked and default to empty, so whoever shows the popup must set
    // them.
    OnTap("exchangeButton", [this] { Data().onExchange(); });
    OnTap("buyShearButton", [this] { Data().onBuyShears(); });
    OnTap("questsButton", [this] { Data().onTasks(); });
    // The shears themselves lead to the tasks that earn more.
    OnTap("getShearButton", [this] { Data().onTasks(); });
    OnTap("infoButton", [this] { Data().onInfo(); });
}

void TreasureHuntPopup::OnShow(const TreasureHuntPopupData& data) {
    const TreasureHuntBoardTheme& theme = _deps.themes.Get(data.ThemeKey);
    Find<Label>("titleText").SetText(theme.PopupTitle());
    Find<Image>("headerImage").SetSprite(theme.popupHeader);
    Find<Image>("headerBackgroundImage").SetSprite(theme.headerBackground);
    Find<Image>("shearIcon").SetSprite(theme.forestCurrencyIcon);
    Find<Image>("milestoneIcon").SetSprite(theme.forestCurrencyIcon);
    Find<Image>("buyShearButton/icon").SetSprite(theme.forestCurrencyIcon);
    Find<Image>("shearIconBackground").SetSprite(theme.forestCurrencyIconBackground);
    Find<Image>("bottomBarBackground").SetSprite(theme.bottomBarBackground);
    Find<Image>("bottomBarBackgroundHeader").SetSprite(theme.bottomBarBackgroundHeader);
    Find<Image>("boardBehindBackground").SetSprite(theme.boardBehindBackground);
    Find<Image>("pointsIcon").SetSprite(theme.basketIcon);
    Find<Label>("buyShearButton/label").SetText(theme.BuyButtonLabel());
    Find<Image>("caveTransition/image").SetSprite(theme.caveHeader);
    Find<Label>("caveTransition/label").SetText(theme.CaveTransitionText());
    Find<Image>("magicButton/icon").SetSprite(data.magicShearIcon);
    // PlayCaveTransition leaves its node active when it ends, so each showing starts by hiding it.
    Find("caveTransition").SetActive(false);
    // Asks for one scroll: the next ShowMilestones reads this flag and clears it in the same step.
    _scrollMilestones = true;
    _controls.Show(data.controls);
}

void TreasureHuntPopup::OnUpdate() {
    _controls.Update(UnscaledDeltaTime());
    // The frame's time is added before the test, and the shake sets the timer back to 0 rather
    // than subtracting the interval. A frame longer than several intervals therefore gives one
    // shake, not a burst.
    if (_sinceShake += UnscaledDeltaTime(); _sinceShake >= EventMilestoneStrip::ShakeSeconds) ShakeClaimable();
}

// The milestones that wait to be claimed shake now and then, to be noticed.
void TreasureHuntPopup::ShakeClaimable() {
    _sinceShake = 0;
    EventMilestoneStrip::Shake(_claimable);
}

void TreasureHuntPopup::UpdateCounts(int points, int shears, int magicShears) {
    Find<Label>("pointsText").SetText(fmt::format("x{}", NumberFormatter::ToCompact(points)));
    Find<Label>("shearText").SetText(NumberFormatter::ToCompact(shears));
    _controls.ShowMagicCount(magicShears);
}

void TreasureHuntPopup::ShowMilestones(const std::vector<TreasureHuntMilestoneStepModel>& steps, int shearsSpent) {
    Find<Label>("spentText").SetText(fmt::format("{}", shearsSpent));
    std::vector<EventMilestoneStripStep> strip;
    for (const TreasureHuntMilestoneStepModel& step : steps) {
        RewardItemData reward = step.RewardDisplay;
        // A tap handler is set just for claimable steps. The index is captured by value because
        // the loop's step is gone by the time of the tap.
        if (step.State == EventMilestoneState::Claimable)
            reward.onClick = Bind([this, index = step.StepIndex](Vec2) { Data().onMilestone(index); });
        strip.push_back({std::move(reward), step.PointsRequired, step.State});
    }
    // The strip opens on the step that waits to be claimed; later refreshes leave it where the player put it.
    _claimable = _milestones.Show(strip, shearsSpent, std::exchange(_scrollMilestones, false));
    // Shakes the new nodes at once and restarts the timer, so the next shake comes a full interval
    // after this refresh.
    ShakeClaimable();
}

void TreasureHuntPopup::SetTaskNotification(bool visible) { Find("questsDot").SetActive(visible); }

// The node starts small and grows to full size, overshooting a little, and then holds for half a
// second. It is still showing when the task finishes, so the caller has to follow with
// HideCaveTransition.
Task<> TreasureHuntPopup::PlayCaveTransition() {
    Node& transition = Find("caveTransition");
    transition.SetActive(true);
    transition.SetScale(0.2f);
    co_await Tweens::Scale(transition, 1.f, 0.6f).Eased(Ease::OutBack);
    co_await GetScheduler().Delay(0.5f);
}

void TreasureHuntPopup::SetDormant(bool dormant) {
    Find("content").SetActive(!dormant);
    if (dormant) _controls.Deactivated();
}

void TreasureHuntPopup::HideCaveTransition() { Find("caveTransition").SetActive(false); }

} // namespace vg
