#include "engine/scene/Node.h"
#include "quests/screens/MilestoneChestView.h"
#include "quests/screens/MissionPopup.h"
#include "tests/app/support/PlayerFixture.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

using MilestoneChest = PlayerFixture;

// A chest waiting to be claimed pulses its glow and shakes every few seconds, within the chest's own bounds; once
// claimed it stands still, and a locked one never moves.
TEST_F(MilestoneChest, OnlyAClaimableOneGlowsAndShakes) {
    MissionPopup& popup = *Get<PopupLoader>().GetOrLoad<MissionPopup>();
    const auto row = [](MilestoneChestState first) {
        MilestoneRowViewData data{.TotalVisitedDays = 2};
        data.Chests[0] = MilestoneChestViewData{.VisitedDaysRequired = 2, .State = first};
        data.Chests[1] = MilestoneChestViewData{.VisitedDaysRequired = 4};
        return data;
    };
    popup.Show({.MilestoneRowData = row(ClaimState::Claimable)});
    RunSeconds(1);
    const std::string path = "Popup_Mission/dailyRewardsPage/milestoneRow/";
    Node& shake = Screen().Shown(path + "chest1/claimableChest/shake");
    Node& glow = Screen().Shown(path + "chest1/claimableChest/chestGlow");
    const Node& locked = Screen().Shown(path + "chest2").Find("claimableChest/shake");

    float widest = 0;
    float smallestGlow = 2;
    float largestGlow = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunSeconds(1 / 50.f);
        widest = std::max(widest, std::abs(shake.Rotation()));
        smallestGlow = std::min(smallestGlow, glow.Scale().x);
        largestGlow = std::max(largestGlow, glow.Scale().x);
        EXPECT_EQ(locked.Rotation(), 0);
    }
    EXPECT_GT(widest, 2);
    EXPECT_LE(widest, MilestoneChestView::ShakeDegrees + 0.01f);
    EXPECT_GE(smallestGlow, MilestoneChestView::GlowMinScale - 0.01f);
    EXPECT_LE(largestGlow, MilestoneChestView::GlowMaxScale + 0.01f);
    EXPECT_GT(largestGlow - smallestGlow, 0.1f);

    popup.RefreshMilestoneRow(row(ClaimState::Claimed));
    RunSeconds(2.5f);
    EXPECT_EQ(shake.Rotation(), 0);
    EXPECT_TRUE(Screen().Shown(path + "chest1/openChest").IsActiveInHierarchy());
}

} // namespace
} // namespace vg
