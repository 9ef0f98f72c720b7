#include "engine/ui/ScreenSpace.h"
#include "quests/screens/MissionPopup.h"
#include "tests/app/support/PlayerFixture.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using LoginCalendar = PlayerFixture;

// The page is as tall as the quests' lists need; the days take its room rather than leave a band empty under them.
TEST_F(LoginCalendar, TheDaysFillTheirPage) {
    host.screen.Resize({1080, 2340});
    Get<PopupLoader>().GetOrLoad<MissionPopup>()->Show({});
    RunSeconds(1);
    const Rect page = ScreenRect(Screen().Shown("Popup_Mission/dailyRewardsPage"));
    const Rect days = ScreenRect(Screen().Shown("Popup_Mission/days"));
    EXPECT_LT(days.min.y - page.min.y, page.Height() * 0.05f);
}

TEST_F(LoginCalendar, TheMissionsCloseOnATapBesideThem) {
    MissionPopup& popup = *Get<PopupLoader>().GetOrLoad<MissionPopup>();
    popup.Show({});
    RunSeconds(1);
    ASSERT_TRUE(popup.IsShowing());
    Screen().PressAt({10, 10});
    Screen().ReleasePointer();
    RunSeconds(0.5f);
    EXPECT_FALSE(popup.IsShowing());
}

} // namespace
} // namespace vg
