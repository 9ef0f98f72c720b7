#include "base/signals/Router.h"
#include "config/tables/CoinCaveDifficulty.h"
#include "config/tables/ItemWeight.h"
#include "core/messages/TimeMessages.h"
#include "liveops/coincave/CoinCaveService.h"
#include "liveops/patrol/PatrolQuickEarningService.h"
#include "liveops/tower/TreasureTowerService.h"
#include "tests/core/support/PaidAheadWalk.h"
#include "tests/liveops/support/SideModesFixture.h"

namespace vg {
namespace {

class PaidDaysTable;

/// What pays once a game day, and how the test takes all of it.
struct DailyPay {
    std::string_view name;
    bool (PaidDaysTable::*take)();
};
void PrintTo(const DailyPay& pay, std::ostream* out) { *out << pay.name; }

class PaidDaysTable : public SideModesFixture, public testing::WithParamInterface<DailyPay> {
public:
    // Each is true when something paid.
    bool SpendTowerTickets() { return SpendEveryTicket(Get<TreasureTowerService>()) > 0; }
    bool SpendCaveTickets() { return SpendEveryTicket(Get<CoinCaveService>()) > 0; }
    bool WatchTowerAdvert() {
        auto& tower = Get<TreasureTowerService>();
        if (!tower.HasRewardedAd()) return false;
        tower.GrantAdTicket();
        return true;
    }
    bool WatchCaveAdvert() {
        auto& cave = Get<CoinCaveService>();
        if (!cave.HasRewardedAd()) return false;
        cave.MarkRewardedAdUsed();
        return true;
    }
    bool TakeQuickEarnings() {
        bool paid = false;
        while (Get<PatrolQuickEarningService>().ClaimWithAdComplete()) paid = true;
        return paid;
    }

protected:
    PaidDaysTable() {
        Tables().coinCaveDifficulties.clear();
        Tables().coinCaveDifficulties.push_back({1, 1000, 1, 1});
        ItemWeight row;
        row.chapter = 1;
        row.patrolHourlyCoins = 60;
        Tables().itemWeights = {row};
        Boot();
    }

    bool Take() { return (this->*GetParam().take)(); }
    bool TakeAt(DateTime utcNow, bool wentBack = false) {
        SetClock(utcNow);
        if (wentBack) Get<Router>().Publish(GameTimeWentBackEvent{});
        RunFrames(2);
        return Take();
    }
};

// A day paid on a time ahead, which the game's time then goes back from: the day that it goes back into counts as
// paid, the day between pays, the day paid ahead pays nothing again when it comes, and the next pays.
TEST_P(PaidDaysTable, ADayPaidAheadPaysNothingWhenItComesAndTheDaysBetweenPay) {
    ExpectADayPaidAheadToPayOnce([&](DateTime at) { return TakeAt(at, at < host.Clock().UtcNow()) ? 1 : 0; },
                                 host.Clock().UtcNow());
}

const DailyPay DailyPays[] = {
    {"TowerTickets", &PaidDaysTable::SpendTowerTickets},        {"CaveTickets", &PaidDaysTable::SpendCaveTickets},
    {"TowerAdvert", &PaidDaysTable::WatchTowerAdvert},          {"CaveAdvert", &PaidDaysTable::WatchCaveAdvert},
    {"PatrolQuickEarnings", &PaidDaysTable::TakeQuickEarnings},
};

INSTANTIATE_TEST_SUITE_P(, PaidDaysTable, testing::ValuesIn(DailyPays),
                         [](const auto& info) { return std::string(info.param.name); });

class AdvertDays : public SideModesFixture {
protected:
    AdvertDays() {
        Tables().coinCaveDifficulties.clear();
        Tables().coinCaveDifficulties.push_back({1, 1000, 1, 1});
        Boot();
    }

    void MoveTo(DateTime utcNow, bool wentBack = false) {
        SetClock(utcNow);
        if (wentBack) Get<Router>().Publish(GameTimeWentBackEvent{});
        RunFrames(2);
    }

    TreasureTowerService& tower = Get<TreasureTowerService>();
    CoinCaveService& cave = Get<CoinCaveService>();
};

// The advert is the day's own, apart from its tickets: one watched ahead gives nothing when its day comes, even where
// the day between watched none.
TEST_F(AdvertDays, AnAdvertWatchedAheadGivesNothingWhenItsDayComesThoughTheDayBeforeWatchedNone) {
    const DateTime start = host.Clock().UtcNow();
    MoveTo(start.AddDays(2));
    tower.GrantAdTicket();
    cave.MarkRewardedAdUsed();
    MoveTo(start.AddHours(1), true);
    EXPECT_FALSE(tower.HasRewardedAd());
    EXPECT_FALSE(cave.HasRewardedAd());
    MoveTo(start.AddDays(1));
    EXPECT_TRUE(tower.HasRewardedAd());
    EXPECT_TRUE(cave.HasRewardedAd());
    MoveTo(start.AddDays(2).AddHours(1));
    EXPECT_FALSE(tower.HasRewardedAd());
    EXPECT_FALSE(cave.HasRewardedAd());
}

} // namespace
} // namespace vg
