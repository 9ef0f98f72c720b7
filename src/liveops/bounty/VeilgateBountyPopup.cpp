#include "liveops/bounty/VeilgateBountyPopup.h"

#include "core/enums/ButtonColorPreset.h"
#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StackLayout.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

constexpr std::array<std::string_view, 3> TrackNodes{"freeTrack", "tier1Track", "tier2Track"};

} // namespace

VeilgateBountyPopup::VeilgateBountyPopup(Node& node) : PopupBase(node) {
    OnTap("claimAllButton", [this] { Data().onClaimAll(); });
    OnTap("buyTier1Button", [this] { Data().onBuy(VeilgateBountyTier::Tier1); });
    OnTap("buyTier2Button", [this] { Data().onBuy(VeilgateBountyTier::Tier2); });
}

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
    Find<Label>("playerLevelText").SetText(Loc::Format("VeilgateBounty/YourLevel", data.playerLevel));
    SetButtonSkin(Find("claimAllButton"), data.hasClaimableItems ? ButtonColorPreset::Yellow : ButtonColorPreset::Gray);
    Node& buy1 = Find("buyTier1Button");
    buy1.SetActive(!data.hasTier1Pass);
    buy1.Find<Label>("priceText").SetText(data.tier1Price);
    Node& buy2 = Find("buyTier2Button");
    buy2.SetActive(!data.hasTier2Pass);
    buy2.Find<Label>("priceText").SetText(data.tier2Price);
    Find("tier1Owned").SetActive(data.hasTier1Pass);
    Find("tier2Owned").SetActive(data.hasTier2Pass);

    Node& rows = Find("stepRows");
    while (rows.Children().size() < data.steps.size())
        rows.Instantiate("liveops/bounty_step").SetName(fmt::format("step{}", rows.Children().size()));
    for (std::size_t i = 0; i < rows.Children().size(); ++i) {
        Node& row = *rows.Children()[i];
        row.SetActive(i < data.steps.size());
        if (i < data.steps.size()) DrawStep(row, data.steps[i], i + 1 == data.steps.size());
    }
    SizeBands(static_cast<int>(data.steps.size()),
              static_cast<int>(std::ranges::count_if(data.steps, &VeilgateBountyStepDisplayData::isUnlocked)));
}

void VeilgateBountyPopup::SizeBands(int steps, int reached) {
    Node& rows = Find("stepRows");
    // The steps' pitch, in whole units, and the margin above the first.
    const float rowHeight = std::floor(rows.Children().empty() ? 0 : rows.Children().front()->Size().y);
    const float stride = rowHeight + std::floor(rows.Get<StackLayout>().Gap());
    const float half = std::floor(rowHeight / 2);
    const float top = rows.Get<StackLayout>().Padding().top;
    // Each band lies against its anchored edge of the content, `inset` from it.
    const auto band = [this](std::string_view name, float height, float inset) {
        Node& node = Find(name);
        node.SetSizeDelta({node.SizeDelta().x, height});
        node.SetPosition({node.Position().x, node.AnchorMin().y > 0 ? -inset : inset});
    };
    const float track = stride * static_cast<float>(std::max(steps - 1, 0));
    band("headerOverlay", 0, 0);
    band("footerOverlay", 0, 0);
    band("fullProgressOverlay", track, half + top);
    band("progressOverlay", std::min(reached >= 1 ? stride * static_cast<float>(reached - 1) : 0, track), half + top);
    Find("unlockedOverlay").SetActive(reached < steps);
    if (reached < steps) band("unlockedOverlay", top + stride * static_cast<float>(reached), 0);
    band("lockedOverlay", reached < steps ? top + stride * static_cast<float>(steps - reached) : 0, 0);
    band("colorfulOverlay", static_cast<float>(steps) * stride + 2 * top, 0);
}

// A track shows the first of its rewards; claiming takes them all.
void VeilgateBountyPopup::DrawStep(Node& row, const VeilgateBountyStepDisplayData& step, bool isLast) {
    row.Find<Label>("levelText").SetText(fmt::format("{}", step.levelRequired));
    row.Find("reachedMarker").SetActive(step.isUnlocked);
    row.Find("separator").SetActive(!isLast);
    const std::array<bool, 3> owned{true, step.hasTier1Pass, step.hasTier2Pass};
    for (std::size_t track = 0; track < TrackNodes.size(); ++track) {
        Node& cell = row.Find(TrackNodes[track]);
        if (step.rewards[track].empty()) {
            cell.DestroyChildren();
            continue;
        }
        RewardItemData shown = step.rewards[track].front();
        const bool open = step.isUnlocked && owned[track];
        using enum RewardItemView::State;
        const RewardItemView::State state = !open ? Locked : step.claimed[track] ? Claimed : Claimable;
        if (state == Claimed) shown.onClick = nullptr;
        if (state == Claimable)
            shown.onClick = [this, tier = static_cast<VeilgateBountyTier>(track), index = step.index](Vec2) {
                Data().onClaim(tier, index);
            };
        ShowRewardTiles(cell, std::span(&shown, 1), state);
    }
}

// To the last step reached, in the middle of the view; to the end once every step is reached.
void VeilgateBountyPopup::ScrollToCurrentLevel(const VeilgateBountyPopupData& data) {
    auto& scroll = Find<ScrollView>("stepScroll");
    RebuildLayout(scroll.GetNode());
    std::size_t reached = 0;
    while (reached < data.steps.size() && data.steps[reached].isUnlocked) ++reached;
    if (reached == data.steps.size() && reached > 0) {
        scroll.SetNormalizedPosition(1);
        return;
    }
    const Node& rows = Find("stepRows");
    if (rows.Children().empty()) return;
    scroll.SetOffset(scroll.OffsetShowing(*rows.Children()[reached > 0 ? reached - 1 : 0]));
}

} // namespace vg
