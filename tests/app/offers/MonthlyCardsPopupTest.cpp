/*
 * Shows the monthly cards popup with made-up states and checks its buttons and red dots. The popup
 * draws only what it is handed, so no card has to be bought and any mix of card and claim state
 * can be tried. The loader hands out the same popup each time, so it has to be hidden before it is
 * shown with other data.
 */
#include "shop/offers/monthly/MonthlyCardsPopup.h"

#include "engine/ui/Button.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "tests/app/support/PlayerFixture.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

class MonthlyCardsPopupTest : public PlayerFixture {
protected:
    // Shows the card with a claim action that only counts, then waits 0.6 seconds for the popup to
    // finish opening, so that taps reach it.
    MonthlyCardsPopup& Open(MonthlyCardSection card) {
        auto& popup = *Get<PopupLoader>().GetOrLoad<MonthlyCardsPopup>();
        popup.Show({.monthlyCard = card, .onClaimMonthlyCard = [this] { ++claims; }});
        RunSeconds(0.6f);
        return popup;
    }

    // Turns a reward into the data of a tile with the app's own service, so the popup gets tiles
    // of the kind it is given in play.
    RewardItemData Tile(const Reward& reward) { return Get<RewardDisplayService>().ToRewardItemData(reward); }

    // Runs on through all the cases of a test, so compare it with its value from before the tap.
    int claims = 0;
};

// The claim button stays in its place whatever the card's state, and takes taps only while the card runs; the red dot
// alone tells that a claim waits, and the day's rewards keep their plain look.
TEST_F(MonthlyCardsPopupTest, TheClaimButtonIsThereAlwaysAndUsableOnlyWhileTheCardRuns) {
    // The active card appears twice to part the two rules: the button goes by the subscription and
    // the dot by the claim. In cooldown the button therefore works while the dot is off.
    const struct {
        SubscriptionState state;
        ClaimButtonState claim;
        bool usable;
        bool dot;
    } cases[] = {
        {SubscriptionState::NotPurchased, ClaimButtonState::NotPurchased, false, false},
        {SubscriptionState::Expired, ClaimButtonState::Expired, false, false},
        {SubscriptionState::Active, ClaimButtonState::Claimable, true, true},
        {SubscriptionState::Active, ClaimButtonState::Cooldown, true, false},
    };
    for (const auto& card : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(card.state) << " " << static_cast<int>(card.claim));
        MonthlyCardsPopup& popup = Open({.state = card.state,
                                         .claimState = card.claim,
                                         .dailyGems = 200,
                                         .dailyBetterKeys = 1,
                                         .dailyGemRewardItem = Tile(Reward::Gem(200)),
                                         .dailyBetterKeyRewardItem = Tile(Reward::BetterKey(1))});
        Node& claim = popup.GetNode().Find("monthlyCardCard/claimButton");
        EXPECT_TRUE(claim.IsActiveInHierarchy());
        EXPECT_EQ(claim.Get<Button>().IsInteractable(), card.usable);
        EXPECT_EQ(claim.Find("redDot").IsActiveSelf(), card.dot);
        for (Node* tile : popup.GetNode().Find("monthlyCardCard/dailyRewards").Children())
            EXPECT_FALSE(tile->Find("tileClaimable").IsActiveSelf());
        const int before = claims;
        if (card.usable) {
            Screen().TapOn(claim);
            // One tap is one call, in cooldown too, so the popup passes the tap on and leaves it
            // to its caller to decide what a claim gives.
            EXPECT_EQ(claims, before + 1);
        }
        // The next case fills this same popup, so it must have closed completely first.
        popup.Hide();
        RunSeconds(0.6f);
    }
}

// The day's free gems wait behind a plain Free button: only the monthly card's claim carries a dot.
TEST_F(MonthlyCardsPopupTest, TheDailyGiftsFreeButtonCarriesNoDot) {
    auto& popup = *Get<PopupLoader>().GetOrLoad<MonthlyCardsPopup>();
    popup.Show({.dailyGifts = {.buttonState = DailyGemsButtonState::Free,
                               .gemRewardData = Tile(Reward::Gem(20)),
                               .isTimerAvailable = true}});
    RunSeconds(0.6f);
    const Node& free = popup.GetNode().Find("dailyGifts/claimButton");
    // The button has to be on the screen first, as a dot under a hidden button would be hidden in
    // any case.
    ASSERT_TRUE(free.IsActiveInHierarchy());
    // The prefab may leave the dot out or keep it switched off, and both are accepted.
    const Node* dot = free.TryFind("redDot");
    EXPECT_FALSE(dot && dot->IsActiveInHierarchy());
}

} // namespace
} // namespace vg
