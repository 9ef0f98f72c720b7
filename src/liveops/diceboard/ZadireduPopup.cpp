/*
 * Presents the dice board's popup and turns taps into the callbacks held by its data. The
 * constructor puts the board view on the "stage" node and the token controller on that view's
 * token node, then wires the buttons. OnShow dresses the popup in the theme and resets what
 * belongs to a single showing. After that the Show methods push counters, milestones and fragments
 * into nodes looked up by name. OnUpdate runs the countdown and repeats the shake on the handles
 * that ShowMilestones kept.
 */
#include "liveops/diceboard/ZadireduPopup.h"

#include "core/text/Loc.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/ScreenSpace.h"
#include "liveops/diceboard/ZadireduPlayerController.h"
#include "liveops/events/EventBoardView.h"
#include "liveops/events/EventMilestoneStrip.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <fmt/format.h>

#include <utility>

namespace vg {
namespace {

constexpr char FragmentClaimClip[] = "FragmentClaim";

// Shared by the section's icon and the claim animation, so that both show the same piece.
std::string_view FragmentIcon(bool primal) { return primal ? "icons/event_primal_fragment" : "icons/event_fragment"; }

} // namespace

// `_token` is made from `_board`, so `_board` has to stay declared before it in the class: members
// are initialised in the order of declaration, not of this list.
ZadireduPopup::ZadireduPopup(Node& node)
    : PopupBase(node),
      _board(Find("stage").Add<EventBoardView>("liveops/board_studio", "boardView")),
      _token(_board.Token().Add<ZadireduPlayerController>()) {
    // Each lambda reads Data() when the tap comes, so buttons wired once here serve whatever data
    // the popup is showing. The callbacks behind them must be set, since calling an empty
    // std::function throws.
    OnTap("rollButton", [this] { Data().onRoll(); });
    OnTap("magicButton", [this] { Data().onMagicRoll(); });
    OnTap("buyButton", [this] { Data().onBuy(); });
    OnTap("questsButton", [this] { Data().onQuests(); });
    OnTap("infoButton", [this] { Data().onInfo(); });
    OnTap("fragmentButton", [this] { Data().onFragments(ScreenRect(Find("fragmentButton")).Center()); });
    Listen(Find<PointerArea>("boardInput").OnClicked, this, &ZadireduPopup::OnBoardClicked);
}

void ZadireduPopup::OnShow(const ZadireduPopupData& data) {
    const ZadireduBoardThemeSo& theme = data.theme;
    Find<Image>("headerImage").SetSprite(theme.popupHeader);
    Find<Image>("boardBehindImage").SetSprite(theme.boardBehindBackground);
    Find<Image>("milestoneRewardIcon").SetSprite(theme.milestoneRewardIcon);
    Find<Label>("titleText").SetText(theme.PopupTitle());
    Find<Image>("rollButton").SetSprite(theme.diceBackground);
    Find<Image>("magicButton").SetSprite(theme.magicDiceBackground);
    Find<Image>("buyButton").SetSprite(theme.buyDiceBackground);
    _countdown.Reset();
    // The first ShowMilestones after this scrolls the strip and lowers the flag again.
    _scrollMilestones = true;
    // An earlier showing may have ended with the blocker up or the claim animation on, so both are
    // put back here.
    SetInputBlocked(false);
    Find("fragmentClaim").SetActive(false);
    OnUpdate();
}

void ZadireduPopup::OnUpdate() {
    if (!IsShowing()) return;
    // The wait is counted in unscaled time, so the shakes keep their pace when game time is slowed
    // or stopped.
    if (_sinceShake += UnscaledDeltaTime(); _sinceShake >= EventMilestoneStrip::ShakeSeconds) ShakeClaimable();
    // The time source is optional; without it the timer's text stays as it was.
    if (!Data().getTimeRemaining) return;
    _countdown.Show(Find<Label>("timerText"), Data().getTimeRemaining());
}

void ZadireduPopup::ShowCounters(int dice, int magicDice, int points) {
    Find<Label>("rollButton/label").SetText(fmt::format("x{}", dice));
    Find<Label>("magicButton/label").SetText(fmt::format("x{}", magicDice));
    Find<Label>("pointsText").SetText(fmt::format("{}", points));
}

void ZadireduPopup::ShowMilestones(const std::vector<ZadireduMilestoneStepModel>& steps, int points) {
    std::vector<EventMilestoneStripStep> strip;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ZadireduMilestoneStepModel& step = steps[i];
        RewardItemData reward = step.reward;
        // Only a claimable step gets this tap handler. It captures the index by value, because
        // `step` and `steps` belong to the caller and may be gone by the time of the tap.
        if (step.state == EventMilestoneState::Claimable)
            reward.onClick = Bind([this, index = static_cast<int>(i)](Vec2) { Data().onMilestone(index); });
        strip.push_back({std::move(reward), step.pointsRequired, step.state});
    }
    // The strip opens on the step that waits to be claimed; later refreshes leave it where the player put it.
    _claimable = EventMilestoneStrip(GetNode()).Show(strip, points, std::exchange(_scrollMilestones, false));
    // Shaking here also restarts the wait, so OnUpdate's next shake comes a full ShakeSeconds
    // after the refresh.
    ShakeClaimable();
}

void ZadireduPopup::ShakeClaimable() {
    _sinceShake = 0;
    EventMilestoneStrip::Shake(_claimable);
}

// A claimed chest hides the whole section, though its parts are still filled in. The count is
// capped at the total, so 12 collected of 10 reads ": 10/10".
void ZadireduPopup::ShowFragments(int collected, int total, bool claimable, bool claimed, bool primal) {
    Find("fragmentSection").SetActive(!claimed);
    Find<Image>("fragmentIcon").SetSprite(FragmentIcon(primal));
    Find<Label>("fragmentLabel")
        .SetText(Loc::Get(primal ? "Zadiredu/PrimalRuneChestFragment" : "Zadiredu/STierChestFragment"));
    // The count follows the chest's name on its line; a board without fragments shows the name alone.
    Find<Label>("fragmentText")
        .SetText(total > 0 ? fmt::format(": {}/{}", std::min(collected, total), total) : std::string());
    // A chest ready to claim glows behind its icon and wears the dot.
    Find("fragmentDot").SetActive(claimable);
    Find("fragmentGlow").SetActive(claimable);
}

Task<> ZadireduPopup::PlayFragmentClaimAnim(bool primal) {
    Node& claim = Find("fragmentClaim");
    Find<Image>("claimFragment").SetSprite(FragmentIcon(primal));
    claim.SetActive(true);
    // The node may be destroyed while the clip plays, so it is held by a handle and checked before
    // it is switched off.
    const Handle<Node> shown(claim);
    co_await claim.Get<Animator>().PlayToEnd(FragmentClaimClip);
    if (shown) shown->SetActive(false);
}

void ZadireduPopup::SetQuestNotification(bool visible) { Find("questsDot").SetActive(visible); }

void ZadireduPopup::SetInputBlocked(bool blocked) { Find("inputBlocker").SetActive(blocked); }

void ZadireduPopup::OnBoardClicked(const PointerEvent& event) {
    // A tap that hits no laid out cell is dropped.
    if (const std::optional<CellPosition> cell = _board.CellAtScreen(event.position))
        Data().onCell(*cell, event.position);
}

} // namespace vg
