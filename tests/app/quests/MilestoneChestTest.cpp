#include "engine/scene/Node.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "quests/screens/MilestoneChestView.h"
#include "quests/screens/MissionPopup.h"
#include "quests/screens/SevenDayChallengePopup.h"
#include "tests/app/support/PlayerFixture.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vg {
namespace {

class MilestoneChest : public PlayerFixture {
protected:
    /// What a claimable chest does over a few seconds: how far it turns, how far its glow grows and shrinks, and how
    /// long from the start of one shake to the start of the next.
    struct Motion {
        float widest = 0;
        float smallestGlow = 2;
        float largestGlow = 0;
        float period = 0;
        /// The most the glow's scale and alpha change in one frame: a steady pulse never changes faster than its
        /// range over its duration.
        float steepestScale = 0;
        float steepestAlpha = 0;
    };

    Motion Watch(const Node& shake, const Node& glow) {
        constexpr float Frame = HeadlessHost::FrameSeconds;
        Motion seen;
        std::vector<float> starts;
        float stillFor = 1;
        float scale = glow.Scale().x;
        float alpha = glow.Alpha();
        for (int frame = 0; frame < RoundToInt(5 / Frame); ++frame) {
            RunFrames();
            seen.steepestScale = std::max(seen.steepestScale, std::abs(glow.Scale().x - scale));
            seen.steepestAlpha = std::max(seen.steepestAlpha, std::abs(glow.Alpha() - alpha));
            scale = glow.Scale().x;
            alpha = glow.Alpha();
            const float turn = std::abs(shake.Rotation());
            seen.widest = std::max(seen.widest, turn);
            seen.smallestGlow = std::min(seen.smallestGlow, glow.Scale().x);
            seen.largestGlow = std::max(seen.largestGlow, glow.Scale().x);
            if (turn > 0.01f && stillFor > 0.15f) starts.push_back(static_cast<float>(frame) * Frame);
            stillFor = turn > 0.01f ? 0 : stillFor + Frame;
        }
        if (starts.size() >= 2) seen.period = starts[1] - starts[0];
        return seen;
    }

    static void ExpectMoves(const Motion& seen, const ChestMotion& motion) {
        EXPECT_GT(seen.widest, motion.shakeDegrees / 2);
        EXPECT_LE(seen.widest, motion.shakeDegrees + 0.01f);
        EXPECT_NEAR(seen.period, motion.shakeSeconds + motion.shakeInterval, 0.05f);
        ExpectGlows(seen);
    }

    static void ExpectGlows(const Motion& seen) {
        const ChestMotion motion;
        EXPECT_GE(seen.smallestGlow, motion.glowMinScale - 0.01f);
        EXPECT_LE(seen.largestGlow, motion.glowMaxScale + 0.01f);
        EXPECT_GT(seen.largestGlow - seen.smallestGlow, 0.1f);
        constexpr float Frame = HeadlessHost::FrameSeconds;
        const float frames = motion.glowSeconds / Frame;
        EXPECT_LE(seen.steepestScale, (motion.glowMaxScale - motion.glowMinScale) / frames * 1.1f) << "not linear";
        EXPECT_LE(seen.steepestAlpha, (motion.glowMaxAlpha - motion.glowMinAlpha) / frames * 1.1f) << "not linear";
    }
};

// A chest waiting to be claimed is rimmed in light, pulses its glow and shakes every few seconds, within the chest's
// own bounds; once claimed it stands still, and a locked one never moves.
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
    const Node& outline = Screen().Shown(path + "chest1/claimableChest/shake/chestOutline");
    EXPECT_FALSE(Screen().Shown(path + "chest2").Find("claimableChest/shake/chestOutline").IsActiveInHierarchy());

    ExpectMoves(Watch(shake, glow), ChestMotion{});
    EXPECT_EQ(locked.Rotation(), 0);

    popup.RefreshMilestoneRow(row(ClaimState::Claimed));
    RunSeconds(2.5f);
    EXPECT_EQ(shake.Rotation(), 0);
    EXPECT_TRUE(Screen().Shown(path + "chest1/openChest").IsActiveInHierarchy());
    EXPECT_FALSE(outline.IsActiveInHierarchy()) << "the rim and the glow go with the claim";
    EXPECT_FALSE(glow.IsActiveInHierarchy());
}

// A row given fewer chests than before leaves the chests it was not given as they were; a slot never given one stays
// out of sight.
TEST_F(MilestoneChest, ChestsWithoutDataKeepWhatTheyShowed) {
    MissionPopup& popup = *Get<PopupLoader>().GetOrLoad<MissionPopup>();
    const auto row = [](int chests, MilestoneChestState state) {
        MilestoneRowViewData data{.TotalVisitedDays = 1};
        for (int slot = 0; slot < chests; ++slot)
            data.Chests[static_cast<std::size_t>(slot)] =
                MilestoneChestViewData{.VisitedDaysRequired = 10 * (slot + 1), .State = state};
        return data;
    };
    popup.Show({.MilestoneRowData = row(3, ClaimState::Locked)});
    RunSeconds(1);
    const std::string path = "Popup_Mission/dailyRewardsPage/milestoneRow/";
    EXPECT_FALSE(Screen().TryFindShown(path + "chest4"));
    EXPECT_FALSE(Screen().TryFindShown(path + "chest5"));

    popup.RefreshMilestoneRow(row(3, ClaimState::Claimed));
    RunSeconds(0.5f);
    popup.RefreshMilestoneRow(row(2, ClaimState::Locked));
    RunSeconds(0.5f);
    EXPECT_EQ(Screen().TextOf(path + "chest3/dayRequirementText"), "30");
    EXPECT_TRUE(Screen().Shown(path + "chest3/openChest").IsActiveInHierarchy()) << "still open, as last drawn";
    EXPECT_TRUE(Screen().Shown(path + "chest2/closedChest").IsActiveInHierarchy());
    EXPECT_FALSE(Screen().TryFindShown(path + "chest4"));
}

// A locked chest's bubble shows what it holds, and each of its tiles explains its reward; the backdrop closes it.
TEST_F(MilestoneChest, ALockedChestsBubbleExplainsEachReward) {
    const std::vector<RewardItemData> gems = Get<RewardDisplayService>().ToRewardItemDataList(
        Get<RewardFactory>().Create(std::vector<RewardItem>{{"gem", 5}}));
    MissionPopup& popup = *Get<PopupLoader>().GetOrLoad<MissionPopup>();
    MilestoneRowViewData data{.TotalVisitedDays = 1};
    data.Chests[0] = MilestoneChestViewData{.VisitedDaysRequired = 2, .RewardDisplay = gems};
    data.Chests[1] = MilestoneChestViewData{.VisitedDaysRequired = 4};
    popup.Show({.MilestoneRowData = data});
    RunSeconds(1);
    const std::string path = "Popup_Mission/dailyRewardsPage/milestoneRow/";
    Tap(path + "chest2");
    EXPECT_TRUE(Screen().TryFindShown(path + "chest2/tooltip")) << "a locked chest opens its bubble, even an empty one";
    Tap(path + "tooltipBackdrop");
    Tap(path + "chest1");
    Tap(path + "chest1/tooltip/tooltipContent/rewardTile");
    EXPECT_NE(Screen().TextOf("infoTooltip/titleText"), "");
    Tap("infoTooltip");
    EXPECT_TRUE(Screen().TryFindShown(path + "chest1/tooltip")) << "the bubble stays until the backdrop is tapped";
    Tap(path + "tooltipBackdrop");
    EXPECT_FALSE(Screen().TryFindShown(path + "chest1/tooltip"));
    EXPECT_FALSE(Screen().TryFindShown(path + "tooltipBackdrop"));
}

// While a bubble is open, a tap on another chest opens that chest's bubble in place of the first; a tap anywhere else
// on the popup meets the backdrop and only closes the bubble.
TEST_F(MilestoneChest, AnotherChestTakesTheBubbleAndTheRestOfThePopupWaitsBehindTheBackdrop) {
    const std::vector<RewardItemData> gems = Get<RewardDisplayService>().ToRewardItemDataList(
        Get<RewardFactory>().Create(std::vector<RewardItem>{{"gem", 5}}));
    const auto play = [this](const std::string& chests, const std::string& backdrop, const std::string& elsewhere) {
        Tap(chests + "chest1");
        Tap(chests + "chest2");
        EXPECT_TRUE(Screen().TryFindShown(chests + "chest2/tooltip")) << chests;
        EXPECT_FALSE(Screen().TryFindShown(chests + "chest1/tooltip")) << chests;
        Screen().ExpectTapRefused(elsewhere);
        RunSeconds(0.6f);
        EXPECT_FALSE(Screen().TryFindShown(chests + "chest2/tooltip")) << chests;
        EXPECT_FALSE(Screen().TryFindShown(backdrop)) << chests;
        Tap(elsewhere);
    };

    MissionPopup& missions = *Get<PopupLoader>().GetOrLoad<MissionPopup>();
    MilestoneRowViewData data{.TotalVisitedDays = 1};
    data.Chests[0] = MilestoneChestViewData{.VisitedDaysRequired = 2, .RewardDisplay = gems};
    data.Chests[1] = MilestoneChestViewData{.VisitedDaysRequired = 4, .RewardDisplay = gems};
    missions.Show({.MilestoneRowData = data});
    RunSeconds(1);
    const std::string row = "Popup_Mission/dailyRewardsPage/milestoneRow/";
    play(row, row + "tooltipBackdrop", "Popup_Mission/tabs/dailyQuestsTab");
    missions.Hide();
    RunSeconds(1);

    // A piece of gear explains itself in a popup of its own, which no bubble of the row stays open over.
    int explained = 0;
    std::vector<RewardItemData> gear = gems;
    gear.front().onClick = [&explained](Vec2) { ++explained; };
    auto& week = *Get<PopupLoader>().GetOrLoad<SevenDayChallengePopup>();
    week.Show({.CurrentDay = 1,
               .Chests = {{.step = 1, .state = ClaimState::Locked, .rewards = gems},
                          {.step = 2, .state = ClaimState::Locked, .rewards = gems},
                          {.step = 3, .state = ClaimState::Locked, .rewards = gear, .showsEquipment = true}}});
    RunSeconds(1);
    const std::string backdrop = "Popup_SevenDayChallenge/tooltipBackdrop";
    play("Popup_SevenDayChallenge/chests/", backdrop, "Popup_SevenDayChallenge/days/day1");
    Tap("Popup_SevenDayChallenge/chests/chest1");
    Tap("Popup_SevenDayChallenge/chests/chest3");
    EXPECT_EQ(explained, 1);
    EXPECT_FALSE(Screen().TryFindShown("Popup_SevenDayChallenge/chests/chest1/tooltip"));
    EXPECT_FALSE(Screen().TryFindShown(backdrop));
}

// The week's chests shake wider and more often than the missions' rows, and a piece of gear waiting to be claimed
// pulses its glow as a chest does.
TEST_F(MilestoneChest, TheWeeksChestsCallHarderAndItsGearGlows) {
    const std::vector<RewardItemData> gems = Get<RewardDisplayService>().ToRewardItemDataList(
        Get<RewardFactory>().Create(std::vector<RewardItem>{{"gem", 5}}));
    auto& popup = *Get<PopupLoader>().GetOrLoad<SevenDayChallengePopup>();
    popup.Show({.CurrentDay = 1,
                .Chests = {{.step = 1, .state = ClaimState::Claimable, .rewards = gems},
                           {.step = 2, .state = ClaimState::Claimable, .rewards = gems, .showsEquipment = true}}});
    RunSeconds(1);
    const std::string path = "Popup_SevenDayChallenge/chests/";
    const Node& chestGlow = Screen().Shown(path + "chest1/claimableChest/chestGlow");
    const Node& gearGlow = Screen().Shown(path + "chest2/equipmentFace/equipmentGlow");

    // The chests past the steps stay where the bar's fill expects them.
    for (const char* rest : {"chest3", "chest8"}) EXPECT_TRUE(Screen().TryFindShown(path + rest) != nullptr) << rest;

    const Motion chest = Watch(Screen().Shown(path + "chest1/claimableChest/shake"), chestGlow);
    ExpectMoves(chest, ChestMotion{.shakeDegrees = 15, .shakeSeconds = 0.5f, .shakeInterval = 1});
    ExpectGlows(Watch(Screen().Shown(path + "chest2/equipmentFace"), gearGlow));
}

} // namespace
} // namespace vg
