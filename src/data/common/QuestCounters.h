#pragma once

#include "core/enums/ChallengeType.h"
#include "data/common/Tally.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace vg {

/// One count of what the player has done, by the kind of challenge that it measures.
struct QuestProgress {
    ChallengeType type = ChallengeType::Login;
    std::int64_t value = 0;
};
BOOST_DESCRIBE_STRUCT(QuestProgress, (), (type, value))

/// The lifetime quest counters, or a snapshot of them from which a day, a week or a season measures its progress.
using QuestCounters = Tally<QuestProgress, &QuestProgress::type, &QuestProgress::value>;

} // namespace vg
