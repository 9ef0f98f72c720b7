/*
 * Follows the node registered as the ribbons' target while the mission popup changes its tabs and
 * closes, and then while the seven-day challenge shows. The registry is asked afresh at each step,
 * because the answer changes with the page in sight.
 */
#include "meta/kit/rewards/RewardTargets.h"
#include "quests/screens/MissionPopup.h"
#include "quests/screens/SevenDayChallengePopup.h"
#include "tests/app/support/PlayerFixture.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using RibbonTarget = PlayerFixture;

// A claimed quest's ribbons fly to the ribbon count of the page that shows it, and to no calendar.
TEST_F(RibbonTarget, IsTheCountOfThePageInSight) {
    const auto target = [this] {
        const RewardTargetRegistrar* ribbons = Get<RewardTargetRegistry>().GetTarget(TargetType::Ribbon);
        return ribbons ? &ribbons->GetNode() : nullptr;
    };
    Get<PopupLoader>().GetOrLoad<MissionPopup>()->Show({});
    RunSeconds(1);
    // The popup opens on the daily rewards, whose page has a milestone row but registers no ribbon
    // target.
    EXPECT_EQ(target(), nullptr);
    for (const std::string_view page : {"dailyQuests", "weeklyQuests"}) {
        Tap(fmt::format("Popup_Mission/{}Tab", page));
        const Node& row = Screen().Shown(fmt::format("Popup_Mission/{}Page/milestoneRow", page));
        // The null check keeps an absent target a plain failure instead of a crash. Being inside
        // this page's row rules out the other page's count.
        EXPECT_TRUE(target() && target()->IsInside(row)) << page;
    }
    Tap("Popup_Mission/dailyRewardsTab");
    EXPECT_EQ(target(), nullptr);
    Get<PopupLoader>().GetOrLoad<MissionPopup>()->Hide();
    RunSeconds(1);

    Get<PopupLoader>().GetOrLoad<SevenDayChallengePopup>()->Show({.CurrentDay = 1});
    RunSeconds(1);
    EXPECT_NE(target(), nullptr);
}

} // namespace
} // namespace vg
