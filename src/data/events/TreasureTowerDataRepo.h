#pragma once

#include "base/records/Reflect.h"
#include "base/text/GuidSource.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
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
    int seed = 0;           ///< Decides the crates of the current run.
    PaidPeriods paidDays;   ///< The game days refilled, which stay refilled when the game's clock goes back.
    PaidPeriods adPaidDays; ///< The game days whose advert gave its ticket.
};
BOOST_DESCRIBE_STRUCT(TreasureTowerData, (),
                      (dataVersion, tickets, lastRefreshTime, rewardAdUsed, seed, paidDays, adPaidDays))
VG_DESCRIBE_RANGES(TreasureTowerData, {"tickets", 0, ValueRanges::Stock},
                   {"lastRefreshTime", 0, ValueRanges::LatestDate}, {"paidDays", 0, PaidPeriods::MostSpans},
                   {"adPaidDays", 0, PaidPeriods::MostSpans})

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

    /// Whether the game day of `utcNow` has yet to refill, at any time of the game.
    bool IsTicketRefreshNeeded(DateTime utcNow) const {
        return IsDue(GameDayOf(utcNow), _runtimeData.lastRefreshTime, _runtimeData.paidDays);
    }
    /// The game day of `utcNow` refills, with its advert. Tickets left from before are not kept.
    void RefreshTickets(int ticketCount, DateTime utcNow) {
        _runtimeData.lastRefreshTime = utcNow.ToUnixSeconds();
        _runtimeData.paidDays.insert(GameDayOf(utcNow));
        _runtimeData.rewardAdUsed = false;
        Store(_runtimeData.tickets, ticketCount);
    }
    void ConsumeTicket() { TryTake(_runtimeData.tickets); }

    /// Used in the game day of `utcNow`, or on an earlier time of the game that lay in it.
    bool IsRewardedAdUsed(DateTime utcNow) const {
        return _runtimeData.rewardAdUsed || _runtimeData.adPaidDays.Covers(utcNow);
    }
    /// The advert of the game day of `utcNow` gave its ticket.
    void MarkRewardedAdUsed(DateTime utcNow) {
        _runtimeData.adPaidDays.insert(GameDayOf(utcNow));
        Store(_runtimeData.rewardAdUsed, true);
    }

private:
    Deps _deps;

private:
    bool PullBackTimes(DateTime now) override { return PullBackBefore(_runtimeData.lastRefreshTime, now); }
};

} // namespace vg
