#include "config/tables/PlayerXp.h"
#include "config/tables/SheetDatabase.h"
#include "data/events/VeilgateBountyDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/ui/RecyclingList.h"
#include "liveops/bounty/VeilgateBountyPopup.h"
#include "liveops/bounty/VeilgateBountyService.h"
#include "tests/liveops/support/SideModesFixture.h"
#include "tests/meta/support/RewardFields.h"

namespace vg {
namespace {

using enum VeilgateBountyTier;

class BountyTest : public SideModesFixture {
protected:
    BountyTest() {
        Tables().playerXp.clear();
        for (int level = 1; level <= 6; ++level)
            Tables().playerXp.push_back({.level = level, .cumulative = level * 10});
        VeilgateBountyFeatureConfig& config = Tables().veilgateBountyConfig;
        config.unlockLevel = 2;
        config.steps = {{.levelRequired = 1, .freeRewards = {{"coin", 100}}, .tier2Rewards = {{"gem", 10}}},
                        {.levelRequired = 3,
                         .freeRewards = {{"coin", 200}, {"gem", 5}},
                         .tier1Rewards = {{"gem", 20}},
                         .tier2Rewards = {{"gem", 30}}},
                        {.levelRequired = 5, .freeRewards = {{"coin", 300}}}};
        Boot();
    }
    void ReachLevel(int level) { Get<InventoryDataRepo>().AddExp(level * 10 - Get<InventoryDataRepo>().GetData().exp); }

    VeilgateBountyService& bounty = Get<VeilgateBountyService>();
};

TEST_F(BountyTest, ItOpensAtItsLevelAndPassesApplyToStepsAlreadyReached) {
    ReachLevel(1);
    EXPECT_FALSE(bounty.IsUnlocked());
    ReachLevel(4);
    EXPECT_TRUE(bounty.IsUnlocked());
    EXPECT_TRUE(bounty.CanClaimTierReward(Free, 1));
    EXPECT_FALSE(bounty.CanClaimTierReward(Free, 2));
    EXPECT_FALSE(bounty.CanClaimTierReward(Tier2, 0));

    bounty.OnPurchaseCompleted("vg_bounty_2");
    EXPECT_TRUE(bounty.CanClaimTierReward(Tier2, 0));
    EXPECT_TRUE(bounty.CanClaimTierReward(Tier2, 1));
    EXPECT_FALSE(bounty.CanClaimTierReward(Tier1, 1));
}

TEST_F(BountyTest, ClaimAllTakesStepByStepFreeFirstAndReportsEachClaim) {
    ReachLevel(4);
    bounty.PurchaseTier(Tier2);
    const std::int64_t gems = Get<InventoryDataRepo>().GetData().gems;
    EXPECT_EQ(bounty.ClaimAllAccessible(),
              (std::vector{Reward::Coin(100), Reward::Gem(10), Reward::Coin(200), Reward::Gem(5), Reward::Gem(30)}));
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, gems + 45);
    std::vector<std::pair<std::int64_t, std::string>> claims;
    for (const auto& event : Analytics().Named("veilgate_bounty"))
        claims.emplace_back(event.IntegerOf("reward_step"), event.TextOf("bounty_type"));
    EXPECT_EQ(claims, (std::vector<std::pair<std::int64_t, std::string>>{
                          {1, "free"}, {1, "legendary"}, {2, "free"}, {2, "legendary"}}));
    EXPECT_FALSE(bounty.HasUnclaimedEarnedRewards());
    EXPECT_TRUE(bounty.ClaimTierReward(Free, 0).empty());
}

TEST_F(BountyTest, AnOwnedTrackWithNothingAtAStepLeavesNoDotBehind) {
    ReachLevel(4);
    bounty.PurchaseTier(Tier1);
    bounty.ClaimAllAccessible();
    EXPECT_FALSE(bounty.HasUnclaimedEarnedRewards()) << "step 1 has no tier 1 reward";
    ReachLevel(5);
    EXPECT_TRUE(bounty.HasUnclaimedEarnedRewards());
}

// The bands over the steps: the track from the first badge to the last, filled to the last step reached, the reached
// steps' band while some are still to reach, and the unreached steps' band.
TEST_F(BountyTest, TheBandsOverTheStepsFollowTheStepsReached) {
    struct Case {
        int reached;
        // In steps of the list's pitch, and in its margins above the first step.
        float progress, unlocked, unlockedMargins, locked, lockedMargins;
        bool unlockedShown;
    };
    const Case cases[] = {{2, 1, 2, 1, 1, 1, true}, {3, 2, 0, 0, 0, 0, false}, {0, 0, 0, 1, 3, 1, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reached);
        VeilgateBountyPopupData data;
        for (int step = 0; step < 3; ++step)
            data.steps.push_back({.index = step, .levelRequired = 1 + 2 * step, .isUnlocked = step < test.reached});
        VeilgateBountyPopup& popup = Open<VeilgateBountyPopup>(VeilgateBountyPopup::Key, data);
        Node& root = popup.GetNode();
        const auto& list = root.Find<RecyclingList>("stepList");
        const float stride = list.RowStart(1) - list.RowStart(0);
        const float top = list.RowStart(0);
        ASSERT_GT(stride, 0);
        ASSERT_GT(top, 0);
        const auto height = [&](std::string_view band) { return root.Find(band).Size().y; };
        EXPECT_FLOAT_EQ(height("fullProgressOverlay"), 2 * stride);
        EXPECT_FLOAT_EQ(height("progressOverlay"), test.progress * stride);
        EXPECT_FLOAT_EQ(height("lockedOverlay"), test.locked * stride + test.lockedMargins * top);
        EXPECT_FLOAT_EQ(height("colorfulOverlay"), 3 * stride + 2 * top);
        EXPECT_EQ(root.Find("unlockedOverlay").IsActiveSelf(), test.unlockedShown);
        if (test.unlockedShown)
            EXPECT_FLOAT_EQ(height("unlockedOverlay"), test.unlocked * stride + test.unlockedMargins * top);
        // The track starts at the middle of the first step.
        EXPECT_FLOAT_EQ(-root.Find("fullProgressOverlay").Position().y, stride / 2 + top);
        popup.Hide();
        Settle();
    }
}

// A long list opens on the last step reached, in the middle of the view, or at its end once every step is reached.
TEST_F(BountyTest, TheListOpensOnTheLastStepReachedOrAtItsEnd) {
    for (const int reached : {12, 30}) {
        SCOPED_TRACE(reached);
        VeilgateBountyPopupData data;
        for (int step = 0; step < 30; ++step)
            data.steps.push_back({.index = step, .levelRequired = step + 1, .isUnlocked = step < reached});
        VeilgateBountyPopup& popup = Open<VeilgateBountyPopup>(VeilgateBountyPopup::Key, data);
        auto& list = popup.GetNode().Find<RecyclingList>("stepList");
        if (reached == 30) {
            EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0) << "at the end";
        } else {
            const float middle = list.Offset() + list.ViewportLength() / 2;
            EXPECT_NEAR(list.RowStart(reached - 1) + list.DefaultRowSize() / 2, middle, 1);
        }
        popup.Hide();
        Settle();
    }
}

} // namespace
} // namespace vg
