#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace vg {

/// How full the bank is, and until when it can be bought or must rest.
struct PiggyBankData {
    int dataVersion = 1;
    float fillPercent = 0;              ///< From 0 to 1.
    std::int64_t breakEndTimestamp = 0; ///< Until when a full bank can be bought.
    std::int64_t cooldownEndTimestamp = 0;
    std::int64_t cooldownStartTimestamp = 0; ///< 0 where an earlier version stored the end alone.
};
BOOST_DESCRIBE_STRUCT(PiggyBankData, (),
                      (dataVersion, fillPercent, breakEndTimestamp, cooldownEndTimestamp, cooldownStartTimestamp))
VG_DESCRIBE_RANGES(PiggyBankData, {"fillPercent", 0, 1}, {"breakEndTimestamp", 0, ValueRanges::LatestDate},
                   {"cooldownEndTimestamp", 0, ValueRanges::LatestDate},
                   {"cooldownStartTimestamp", 0, ValueRanges::LatestDate})

/// How full the piggy bank is, and its two deadlines.
class PiggyBankDataRepo final : public DataRepo<PiggyBankData> {
public:
    using DataRepo::DataRepo;

    void SetFill(float fillPercent) { Store(_runtimeData.fillPercent, fillPercent); }
    void SetBreakEnd(std::int64_t unixTimestamp) { Store(_runtimeData.breakEndTimestamp, unixTimestamp); }
    void SetCooldownEnd(std::int64_t unixTimestamp) { Store(_runtimeData.cooldownEndTimestamp, unixTimestamp); }
    /// The bank rests for `seconds` from `now`.
    void StartCooldown(DateTime now, std::int64_t seconds) {
        _runtimeData.cooldownStartTimestamp = now.ToUnixSeconds();
        Store(_runtimeData.cooldownEndTimestamp, now.ToUnixSeconds() + seconds);
    }
    void ResetBank() { Store(_runtimeData, {.dataVersion = _runtimeData.dataVersion}); }

private:
    /// A cooldown begun on a time that the clock has gone back from lasts as long from now as it was meant to.
    bool PullBackTimes(DateTime now) override {
        const std::int64_t start = _runtimeData.cooldownStartTimestamp;
        if (!PullBack(_runtimeData.cooldownStartTimestamp, now)) return false;
        _runtimeData.cooldownEndTimestamp -= start - _runtimeData.cooldownStartTimestamp;
        return true;
    }
};

} // namespace vg
