#include "quests/screens/SeasonPassPopup.h"

#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

constexpr std::array<std::string_view, 3> SlotNames = {"freeSlot", "epicSlot", "legendarySlot"};

struct SlotLook {
    const std::vector<RewardItemData>& rewards;
    bool isUnlocked;
    bool isClaimed;
};

SlotLook LookOf(const SeasonPassStepDisplayData& step, SeasonPassTier tier) {
    switch (tier) {
    case SeasonPassTier::Epic: return {step.EpicRewards, step.IsUnlocked && step.HasEpicPass, step.EpicRewardClaimed};
    case SeasonPassTier::Legendary:
        return {step.LegendaryRewards, step.IsUnlocked && step.HasLegendaryPass, step.LegendaryRewardClaimed};
    case SeasonPassTier::Free: break;
    }
    return {step.FreeRewards, step.IsUnlocked, step.FreeRewardClaimed};
}

float Share(int part, int whole, float whenEmpty) {
    return whole < 1 ? whenEmpty : std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f);
}

} // namespace

SeasonPassPopup::SeasonPassPopup(Node& node)
    : PopupBase(node), _list(Find<RecyclingList>("steps")), _timerText(Find<Label>("timerText")) {
    OnTap("claimAllButton", [this] { OnClaimAll.Emit(); });
    OnTap("claimOverflowButton", [this] { OnClaimOverflow.Emit(); });
    OnTap("buyEpicButton", [this] { OnBuyPass.Emit(SeasonPassTier::Epic); });
    OnTap("buyLegendaryButton", [this] { OnBuyPass.Emit(SeasonPassTier::Legendary); });
    OnTap("unlockNowButton", [this] { OnUnlockNow.Emit(); });
}

void SeasonPassPopup::RefreshData(SeasonPassPopupData data) {
    if (!IsShowing()) return;
    Data() = std::move(data);
    Draw(false);
}

void SeasonPassPopup::OnShow(const SeasonPassPopupData&) {
    _lastShownSeconds = std::numeric_limits<int>::min();
    Draw(true);
}

void SeasonPassPopup::Draw(bool scrollToLevel) {
    const SeasonPassPopupData& data = Data();
    Find<Label>("titleText").SetText(data.DisplayName);
    Find<Label>("currentLevelText").SetText(fmt::format("{}", data.CurrentLevel));
    const int span = data.StepEndXp - data.StepStartXp;
    const int inStep = data.CurrentXpInStep - data.StepStartXp;
    Find<FillBar>("xpProgressBar").SetValue(Share(inStep, span, 1));
    Find<Label>("xpProgressBar/label").SetText(fmt::format("{}/{}", inStep, span));
    Find("claimAllButton").Find("inactive").SetActive(!data.HasClaimableItems);

    Find("buyEpicButton").SetActive(data.CanBuyPasses && !data.HasEpicPass);
    Find("buyLegendaryButton").SetActive(data.CanBuyPasses && !data.HasLegendaryPass);
    Find<Label>("buyEpicButton/priceText").SetText(data.EpicPassPrice.empty() ? "---" : data.EpicPassPrice);
    Find<Label>("buyLegendaryButton/priceText")
        .SetText(data.LegendaryPassPrice.empty() ? "---" : data.LegendaryPassPrice);
    Find("unlockNowButton").SetActive(data.CanBuyPasses && data.XpToNextMilestone >= 1);
    Find<Label>("unlockNowButton/priceText").SetText(fmt::format("{}", data.UnlockNowCost));

    Find("overflow").SetActive(!data.OverflowRewards.empty());
    Find<FillBar>("overflowBar").SetValue(Share(data.OverflowCurrentXp, data.OverflowRequiredXp, 0));
    Find<Label>("overflowBar/label").SetText(fmt::format("{}/{}", data.OverflowCurrentXp, data.OverflowRequiredXp));
    Find("claimOverflowButton").SetActive(data.CanClaimOverflow);
    ShowRewardTiles(Find("overflowRewards"), data.OverflowRewards,
                    data.CanClaimOverflow ? RewardItemView::State::Claimable : RewardItemView::State::Plain);

    _list.SetRows(static_cast<int>(data.Steps.size()), [this](Node& cell, int index) { BindCell(cell, index); });
    if (scrollToLevel && !data.Steps.empty())
        _list.ScrollToItem(std::clamp(data.CurrentLevel - 1, 0, static_cast<int>(data.Steps.size()) - 1), 0.5f, 0.5f);
}

void SeasonPassPopup::OnUpdate() {
    if (!IsShowing()) return;
    const TimeSpan left = Data().GetTimeRemaining ? Data().GetTimeRemaining() : TimeSpan();
    const auto seconds = static_cast<std::int64_t>(left.TotalSeconds());
    if (seconds == _lastShownSeconds) return;
    _lastShownSeconds = seconds;
    _timerText.SetText(seconds <= 0 ? Loc::Get("SeasonPass/SeasonFinished")
                                    : FormatCooldown(left, Loc::Get("SeasonPass/SeasonEndsIn")));
}

void SeasonPassPopup::BindCell(Node& cell, int index) {
    const SeasonPassStepDisplayData& step = Data().Steps[static_cast<std::size_t>(index)];
    cell.Find<Label>("stepNumberText").SetText(fmt::format("{}", step.Index + 1));
    cell.Find("reached").SetActive(step.IsUnlocked);
    cell.Find("passedLine").SetActive(step.IsPassed);
    for (std::size_t track = 0; track < SlotNames.size(); ++track) {
        const auto tier = static_cast<SeasonPassTier>(track);
        const SlotLook look = LookOf(step, tier);
        Node& slot = cell.Find(SlotNames[track]);
        slot.SetActive(!look.rewards.empty());
        if (look.rewards.empty()) continue;
        // A slot shows the first reward of its list, and takes the taps itself.
        RewardItemData first = look.rewards.front();
        first.onClick = nullptr;
        const auto state = look.isClaimed && look.isUnlocked ? RewardItemView::State::Claimed
                           : look.isUnlocked                 ? RewardItemView::State::Claimable
                                                             : RewardItemView::State::Locked;
        ShowRewardTiles(slot.Find("tile"), std::span(&first, 1), state);
    }
    if (_stepOfCell.insert_or_assign(&cell, index).second)
        for (std::size_t track = 0; track < SlotNames.size(); ++track)
            Listen(cell.Find(SlotNames[track]).Get<Button>().OnClick,
                   [this, &cell, track] { HandleSlotTap(cell, static_cast<SeasonPassTier>(track)); });
}

void SeasonPassPopup::HandleSlotTap(const Node& cell, SeasonPassTier tier) {
    const int index = _stepOfCell.at(&cell);
    const SlotLook look = LookOf(Data().Steps[static_cast<std::size_t>(index)], tier);
    if (look.isClaimed) return;
    if (look.isUnlocked) return OnClaimReward.Emit(index, tier);
    // A locked reward explains itself.
    if (const auto& explain = look.rewards.front().onClick) {
        const Rect place = ScreenRect(cell.Find(SlotNames[static_cast<std::size_t>(tier)]));
        explain({place.Center().x, place.max.y});
    }
    OnLockedRewardClick.Emit(index, tier);
}

} // namespace vg
