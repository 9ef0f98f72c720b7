/*
 * Opens the seven-day challenge with a single chest, taps it and checks what the tap led to: a
 * tracked tap name, the reward explaining itself, or a request to claim. The helper connects its
 * observers before it shows the popup and taps, and the tests then read what was recorded. The
 * chest's state, and for a locked one whether it shows equipment, decides the outcome.
 */
#include "quests/screens/SevenDayChallengePopup.h"

#include "core/messages/EventBus.h"
#include "core/messages/TrackingMessages.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "tests/app/support/PlayerFixture.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SevenDayChallengeChests : public PlayerFixture {
protected:
    /// Opens the week with one chest, and taps it.
    void TapChest(ChallengeRewardState state, bool showsEquipment) {
        std::vector<RewardItemData> rewards = Get<RewardDisplayService>().ToRewardItemDataList(
            Get<RewardFactory>().Create(std::vector<RewardItem>{{"gem", 5}}));
        // Puts a counter in place of the reward's own answer to a tap, so a test can tell whether
        // the tap reached the reward.
        rewards.front().onClick = [this](Vec2) { ++explained; };
        hearing =
            EventBus::Subscribe<ButtonTapEvent>([this](const ButtonTapEvent& tap) { taps.push_back(tap.tapName); });
        auto& popup = *Get<PopupLoader>().GetOrLoad<SevenDayChallengePopup>();
        // Held in a member so that it outlasts this call. A second call in the same test replaces
        // it, and each tap is still expected to count once.
        claims = popup.OnChestClaimRequested.Subscribe([this](int) { ++claimed; });
        popup.Show({.CurrentDay = 1,
                    .Chests = {{.step = 1, .state = state, .rewards = rewards, .showsEquipment = showsEquipment}}});
        RunSeconds(0.6f);
        Tap("Popup_SevenDayChallenge/chest1");
    }

    std::vector<std::string> taps;
    // Declared after the list that its callback fills, so it is destroyed before that list.
    Subscription hearing;
    Subscription claims;
    int explained = 0;
    int claimed = 0;
};

TEST_F(SevenDayChallengeChests, ALockedPieceOfGearIsTappedApartAndExplainsItself) {
    TapChest(ClaimState::Locked, true);
    EXPECT_THAT(taps, ElementsAre("7day_locked_equipment"));
    EXPECT_EQ(explained, 1);
}

TEST_F(SevenDayChallengeChests, ALockedChestOpensItsTooltipInstead) {
    TapChest(ClaimState::Locked, false);
    EXPECT_THAT(taps, ElementsAre("7day_tooltip"));
    EXPECT_EQ(explained, 0);
}

TEST_F(SevenDayChallengeChests, AClaimableOneAsksToBeClaimedWithAQuietTap) {
    for (const bool gear : {true, false}) {
        TapChest(ClaimState::Claimable, gear);
        EXPECT_THAT(taps, IsEmpty()) << gear;
        EXPECT_EQ(claimed, 1) << gear;
        Get<PopupLoader>().GetOrLoad<SevenDayChallengePopup>()->Hide();
        RunSeconds(0.6f);
        // The fixture's members last for the whole test, so the count is cleared by hand between
        // rounds. The taps need no clearing, as they must stay empty in both.
        claimed = 0;
    }
}

} // namespace
} // namespace vg
