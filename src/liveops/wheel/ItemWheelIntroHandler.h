#pragma once

#include "liveops/events/EventIntroHandler.h"

namespace vg {

class ItemWheelHandler;
class ItemWheelLiveopsService;
struct ItemWheelThemeRegistry;

extern template class EventIntroHandler<ItemWheelLiveopsService, ItemWheelHandler>;

/// The intro of a new season, which the lobby shows once: confirming it opens the wheel.
class ItemWheelIntroHandler final : public EventIntroHandler<ItemWheelLiveopsService, ItemWheelHandler> {
public:
    struct Deps {
        PopupLoader& popups;
        ItemWheelLiveopsService& feature;
        const ItemWheelThemeRegistry& themes;
        Factory<ItemWheelHandler> wheel;
    };
    explicit ItemWheelIntroHandler(Deps deps);

private:
    std::optional<EventIntroLook> Look() override;

    Deps _deps;
};

} // namespace vg
