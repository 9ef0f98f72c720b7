/*
 * Declares the dice board's event service, which binds the shared event engine to this event's
 * save, config and quest types. The behaviour comes from the base and from the descriptor that the
 * constructor hands it.
 */
#pragma once

#include "base/container/Handler.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/ZadireduEventConfig.h"
#include "liveops/diceboard/ZadireduQuestService.h"
#include "liveops/events/EventFeature.h"

namespace vg {

class ZadireduIntroHandler;

using ZadireduEventTimeStatus = EventTimeStatus;

/// The dice board's link to the timed-event engine: its season, its record and its generator of dice.
class ZadireduLiveopsService final
    : public EventFeature<ZadireduBoardDataRepo, ZadireduEventConfig, ZadireduQuestService> {
public:
    static constexpr std::string_view Type = "veilgate_board";
    static constexpr std::string_view IntroShownKeyPrefix = "ZadireduIntroShown_";

    struct Deps {
        ZadireduBoardDataRepo& data;
        const ZadireduEventRemoteConfig& section;
        const PlayerDataRepo& player;
        ZadireduQuestService& quests;
        ITimestampProvider& clock;
        KeyValueSettings& settings;
        Router& router;
        // A factory, not the handler itself: the handler's own deps take this service, so neither
        // could be built first.
        Factory<ZadireduIntroHandler> intro;
    };
    explicit ZadireduLiveopsService(Deps deps);
};

} // namespace vg
