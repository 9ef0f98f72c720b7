/*
 * Draws a middle milestone with its rewards, and a neighbour on either side that may be missing.
 * Refresh replaces the stored data and runs OnShow again on the open popup, so OnShow has to
 * switch each part both on and off and can't count on a fresh layout. The claim button reads the
 * milestone's id at the moment of the tap, so it follows a refresh.
 */
#include "meta/screens/rewards/ChapterRewardsPopup.h"

#include "core/text/Loc.h"
#include "engine/scene/PrefabElement.h"
#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardItemView.h"

namespace vg {
namespace {

/// Each is filled with the chapter's number.
struct Wording {
    std::string_view goal;
    std::string_view description;
    std::string_view requirement;
};

// Gives localization keys, not finished text. A wave threshold has its own wording; any other type
// reads as clearing the chapter.
Wording WordingOf(const MilestoneModel& milestone) {
    if (milestone.type == MilestoneType::WaveThreshold)
        return {"ChapterRewards/Wave10", "ChapterMilestoneRewards/ClearWave10",
                "ChapterMilestoneRewards/ClearWave10ToClaim"};
    return {"ChapterRewards/Clear", "ChapterMilestoneRewards/ClearChapter",
            "ChapterMilestoneRewards/ClearChapterToClaim"};
}

void ShowCard(Node& card, const std::optional<MilestoneModel>& milestone) {
    card.SetActive(milestone.has_value());
    if (!milestone) return;
    // The index counts from 0 and the title from 1: index 4 shows as chapter 5. A missing
    // milestone returns before this, leaving the hidden card's old texts alone.
    card.Find<Label>("chapterIndexText").SetText(Loc::Format("Chapter/Title", milestone->chapterIndex + 1));
    card.Find<Label>("milestoneText").SetText(Loc::Get(WordingOf(*milestone).goal));
    card.Find("available").SetActive(milestone->state == MilestoneState::Available);
    card.Find("cleared").SetActive(milestone->state == MilestoneState::Cleared);
    card.Find("claimed").SetActive(milestone->state == MilestoneState::Claimed);
}

} // namespace

ChapterRewardsPopup::ChapterRewardsPopup(Node& node, Deps deps) : PopupBase(node), _deps(deps) {
    OnTap("claimButton", [this] { Data().onClaim(Data().milestones.center.milestoneId); });
}

void ChapterRewardsPopup::Refresh(MilestoneWindow milestones) {
    Data().milestones = std::move(milestones);
    OnShow(Data());
}

void ChapterRewardsPopup::OnShow(const ChapterRewardsPopupData& data) {
    const auto& [left, center, right] = data.milestones;
    ShowCard(Find("leftSlot"), left);
    ShowCard(Find("centerSlot"), center);
    ShowCard(Find("rightSlot"), right);
    Find("leftTrack").SetActive(left.has_value());
    Find("rightTrack").SetActive(right.has_value());
    // The right slot's x in the prefab serves as the distance between cards. With one neighbour
    // missing, the strip moves half of it towards the empty side: for an x of 300, only a left
    // neighbour gives +150 and only a right one -150. With both or neither it stays at 0.
    const float neighbour = Find("rightSlot").Source()->Float("x");
    Find("strip").SetPosition(
        {(static_cast<float>(left.has_value()) - static_cast<float>(right.has_value())) * neighbour / 2, 0});

    ShowRewardTiles(Find("rewards"), _deps.display.ToRewardItemDataList(center.rewards));

    const Wording wording = WordingOf(center);
    const int chapter = center.chapterIndex + 1;
    Find<Label>("descriptionText").SetText(Loc::Format(wording.description, chapter));
    Find<Label>("claimRequirementText").SetText(Loc::Format(wording.requirement, chapter));
    // The text and the button take turns: the button shows for a cleared milestone, the text in
    // every other state.
    Find("claimRequirementText").SetActive(center.state != MilestoneState::Cleared);
    Find("claimButton").SetActive(center.state == MilestoneState::Cleared);
}

} // namespace vg
