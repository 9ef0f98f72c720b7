/*
 * Defines the three gear chests, which differ in their terms, odds and pity and leave paying and
 * granting to `ChestService`. The basic chest has a scripted prize for the tutorial, the better
 * one counts towards an Epic and has a special first opening, and the S-grade one tracks two
 * guarantees. The basic and better chests can also be opened with adverts, and their repositories
 * keep the daily count.
 */
#include "shop/chests/SupplyChests.h"

#include "base/files/KeyValueSettings.h"
#include "base/math/Random.h"
#include "core/text/Loc.h"
#include "data/shop/BasicSuppliesDataRepo.h"
#include "data/shop/BetterSuppliesDataRepo.h"
#include "data/shop/SGradePityDataRepo.h"
#include "meta/tutorial/IFTUEService.h"
#include "platform/notifications/INotificationService.h"
#include "shop/common/ShopConstants.h"

#include <algorithm>

namespace vg {
namespace {

using namespace ShopConstants;

// The gem cost for ten is left at 0, so `CanAfford` refuses that order; ten at once takes keys.
constexpr ChestTerms BasicTerms{.key = RewardKind::BasicKey,
                                .singleGemCost = BasicSuppliesGemCost,
                                .source = "basic_supplies",
                                .keyCurrency = "key_basic",
                                .singleSpend = "basic_supplies",
                                .multiSpend = "basic_multi"};
// With both gem costs at 0, this chest opens only with keys or an advert.
constexpr ChestTerms BetterTerms{.key = RewardKind::BetterKey,
                                 .source = "better_supplies",
                                 .keyCurrency = "key_better",
                                 .singleSpend = "better_supplies",
                                 .multiSpend = "better_multi"};
constexpr ChestTerms SGradeTerms{.key = RewardKind::SGradeKey,
                                 .singleGemCost = PremiumSingleOpenCost,
                                 .multiGemCost = PremiumMultiOpenCost,
                                 .source = "sgrade_supplies",
                                 .keyCurrency = "key_sgrade",
                                 .singleSpend = "sgrade_single",
                                 .multiSpend = "sgrade_multi"};

constexpr char TutorialPrize[] = "eqp_pistol";
constexpr std::string_view FirstOpenSetting = "better_supplies_first_opened";
constexpr int BetterSuppliesReminder = 3001;

// Clamped at zero: with a limit of 3 and 5 watched, the answer is 0 and not -2.
int AdsLeft(auto& repo, DateTime utcNow) { return std::max(0, repo.MaxAdsPerDay - repo.GetAdsWatchedToday(utcNow)); }

} // namespace

BasicSuppliesService::BasicSuppliesService(Deps deps) : ChestService(deps.counter, BasicTerms), _deps(deps) {}

int BasicSuppliesService::GetAdClaimsRemaining(DateTime utcNow) const { return AdsLeft(_deps.repo, utcNow); }

ChestRoll BasicSuppliesService::Roll(bool) {
    // Until the shop intro has been seen there is no draw, and the default roll is used.
    // `PickPrize` tests the same flag, so the scripted rarity and the scripted prize go together.
    return _deps.tutorial.HasSeenShopIntro() ? RollChest(BasicOdds, Draw()) : ChestRoll{};
}

Reward BasicSuppliesService::PickPrize(const ChestRoll& roll) {
    return _deps.tutorial.HasSeenShopIntro() ? ChestService::PickPrize(roll)
                                             : Reward::Equipment(TutorialPrize, roll.rarity, 1, 1);
}

void BasicSuppliesService::RecordAdWatch(DateTime utcNow) { _deps.repo.RecordAdWatch(utcNow); }

BetterSuppliesService::BetterSuppliesService(Deps deps) : ChestService(deps.counter, BetterTerms), _deps(deps) {}

// Only the Epic count is set; the top count stays 0, as this chest keeps none.
PityProgress BetterSuppliesService::GetPityProgress() const { return {_deps.repo.GetPityProgress()}; }

int BetterSuppliesService::GetAdClaimsRemaining(DateTime utcNow) const { return AdsLeft(_deps.repo, utcNow); }

ChestRoll BetterSuppliesService::Roll(bool) {
    // Must be read before the increment below, which would otherwise count the current opening
    // towards its own guarantee.
    const ChestGuarantee owed{.epic = _deps.repo.IsEpicGuaranteed()};
    _deps.repo.IncrementPity();
    if (!_deps.settings.GetBool(FirstOpenSetting)) {
        _deps.settings.SetBool(FirstOpenSetting, true);
        // The first opening draws from above the combined top and Epic shares: with shares of 1
        // and 4, from 5 to 100. It returns before the reset, so it counts as one step of pity. The
        // setting is stored first, so this happens once.
        return RollChest(BetterOdds, _counter.random.Range(BetterOdds.top + BetterOdds.epic, 100.f));
    }

    const ChestRoll roll = RollChest(BetterOdds, Draw(), owed);
    if (roll.IsEpic()) _deps.repo.ResetPity();
    return roll;
}

void BetterSuppliesService::RecordAdWatch(DateTime utcNow) {
    _deps.repo.RecordAdWatch(utcNow);
    // The reminder is scheduled only when the last advert of the day is used up, and is timed for
    // the next game day, when more become available.
    if (_deps.repo.CanWatchAd(utcNow)) return;
    _deps.notifications.ScheduleNotification(BetterSuppliesReminder, Loc::Get("Shop/BetterSuppliesReady"),
                                             Loc::Get("Shop/OpenItNowForA"),
                                             static_cast<std::int64_t>(TimeUntilNextGameDay(utcNow).TotalSeconds()));
}

SGradeSuppliesService::SGradeSuppliesService(Deps deps) : ChestService(deps.counter, SGradeTerms), _pity(deps.pity) {}

PityProgress SGradeSuppliesService::GetPityProgress() const {
    const auto [epic, top] = _pity.GetPityProgress();
    return {epic, top};
}

ChestRoll SGradeSuppliesService::Roll(bool owesEpic) {
    const ChestRoll roll =
        RollChest(SGradeOdds, Draw(), {owesEpic || _pity.IsEpicGuaranteed(), _pity.IsSGradeGuaranteed()});
    // The resets follow the increment so that a hit leaves its counter at 0. They are separate
    // tests, so one roll may clear both counters.
    _pity.IncrementOpenCount();
    if (roll.isTop) _pity.ResetSGradePity();
    if (roll.IsEpic()) _pity.ResetEpicPity();
    return roll;
}

} // namespace vg
