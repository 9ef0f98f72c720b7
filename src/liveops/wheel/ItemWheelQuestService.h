#pragma once

#include "data/events/ItemWheelDataRepo.h"
#include "liveops/events/EventTaskTrack.h"
#include "liveops/wheel/ItemWheelFeatureConfig.h"

namespace vg {

/// The prize wheel's tasks, which pay chips. Their claims are not reported.
class ItemWheelQuestService final : public EventTaskTrack<ItemWheelDataRepo, ItemWheelQuestConfig> {
public:
    explicit ItemWheelQuestService(Deps deps)
        : EventTaskTrack(deps, {"ITEM_WHEEL", "[ItemWheelQuest]", {}, "type(s)"}) {}
};

} // namespace vg
