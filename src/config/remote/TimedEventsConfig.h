#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace vg {

/// A repeating schedule: from its epoch on, a window of the event and then a gap.
struct TimedEventAnchor {
    std::string anchor_id;
    std::int64_t anchor_epoch = 0;
    std::string event_type;
    std::string event_sub_type;
    std::int64_t duration_seconds = 0;
    std::int64_t gap_seconds = 0;
    std::string attachment_name; ///< The variant of the event that runs in the window.
    int event_index = 0;

    /// The key that a feature is scheduled under.
    [[nodiscard]] std::string GetCompositeEventType() const {
        return event_sub_type.empty() ? event_type : event_type + "_" + event_sub_type;
    }
};
BOOST_DESCRIBE_STRUCT(TimedEventAnchor, (),
                      (anchor_id, anchor_epoch, event_type, event_sub_type, duration_seconds, gap_seconds,
                       attachment_name, event_index))
// A window or a gap that is empty or negative is no fault of the whole schedule: the schedule leaves out an anchor
// whose cycle is not positive and keeps the others, so such an anchor is taken as it stands.
VG_DESCRIBE_RANGES(TimedEventAnchor, {"anchor_epoch", 0, ValueRanges::LatestDate},
                   {"duration_seconds", -ValueRanges::Seconds, ValueRanges::Seconds},
                   {"gap_seconds", -ValueRanges::Seconds, ValueRanges::Seconds},
                   {"event_index", 0, ValueRanges::Levels})

struct TimedEventsConfig {
    std::vector<TimedEventAnchor> anchors;
};
BOOST_DESCRIBE_STRUCT(TimedEventsConfig, (), (anchors))
VG_DESCRIBE_RANGES(TimedEventsConfig, {"anchors", 0, ValueRanges::Schedules})

} // namespace vg
