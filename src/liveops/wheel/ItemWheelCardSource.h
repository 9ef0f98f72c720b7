#pragma once

#include "liveops/events/EventCardSource.h"

namespace vg {

class ItemWheelHandler;
class ItemWheelLiveopsService;

extern template class EventCardSource<ItemWheelLiveopsService, ItemWheelHandler>;

/// The hero screen's way to the prize wheel, while a season of its hero theme runs.
class ItemWheelCardSource final : public EventCardSource<ItemWheelLiveopsService, ItemWheelHandler> {
public:
    struct Deps {
        const ItemWheelLiveopsService& feature;
        ITimestampProvider& clock;
        Factory<ItemWheelHandler> handler;
        TaskScope& tasks;
    };
    explicit ItemWheelCardSource(Deps deps);

    /// A season of another theme runs the wheel too, but offers no hero cards.
    bool IsActive() const override;

private:
    const ItemWheelLiveopsService& _feature;
};

} // namespace vg
