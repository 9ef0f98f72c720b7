#pragma once

#include "base/records/Reflect.h"
#include "base/time/DateTime.h"
#include "config/tables/ValueRanges.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace vg {

/// When interstitial adverts were shown, so that they stay capped and spaced.
struct AdFrequencyData {
    int dataVersion = 1;
    std::vector<std::int64_t> interstitialShownTimestamps; ///< Oldest first.
};
BOOST_DESCRIBE_STRUCT(AdFrequencyData, (), (dataVersion, interstitialShownTimestamps))
VG_DESCRIBE_RANGES(AdFrequencyData, {"interstitialShownTimestamps", 0, ValueRanges::Holdings})

/// When the day's interstitial ads were shown, for their cap and spacing.
class AdFrequencyDataRepo final : public DataRepo<AdFrequencyData> {
public:
    using DataRepo::DataRepo;

    /// 0 when none was shown.
    std::int64_t GetLastShownTimestamp() const;
    int GetShownToday(DateTime now) const;
    /// Also forgets the earlier game days.
    void RecordInterstitialShown(DateTime now);
    void ClearHistory() { Store(_runtimeData.interstitialShownTimestamps, {}); }

private:
    bool PullBackTimes(DateTime now) override;
};

} // namespace vg
