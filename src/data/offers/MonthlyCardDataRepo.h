#pragma once

#include "base/records/Reflect.h"
#include "base/time/DateTime.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace vg {

/// The packs that last for a time, or for good, and whose ends this record keeps.
enum class MonthlyPackType { AdFree, MonthlyCard, VeilgateBooster };
BOOST_DESCRIBE_ENUM(MonthlyPackType, AdFree, MonthlyCard, VeilgateBooster)

struct MonthlyCardData {
    int dataVersion = 3;
    std::int64_t adFreeExpiryTimestamp = 0; ///< From when ads were removed for a time, not for good.
    bool adFreeLifetime = false;
    std::int64_t monthlyCardExpiryTimestamp = 0;
    std::int64_t monthlyCardLastClaimTimestamp = 0;
    std::int64_t veilgateBoosterExpiryTimestamp = 0;
    PaidPeriods paidDays; ///< The game days whose card gifts were claimed, which stay claimed when the clock goes back.
};
BOOST_DESCRIBE_STRUCT(MonthlyCardData, (),
                      (dataVersion, adFreeExpiryTimestamp, adFreeLifetime, monthlyCardExpiryTimestamp,
                       monthlyCardLastClaimTimestamp, veilgateBoosterExpiryTimestamp, paidDays))
VG_DESCRIBE_RANGES(MonthlyCardData, {"paidDays", 0, PaidPeriods::MostSpans})

/// The passes that the player holds, and until when.
class MonthlyCardDataRepo final : public DataRepo<MonthlyCardData> {
public:
    using DataRepo::DataRepo;

    /// 0 for a pass that was never bought.
    std::int64_t GetExpiryTimestamp(MonthlyPackType type) const;
    void SetExpiry(MonthlyPackType type, std::int64_t unixTimestamp);
    bool IsActive(MonthlyPackType type, DateTime now) const { return now.ToUnixSeconds() < GetExpiryTimestamp(type); }

    bool IsAdFreeLifetime() const { return _runtimeData.adFreeLifetime; }
    void SetAdFreeLifetime(bool value) { StoreIfChanged(_runtimeData.adFreeLifetime, value); }

    /// Once a game day. Whether the card is active is a separate question.
    bool CanClaimDailyReward(DateTime now) const;
    /// The card's gift of the game day that holds `unixTimestamp` was claimed; 0 when a card begins or ends, so that
    /// the next card's gift is due at once.
    void SetLastClaimTimestamp(std::int64_t unixTimestamp) {
        if (unixTimestamp == 0)
            _runtimeData.paidDays = {};
        else
            _runtimeData.paidDays.insert(GameDayOf(DateTime::FromUnixSeconds(unixTimestamp)));
        Store(_runtimeData.monthlyCardLastClaimTimestamp, unixTimestamp);
    }

private:
    void ApplyMigrations(int fromVersion) override;

private:
    bool PullBackTimes(DateTime now) override {
        return PullBackBefore(_runtimeData.monthlyCardLastClaimTimestamp, now);
    }
};

} // namespace vg
