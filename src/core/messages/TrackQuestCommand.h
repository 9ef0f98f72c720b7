#pragma once

#include "core/enums/ChallengeType.h"

#include <cstdint>

namespace vg {

/// The player did something that quests count. Levels and qualities keep their highest value; the rest add up.
struct TrackQuestCommand {
    ChallengeType type{};
    std::int64_t value = 1;
};

} // namespace vg
