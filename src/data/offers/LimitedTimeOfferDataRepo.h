#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/enums/PlayerSegment.h"
#include "core/time/GameCalendar.h"
#include "data/common/Tally.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// How many times one offer has been bought in the current cycle.
struct OfferPurchaseEntry {
    std::string offerId;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(OfferPurchaseEntry, (), (offerId, count))
using OfferPurchases = Tally<OfferPurchaseEntry, &OfferPurchaseEntry::offerId, &OfferPurchaseEntry::count>;

struct LimitedTimeOfferCycleData {
    std::string liveopsId;
    std::string seasonId;
    PlayerSegment cachedSegment = PlayerSegment::Nonpayer; ///< Fixed at the start, so a purchase doesn't swap offers.
    OfferPurchases purchasedOffers;
    std::int64_t lastAutoPopupUnix = 0;
    std::vector<std::string> purchasedOfferIds; ///< Only read by the migration from version 1.
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferCycleData, (),
                      (liveopsId, seasonId, cachedSegment, purchasedOffers, lastAutoPopupUnix, purchasedOfferIds))
VG_DESCRIBE_RANGES(LimitedTimeOfferCycleData, {"purchasedOffers", 0, ValueRanges::Holdings},
                   {"purchasedOfferIds", 0, ValueRanges::Holdings})

struct LimitedTimeOfferData {
    int dataVersion = 2;
    std::vector<LimitedTimeOfferCycleData> cycles;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferData, (), (dataVersion, cycles))
VG_DESCRIBE_RANGES(LimitedTimeOfferData, {"cycles", 0, ValueRanges::Holdings})

/// The running cycle of each stream of limited-time offers. Changes to a stream without a cycle are ignored.
class LimitedTimeOfferDataRepo final : public DataRepo<LimitedTimeOfferData> {
public:
    using DataRepo::DataRepo;

    /// Null when there is none. Good until the next cycle is set.
    const LimitedTimeOfferCycleData* TryGetCycleData(std::string_view liveopsId) const;
    /// Starts a cycle, without purchases, in place of the stream's last one.
    void SetCycleData(std::string liveopsId, std::string seasonId, PlayerSegment cachedSegment);

    int GetPurchaseCount(std::string_view liveopsId, std::string_view offerId) const;
    void IncrementOfferPurchase(std::string_view liveopsId, std::string_view offerId);

    std::int64_t GetLastAutoPopupTimestamp(std::string_view liveopsId) const;
    void RecordAutoPopupShown(std::string_view liveopsId, std::int64_t timestampUnix);

private:
    void ApplyMigrations(int fromVersion) override;
    /// A stream has one cycle: the first that the file holds for it stands, as it is the one that is read, with the
    /// purchases of its copies of the same season.
    bool MendDamage() override;
    /// An offer shown while the game held a time it has since let go of was shown today, and shows again tomorrow.
    bool PullBackTimes(DateTime now) override {
        bool moved = false;
        for (LimitedTimeOfferCycleData& cycle : _runtimeData.cycles) moved |= PullBack(cycle.lastAutoPopupUnix, now);
        return moved;
    }
};

} // namespace vg
