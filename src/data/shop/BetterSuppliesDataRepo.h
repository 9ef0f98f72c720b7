#pragma once

#include "base/records/Reflect.h"
#include "core/time/PaidPeriods.h"
#include "data/common/DailyAdsRepo.h"
#include "data/common/PityCounter.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace vg {

/// The better supply chest's pity, and its rewarded adverts on the current game day.
struct BetterSuppliesData {
    int dataVersion = 3;
    EpicPity opensSinceLastEpic;
    int adsWatched = 0;
    std::int64_t adClaimsGameDayStart = 0;
    PaidPeriods paidDays; ///< The game days that opened it for an advert.
};
BOOST_DESCRIBE_STRUCT(BetterSuppliesData, (),
                      (dataVersion, opensSinceLastEpic, adsWatched, adClaimsGameDayStart, paidDays))
VG_DESCRIBE_RANGES(BetterSuppliesData, {"paidDays", 0, PaidPeriods::MostSpans})

/// The day's ad opening of the better supply chest, and its pity.
class BetterSuppliesDataRepo final : public SuppliesRepo<BetterSuppliesData, 1> {
public:
    using SuppliesRepo::SuppliesRepo;

    void IncrementPity() { Store(_runtimeData.opensSinceLastEpic, _runtimeData.opensSinceLastEpic.Next()); }
    void ResetPity() { Store(_runtimeData.opensSinceLastEpic, {}); }
    bool IsEpicGuaranteed() const { return _runtimeData.opensSinceLastEpic.IsGuaranteed(); }
    int GetPityProgress() const { return _runtimeData.opensSinceLastEpic.Count(); }
};

} // namespace vg
