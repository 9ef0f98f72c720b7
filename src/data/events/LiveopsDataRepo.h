#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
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

    bool IsEmpty() const { return liveopsId.empty(); }
};
BOOST_DESCRIBE_STRUCT(LiveopsCycleState, (),
                      (liveOpsType, liveopsId, seasonId, attachmentName, eventStartTimestamp, eventEndTimestamp,
                       displayIndex))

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
    /// Another anchor takes over the running season, which keeps its id, start and number.
    void SwapConfig(std::string_view liveOpsType, const EventContext& context);
};

} // namespace vg
