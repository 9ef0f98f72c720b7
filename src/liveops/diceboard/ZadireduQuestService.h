#pragma once

#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/ZadireduEventConfig.h"
#include "liveops/events/EventTaskTrack.h"

namespace vg {

/// The dice board's tasks, which pay dice.
class ZadireduQuestService final : public EventTaskTrack<ZadireduBoardDataRepo, ZadireduQuestConfig> {
public:
    explicit ZadireduQuestService(Deps deps)
        : EventTaskTrack(deps, {"ZADIREDU", "[ZadireduQuest]", "veilgate_board_task"}) {}
};

} // namespace vg
