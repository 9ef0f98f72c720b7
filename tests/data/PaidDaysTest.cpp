#include "core/messages/TimeMessages.h"
#include "data/battle/RevivalDataRepo.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "data/offers/MonthlyCardDataRepo.h"
#include "data/shop/BasicSuppliesDataRepo.h"
#include "data/shop/BetterSuppliesDataRepo.h"
#include "data/shop/CoinsDataRepo.h"
#include "data/shop/DailyGemsDataRepo.h"
#include "tests/core/support/PaidAheadWalk.h"
#include "tests/data/support/DataFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace vg {
namespace {

/// What pays once a game day, and how the test takes all of it at `now`: true when anything paid.
struct DailyPay {
    std::string_view name;
    std::function<bool(DataFixture&, DateTime now)> take;
};
void PrintTo(const DailyPay& pay, std::ostream* out) { *out << pay.name; }

/// As many adverts as the shop gives a day for coins or gems.
constexpr int AdvertsADay = 3;

/// Takes adverts while `more` says that the day has some left.
bool WatchAll(auto&& more, auto&& watch) {
    bool paid = false;
    for (; more(); paid = true) watch();
    return paid;
}

template <class Supplies> bool OpenSupplies(DataFixture& game, DateTime now) {
    auto& repo = game.Get<Supplies>();
    return WatchAll([&] { return repo.CanWatchAd(now); }, [&] { repo.RecordAdWatch(now); });
}

template <class Packs> bool WatchPackAdverts(DataFixture& game, DateTime now) {
    auto& repo = game.Get<Packs>();
    return WatchAll([&] { return repo.GetAdsWatchedToday(now) < AdvertsADay; }, [&] { repo.RecordAdWatch(now); });
}

const DailyPay DailyPays[] = {
    {"BasicSupplies", OpenSupplies<BasicSuppliesDataRepo>},
    {"BetterSupplies", OpenSupplies<BetterSuppliesDataRepo>},
    {"CoinAdverts", WatchPackAdverts<CoinsDataRepo>},
    {"GemAdverts", WatchPackAdverts<DailyGemsDataRepo>},
    {"FreeCoins",
     [](DataFixture& game, DateTime now) {
         auto& coins = game.Get<CoinsDataRepo>();
         return WatchAll([&] { return !coins.HasClaimedFree(now); }, [&] { coins.RecordFreeClaim(now); });
     }},
    {"FreeGems",
     [](DataFixture& game, DateTime now) {
         auto& gems = game.Get<DailyGemsDataRepo>();
         return WatchAll([&] { return !gems.IsFreeClaimedToday(now); }, [&] { gems.RecordFreeClaim(now); });
     }},
    {"MonthlyCard",
     [](DataFixture& game, DateTime now) {
         auto& card = game.Get<MonthlyCardDataRepo>();
         return WatchAll([&] { return card.CanClaimDailyReward(now); },
                         [&] { card.SetLastClaimTimestamp(now.ToUnixSeconds()); });
     }},
    {"TreasureHuntAdvert",
     [](DataFixture& game, DateTime) {
         auto& hunt = game.Get<TreasureHuntDataRepo>();
         return WatchAll([&] { return !hunt.IsAdWatchedToday(); }, [&] { hunt.MarkAdWatched(); });
     }},
    {"Revivals",
     [](DataFixture& game, DateTime now) {
         auto& revivals = game.Get<RevivalDataRepo>();
         if (revivals.IsNewDayDue(now)) revivals.ResetDailyRevivals(GameDayOf(now).to, 3);
         return WatchAll([&] { return revivals.GetDailyRevivalsRemaining() > 0; },
                         [&] { revivals.DecrementDailyRevival(); });
     }},
};

class PaidDaysTable : public DataFixture, public testing::TestWithParam<DailyPay> {
protected:
    PaidDaysTable() {
        clock.SetUtcNow(FirstDay);
        DataFixture::Start();
    }

    bool TakeAt(DateTime utcNow, bool wentBack = false) {
        clock.SetUtcNow(utcNow);
        if (wentBack) router.Publish(GameTimeWentBackEvent{});
        Step(2);
        return GetParam().take(*this, utcNow);
    }

    /// Two hours into a game day.
    static inline const DateTime FirstDay{2026, 3, 9, 18};
};

// A day paid on a time ahead, which the game's time then goes back from: the day that it goes back into counts as
// paid, the day between pays, the day paid ahead pays nothing again when it comes, and the next pays.
TEST_P(PaidDaysTable, ADayPaidAheadPaysNothingWhenItComesAndTheDaysBetweenPay) {
    ExpectADayPaidAheadToPayOnce([&](DateTime at) { return TakeAt(at, at < clock.UtcNow()) ? 1 : 0; }, FirstDay);
}

INSTANTIATE_TEST_SUITE_P(, PaidDaysTable, testing::ValuesIn(DailyPays),
                         [](const auto& info) { return std::string(info.param.name); });

// A pack claimed for free ahead spends nothing of that day's adverts when it comes, nor an advert the free pack.
TEST(PaidDaysApart, TheFreePackAndTheAdvertsOfADayPaidAheadStayApart) {
    DataFixture game;
    const DateTime monday(2026, 3, 9, 18);
    game.clock.SetUtcNow(monday);
    game.Start();
    auto& coins = game.Get<CoinsDataRepo>();
    auto& gems = game.Get<DailyGemsDataRepo>();
    coins.RecordFreeClaim(monday.AddDays(2));
    gems.RecordAdClaim(monday.AddDays(2));
    game.router.Publish(GameTimeWentBackEvent{});
    EXPECT_EQ(coins.GetAdsWatchedToday(monday.AddDays(2)), 0);
    EXPECT_TRUE(coins.HasClaimedFree(monday.AddDays(2)));
    EXPECT_FALSE(gems.IsFreeClaimedToday(monday.AddDays(2)));
    EXPECT_EQ(gems.GetAdsWatchedToday(monday.AddDays(2)), DailyGemsDataRepo::SpentDay);
}

} // namespace
} // namespace vg
