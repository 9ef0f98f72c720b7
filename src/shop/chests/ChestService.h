#pragma once

#include "base/tasks/Task.h"
#include "base/time/DateTime.h"
#include "meta/model/rewards/Reward.h"
#include "shop/common/ChestRoll.h"

#include <optional>
#include <string_view>

namespace vg {

class GuidSource;
class IAdmonService;
class IAnalyticsService;
class InventoryDataRepo;
class Random;
class RewardGrantService;
class Router;
class SevenDayChallengeDataRepo;
class SheetDatabaseSo;
class TaskScope;

/// The services that every chest needs.
struct ChestCounter {
    InventoryDataRepo& inventory;
    SevenDayChallengeDataRepo& challenge;
    const SheetDatabaseSo& sheets;
    RewardGrantService& grants;
    IAdmonService& ads;
    IAnalyticsService& analytics;
    Random& random;
    GuidSource& guids;
    Router& router;
    TaskScope& tasks;
};

/// One chest's prices, and its names in analytics.
struct ChestTerms {
    RewardKind key;
    int singleGemCost = 0; ///< 0: not sold for gems.
    int multiGemCost = 0;
    std::string_view source;
    std::string_view keyCurrency;
    std::string_view singleSpend;
    std::string_view multiSpend;
};

/// One chest or ten, for keys or for gems.
struct ChestOrder {
    bool withGems = false;
    bool isMulti = false;

    int Count() const;
    bool operator==(const ChestOrder&) const = default;
};

struct ChestOpenResult {
    Reward prize;
    ChestRoll roll;
};

/// The openings since the last Epic and since the last top prize, for a chest that counts them.
struct PityProgress {
    int epic = 0;
    int top = 0;
};

/// What the shop's four chests share: paying, rolling, picking and granting. Each brings its odds and its pity.
class ChestService {
public:
    using Results = std::vector<ChestOpenResult>;

    virtual ~ChestService() = default;

    const ChestTerms& Terms() const { return _terms; }
    virtual bool IsUnlocked() const { return true; }
    virtual PityProgress GetPityProgress() const { return {}; }
    /// One of each top prize.
    std::vector<Reward> GetTopPrizes() const;

    int GetKeyCount() const;
    /// In gems or in keys, as the order says.
    int PriceOf(ChestOrder order) const;
    bool CanAfford(ChestOrder order) const;
    /// Pays, rolls and grants. Gives nothing, and takes nothing, when the chest is locked, too dear or empty.
    Results Open(ChestOrder order);

    virtual int GetAdClaimsRemaining(DateTime /*utcNow*/) const { return 0; }
    /// Opens one chest once the advert has been watched, whatever becomes of the caller.
    Future<Results> OpenWithAd(DateTime utcNow);

protected:
    ChestService(const ChestCounter& counter, const ChestTerms& terms) : _counter(counter), _terms(terms) {}

    /// Rolls one opening, and moves the pity counters. `owesEpic` marks the last of ten that had no Epic.
    virtual ChestRoll Roll(bool owesEpic) = 0;
    // These three deal in gear unless they are overridden.
    virtual bool HasStock() const;
    virtual Reward PickPrize(const ChestRoll& roll);
    virtual std::vector<Reward> ListPrizes(const ChestRoll& roll) const;
    virtual void RecordAdWatch(DateTime /*utcNow*/) {}

    /// From 0 to 100.
    float Draw() const;

    const ChestCounter& _counter;

private:
    void Pay(ChestOrder order);
    Results RollAndGrant(int count);
    Task<Results> WatchAdAndOpen(DateTime utcNow);

    ChestTerms _terms;
    bool _isShowingAd = false;
};

} // namespace vg
