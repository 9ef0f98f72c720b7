/*
 * Ties the shared event task track to the trail's saved data and quest config, and adds nothing
 * beyond the three strings that identify it.
 */
#pragma once

#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/events/EventTaskTrack.h"
#include "liveops/trail/TreasureHuntEventConfig.h"

namespace vg {

/// The trail's tasks, which pay shears.
class TreasureHuntQuestService final : public EventTaskTrack<TreasureHuntDataRepo, TreasureHuntQuestConfig> {
public:
    explicit TreasureHuntQuestService(Deps deps)
        : EventTaskTrack(deps, {"FOREST_TRAIL", "[ForestTrailQuest]", "forest_trail_task"}) {}
};

} // namespace vg
