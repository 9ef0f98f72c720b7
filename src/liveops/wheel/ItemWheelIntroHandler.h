#pragma once

#include "base/container/Handler.h"

namespace vg {

class ItemWheelHandler;
class ItemWheelLiveopsService;
class PopupLoader;
struct ItemWheelThemeRegistry;

/// The intro of a new season, which the lobby shows once: confirming it opens the wheel.
class ItemWheelIntroHandler final : public Handler {
public:
    static constexpr float MostSecondsToWait = 5;

    struct Deps {
        PopupLoader& popups;
        ItemWheelLiveopsService& feature;
        const ItemWheelThemeRegistry& themes;
        Factory<ItemWheelHandler> wheel;
    };
    explicit ItemWheelIntroHandler(Deps deps) : _deps(deps) {}

    /// Shows the intro when it is due, once the event knows whether it runs.
    Task<> Execute();

private:
    Deps _deps;
    bool _confirmed = false;
};

} // namespace vg
