/*
 * Draws the pass as a scrolling list of steps with three reward tracks each, over bands that show
 * how far the player has come. OnShow and RefreshData both go through Draw, which sets the
 * buttons, then the rows, then the bands, whose sizes are measured from the list. Rows are bound
 * from the stored data, not from Draw's argument, so that data has to be current before drawing.
 */
#include "liveops/bounty/VeilgateBountyPopup.h"

#include "core/enums/ButtonColorPreset.h"
#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RecyclingList.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

// Indexed by the tier's numeric value, in step with the rewards, claimed and owned arrays.
constexpr std::array<std::string_view, 3> TrackNodes{"freeTrack", "tier1Track", "tier2Track"};

} // namespace

VeilgateBountyPopup::VeilgateBountyPopup(Node& node) : PopupBase(node) {
    OnTap("claimAllButton", [this] { Data().onClaimAll(); });
    OnTap("buyTier1Button", [this] { Data().onBuy(VeilgateBountyTier::Tier1); });
    OnTap("buyTier2Button", [this] { Data().onBuy(VeilgateBountyTier::Tier2); });
}

// Unlike OnShow, this leaves out the scroll to the current level, so a claim elsewhere in the list
// does not send the player back there.
void VeilgateBountyPopup::RefreshData(VeilgateBountyPopupData data) {
    if (!IsShowing()) return;
    Data() = std::move(data);
    Draw(Data());
}

void VeilgateBountyPopup::OnShow(const VeilgateBountyPopupData& data) {
    Draw(data);
    ScrollToCurrentLevel(data);
}

void VeilgateBountyPopup::Draw(const VeilgateBountyPopupData& data) {
    SetButtonSkin(Find("claimAllButton"), data.hasClaimableItems ? ButtonColorPreset::Yellow : ButtonColorPreset::Gray);
    Node& buy1 = Find("buyTier1Button");
    buy1.SetActive(!data.hasTier1Pass);
    buy1.Find<Label>("priceText").SetText(data.tier1Price);
    Node& buy2 = Find("buyTier2Button");
    buy2.SetActive(!data.hasTier2Pass);
    buy2.Find<Label>("priceText").SetText(data.tier2Price);

    // Only the steps in sight have rows, which are bound again as the list scrolls.
    const std::vector<VeilgateBountyStepDisplayData>& steps = data.steps;
    Find<RecyclingList>("stepList").SetRows(static_cast<int>(steps.size()), [this](Node& row, int index) {
        row.SetName(fmt::format("step{}", index + 1));
        // Read afresh at each binding, because a row may be bound long after the Draw that set
        // this callback.
        const std::vector<VeilgateBountyStepDisplayData>& shown = Data().steps;
        DrawStep(row, shown[static_cast<std::size_t>(index)], index + 1 == static_cast<int>(shown.size()));
    });
    // The bands take a count and not positions, which fits only if the unlocked steps come first,
    // that is, if required levels never fall along the list.
    SizeBands(static_cast<int>(steps.size()),
              static_cast<int>(std::ranges::count_if(steps, &VeilgateBountyStepDisplayData::isUnlocked)));
}

void VeilgateBountyPopup::SizeBands(int steps, int reached) {
    const auto& list = Find<RecyclingList>("stepList");
    // The steps' pitch, in whole units, and the margin above the first.
    const float rowHeight = std::floor(list.DefaultRowSize());
    // A second row is needed to measure the pitch, gap included; a single step falls back on the
    // row's height.
    const float stride = steps >= 2 ? std::floor(list.RowStart(1) - list.RowStart(0)) : rowHeight;
    const float half = std::floor(rowHeight / 2);
    const float top = list.RowStart(0);
    // Each band lies against its anchored edge of the content, `inset` from it.
    const auto band = [this](std::string_view name, float height, float inset) {
        Node& node = Find(name);
        node.SetSizeDelta({node.SizeDelta().x, height});
        // An anchor above the bottom edge turns the inset into a downward shift: 50 becomes -50,
        // while at anchor 0 it stays 50.
        node.SetPosition({node.Position().x, node.AnchorMin().y > 0 ? -inset : inset});
    };
    // The line runs from the middle of the first row to the middle of the last, so five steps span
    // four strides.
    const float track = stride * static_cast<float>(std::max(steps - 1, 0));
    band("headerOverlay", 0, 0);
    band("footerOverlay", 0, 0);
    band("fullProgressOverlay", track, half + top);
    // With five steps, three reached, stride 100, row height 80 and top 10, the full line is 400
    // and this part 200, both inset by 50. With none reached it is 0 and not a negative stride.
    band("progressOverlay", std::min(reached >= 1 ? stride * static_cast<float>(reached - 1) : 0, track), half + top);
    Find("unlockedOverlay").SetActive(reached < steps);
    if (reached < steps) band("unlockedOverlay", top + stride * static_cast<float>(reached), 0);
    // In the same example the unlocked band is 310 and this one 210, which add up to the 520 of
    // the band below. Once all steps are reached it shrinks to 0 and the unlocked one is hidden.
    band("lockedOverlay", reached < steps ? top + stride * static_cast<float>(steps - reached) : 0, 0);
    band("colorfulOverlay", static_cast<float>(steps) * stride + 2 * top, 0);
}

// A track shows the first of its rewards; claiming takes them all.
void VeilgateBountyPopup::DrawStep(Node& row, const VeilgateBountyStepDisplayData& step, bool isLast) {
    row.Find<Label>("levelText").SetText(fmt::format("{}", step.levelRequired));
    row.Find("separator").SetActive(!isLast);
    const std::array<bool, 3> owned{true, step.hasTier1Pass, step.hasTier2Pass};
    for (std::size_t track = 0; track < TrackNodes.size(); ++track) {
        Node& cell = row.Find(TrackNodes[track]);
        if (step.rewards[track].empty()) {
            // A recycled row may still hold the tiles of another step.
            cell.DestroyChildren();
            continue;
        }
        RewardItemData shown = step.rewards[track].front();
        const bool open = step.isUnlocked && owned[track];
        using enum RewardItemView::State;
        // Locked comes before claimed. On an unlocked step without the first pass, an unclaimed
        // free reward is claimable while the tier 1 reward is locked.
        const RewardItemView::State state = !open ? Locked : step.claimed[track] ? Claimed : Claimable;
        // A locked tile keeps the click that the display data gave it; a claimed one loses it.
        if (state == Claimed) shown.onClick = nullptr;
        // Tier and index are captured by value, because the step passed in belongs to data that a
        // refresh replaces. The callback itself is looked up at the click.
        if (state == Claimable)
            shown.onClick = [this, tier = static_cast<VeilgateBountyTier>(track), index = step.index](Vec2) {
                Data().onClaim(tier, index);
            };
        ShowRewardTiles(cell, std::span(&shown, 1), state);
    }
}

// To the last step reached, in the middle of the view; to the end once every step is reached.
void VeilgateBountyPopup::ScrollToCurrentLevel(const VeilgateBountyPopupData& data) {
    auto& list = Find<RecyclingList>("stepList");
    std::size_t reached = 0;
    while (reached < data.steps.size() && data.steps[reached].isUnlocked) ++reached;
    if (data.steps.empty()) return;
    if (reached == data.steps.size()) return list.SetNormalizedPosition(0);
    // The count is one past the last reached step: three reached scrolls to index 2, and none
    // reached to the first step.
    list.ScrollToItem(reached > 0 ? static_cast<int>(reached) - 1 : 0, 0.5f, 0.5f);
}

} // namespace vg
