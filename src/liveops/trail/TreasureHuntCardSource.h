#pragma once

#include "liveops/events/EventCardSource.h"

namespace vg {

class TreasureHuntBoardHandler;
class TreasureHuntLiveopsService;

extern template class EventCardSource<TreasureHuntLiveopsService, TreasureHuntBoardHandler>;

/// The hero screen's way to the forest trail, while its event runs.
class TreasureHuntCardSource final : public EventCardSource<TreasureHuntLiveopsService, TreasureHuntBoardHandler> {
public:
    struct Deps {
        const TreasureHuntLiveopsService& feature;
        ITimestampProvider& clock;
        Factory<TreasureHuntBoardHandler> board;
        TaskScope& tasks;
    };
    explicit TreasureHuntCardSource(Deps deps);
};

} // namespace vg
