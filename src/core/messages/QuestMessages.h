#pragma once

#include "core/enums/ChallengeType.h"

#include <cstdint>

namespace vg {

/// Reports something that quests count. Whether `value` is added or kept as a best depends on the type.
struct TrackQuestCommand {
    ChallengeType type = ChallengeType::Login;
    std::int64_t value = 1;

    bool operator==(const TrackQuestCommand&) const = default;
};

} // namespace vg
