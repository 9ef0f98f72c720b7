#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct EventContext;

/// The last window of a timed feature that the player took part in.
struct LiveopsCycleState {
    std::string liveOpsType;
    std::string liveopsId;
    std::string seasonId;
    std::string attachmentName;
    std::int64_t eventStartTimestamp = 0;
    std::int64_t eventEndTimestamp = 0;
    int displayIndex = 0; ///< The season's number, as the player sees it.
    /// The window began on a time that the game's clock has since gone back from; its times were pulled back to then.
    bool pulledBack = false;
    /// The first second of each window in which the feature began a season. A window paid its season when it began
    /// it, also on a time ahead that the clock has since gone back from, and begins none again when it comes.
    PaidPeriods seasonsBegun;

    bool IsEmpty() const { return liveopsId.empty(); }
};
BOOST_DESCRIBE_STRUCT(LiveopsCycleState, (),
                      (liveOpsType, liveopsId, seasonId, attachmentName, eventStartTimestamp, eventEndTimestamp,
                       displayIndex, pulledBack, seasonsBegun))
VG_DESCRIBE_RANGES(LiveopsCycleState, {"seasonsBegun", 0, PaidPeriods::MostSpans})

struct LiveopsData {
    int dataVersion = 5;
    std::vector<LiveopsCycleState> cycles;
};
BOOST_DESCRIBE_STRUCT(LiveopsData, (), (dataVersion, cycles))
VG_DESCRIBE_RANGES(LiveopsData, {"cycles", 0, ValueRanges::Holdings})

/// Lets a timed feature know, after a restart, whether it is still in the same season.
class LiveopsDataRepo final : public DataRepo<LiveopsData> {
public:
    using DataRepo::DataRepo;

    /// An empty state for a feature that has never been active.
    LiveopsCycleState GetCycleState(std::string_view liveOpsType) const { return FindCycleState(liveOpsType); }
    /// The same without a copy, kept until the state is next changed.
    const LiveopsCycleState& FindCycleState(std::string_view liveOpsType) const;
    void SetCycleState(LiveopsCycleState state);

    /// The feature's first season.
    void InitCycleState(std::string_view liveOpsType, const EventContext& context);
    /// A new season.
    void RotateCycle(std::string_view liveOpsType, const EventContext& context);
    /// Another anchor takes over the running season, which keeps its id, start and number. After a window has taken
    /// the season over (`TakeOver`), the season's own window takes its start and number back when it comes.
    void SwapConfig(std::string_view liveOpsType, const EventContext& context);
    /// The open window takes over a season that began on a time that the clock has gone back from: the season keeps
    /// its id, and so the feature its progress; the window gives its own id, times and number.
    void TakeOver(std::string_view liveOpsType, const EventContext& context);

private:
    /// A window that began ahead of `now` was entered on a time that the clock has let go of. Its times come back to
    /// now, and it is marked for the engine, which has the next open window take its season over.
    bool PullBackTimes(DateTime now) override;
    /// A feature has one cycle: the first that the file holds for it stands, as it is the one that is read.
    bool MendDamage() override;
};

} // namespace vg
