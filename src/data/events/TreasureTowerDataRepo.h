#pragma once

#include "base/records/Reflect.h"
#include "base/text/GuidSource.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace vg {

/// The tower's tickets, when they were last refilled, and the seed of the run under way.
struct TreasureTowerData {
    int dataVersion = 1;
    int tickets = 1;
    std::int64_t lastRefreshTime = 0;
    bool rewardAdUsed = false;
    int seed = 0; ///< Decides the crates of the current run.
};
BOOST_DESCRIBE_STRUCT(TreasureTowerData, (), (dataVersion, tickets, lastRefreshTime, rewardAdUsed, seed))
VG_DESCRIBE_RANGES(TreasureTowerData, {"tickets", 0, ValueRanges::Stock},
                   {"lastRefreshTime", 0, ValueRanges::LatestDate})

/// The day's tickets for the tower, and the seed of its run.
class TreasureTowerDataRepo final : public DataRepo<TreasureTowerData> {
public:
    static constexpr int TicketsPerDay = 1;

    struct Deps {
        GuidSource& seeds;
    };
    TreasureTowerDataRepo(Deps deps, SaveSlot slot) : DataRepo(std::move(slot)), _deps(deps) {
        _runtimeData.seed = _deps.seeds.NewSeed();
    }

    void RegenerateSeed() { Store(_runtimeData.seed, _deps.seeds.NewSeed()); }

    bool IsTicketRefreshNeeded(std::int64_t utcNowEpoch) const {
        return _runtimeData.lastRefreshTime < GetGameDayStart(DateTime::FromUnixSeconds(utcNowEpoch)).ToUnixSeconds();
    }
    /// Tickets left from before are not kept.
    void RefreshTickets(int ticketCount, std::int64_t utcNowEpoch) {
        _runtimeData.lastRefreshTime = utcNowEpoch;
        Store(_runtimeData.tickets, ticketCount);
    }
    void ConsumeTicket() { TryTake(_runtimeData.tickets); }

    void MarkRewardedAdUsed() { Store(_runtimeData.rewardAdUsed, true); }
    void ClearAdUsed() { Store(_runtimeData.rewardAdUsed, false); }

private:
    Deps _deps;

private:
    bool PullBackTimes(DateTime now) override { return PullBack(_runtimeData.lastRefreshTime, now); }
};

} // namespace vg
