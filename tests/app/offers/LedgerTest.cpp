/*
 * Plays 60 random steps of purchases, claims, kills and waiting, and after each one compares the
 * wallet with a running sum of the gems that the calls reported. The sum grows only from those
 * reports, so a reward paid but not reported, or reported but not paid, shows at the step where it
 * happens.
 */
#include "base/math/Random.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/shop/IapDataRepo.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "shop/offers/monthly/MonthlyCardService.h"
#include "shop/offers/piggy/PiggyBankService.h"
#include "shop/offers/starter/StarterPackService.h"
#include "tests/app/offers/OfferFixture.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using Ledger = OfferFixture;

// Adds up the gems and passes over every other kind of reward; an empty list gives 0.
std::int64_t GemsIn(const std::vector<Reward>& rewards) {
    std::int64_t gems = 0;
    for (const Reward& reward : rewards)
        if (reward.kind == RewardKind::Gem) gems += reward.amount;
    return gems;
}

// Whatever the player does, the wallet holds exactly what the offers said they paid.
TEST_F(Ledger, ARandomRunOfPurchasesClaimsAndDaysPaysExactlyWhatTheOffersReport) {
    constexpr std::string_view Products[] = {"vg_starter_1",  "vg_cards_monthly_base", "vg_cards_booster", "vg_ad_free",
                                             "vg_piggy_bank", "vg_chapter_pack_1",     "vg_revival",       "gem_1"};
    SetChapter(12);
    Get<PlayerDataRepo>().GetData().maxPlayedLevel = 12;
    // The fixed seed repeats the same run each time, so the step named by a failure can be reached
    // again.
    Random random(7);
    std::int64_t expected = Gems();
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        // The upper bound is left out, so this draws 0 to 5. Purchases hold two of the six numbers
        // and come up about twice as often as any other action.
        switch (random.Range(0, 6)) {
        case 0:
        case 1: {
            // Draws 0, 1 or 2, so about two purchases in three are confirmed.
            const bool confirms = random.Range(0, 3) > 0;
            const PurchaseResult result = Buy(std::string(Products[random.Range(0, std::ssize(Products))]), confirms);
            if (!confirms) ASSERT_FALSE(result);
            expected += GemsIn(result.rewards);
            break;
        }
        case 2:
            // The claim only says what is due and Grant pays it, so the sum takes what Grant
            // returns. With nothing to claim the step changes nothing.
            if (const auto daily = Get<MonthlyCardService>().ClaimDailyReward())
                expected += GemsIn(Get<RewardGrantService>().Grant(*daily, "vg_cards_monthly_base"));
            break;
        case 3:
            expected += GemsIn(Get<StarterPackPurchaseService>().ClaimDayReward("vg_starter_1", random.Range(1, 4)));
            break;
        // Kills and waiting report no reward, so the wallet must stand still in these steps.
        case 4: Get<PiggyBankService>().AddKills(random.Range(0, 3000)); break;
        case 5: Skip(TimeSpan::FromHours(random.Range(1, 30))); break;
        }
        RunFrames(2);
        // Stops at the first difference, since every later step would carry the same one along.
        ASSERT_EQ(Gems(), expected);
    }
    // Makes sure that the run really bought things, as a wallet that never changes would match
    // too.
    EXPECT_GT(Get<IapDataRepo>().GetPurchaseCount(), 5);
}

} // namespace
} // namespace vg
