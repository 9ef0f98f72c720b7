#pragma once

#include "base/records/Reflect.h"
#include "core/time/PaidPeriods.h"
#include "data/common/DailyAdsRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace vg {

/// The rewarded adverts watched for the basic supply chest on the current game day.
struct BasicSuppliesData {
    int dataVersion = 3;
    int adsWatched = 0;
    std::int64_t adClaimsGameDayStart = 0;
    PaidPeriods paidDays; ///< The game days that opened it.
};
BOOST_DESCRIBE_STRUCT(BasicSuppliesData, (), (dataVersion, adsWatched, adClaimsGameDayStart, paidDays))
VG_DESCRIBE_RANGES(BasicSuppliesData, {"paidDays", 0, PaidPeriods::MostSpans})

/// The day's ad openings of the basic supply chest.
class BasicSuppliesDataRepo final : public SuppliesRepo<BasicSuppliesData, 3> {
public:
    using SuppliesRepo::SuppliesRepo;
};

} // namespace vg
