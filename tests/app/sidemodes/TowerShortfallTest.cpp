#include "base/container/Scope.h"
#include "liveops/tower/TreasureTowerInsufficientCurrencyHandler.h"
#include "tests/app/support/PlayerFixture.h"

namespace vg {
namespace {

using TowerShortfall = PlayerFixture;

// A pack bought for the tower's shortfall shows what it gave before the run that asked for it goes on.
TEST_F(TowerShortfall, ABoughtPackIsShownBeforeTheShortfallIsAnswered) {
    Task<bool> bought = Factory<TreasureTowerInsufficientCurrencyHandler>(app->Root()).Execute(250, "Not enough gems");
    RunSeconds(1);
    Tap("Popup_TreasureTowerInsufficientCurrency/buyButton");
    RunSeconds(0.5f);
    Tap("LocalStore/button1");
    RunSeconds(2);
    EXPECT_FALSE(Screen().TryFindShown("Popup_TreasureTowerInsufficientCurrency"));
    ASSERT_TRUE(Screen().TryFindShown("Popup_Reward"));
    EXPECT_FALSE(bought.IsCompleted());
    Tap("Popup_Reward/closeButton");
    ASSERT_TRUE(RunUntil([&] { return bought.IsCompleted(); }));
    EXPECT_TRUE(bought.Result());
}

} // namespace
} // namespace vg
