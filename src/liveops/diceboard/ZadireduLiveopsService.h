#pragma once

#include "config/remote/ZadireduEventConfig.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/ZadireduQuestService.h"
#include "liveops/events/EventFeature.h"

namespace vg {

using ZadireduEventTimeStatus = EventTimeStatus;

/// The dice board's link to the timed-event engine: its season, its record and its generator of dice.
class ZadireduLiveopsService final
    : public EventFeature<ZadireduBoardDataRepo, ZadireduEventConfig, ZadireduQuestService> {
public:
    static constexpr std::string_view Type = "veilgate_board";
    static constexpr std::string_view IntroShownKeyPrefix = "ZadireduIntroShown_";

    explicit ZadireduLiveopsService(Deps deps);
};

} // namespace vg
