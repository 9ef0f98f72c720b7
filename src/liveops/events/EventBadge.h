#pragma once

#include "base/container/Handler.h"
#include "liveops/events/EventTimeStatus.h"
#include "ui/lobby/ILobbyBadge.h"

#include <string>

namespace vg {

/// What every timed event's badge in the lobby is, but for its node's name and what a tap on it reports: the trail's
/// and the wheel's report nothing of their own.
LobbyBadgeInfo EventBadgeInfo(std::string_view name, decltype(LobbyBadgeInfo::tapName) tapName = {});

/// The time an event has left as its badge shows it, or that it has finished.
std::string_view EventBadgeCaption(const EventTimeStatus& status, BadgeCountdown& countdown);

/// A timed event's badge in the lobby: shown while the event says so, with the time it has left, opening the event's
/// screen while it runs and settling what is left to collect once it has ended. `Feature` is the event's link to the
/// engine (`ShouldShowBadge`, `IsPendingComplete`, `GetTimeStatus`), `Screen` the handler of its screen and `Settler`
/// the one that pays what is left. The event's own badge says what it is called, whether anything waits for the
/// player and which icon it wears.
template <class Feature, class Screen, class Settler> class EventBadge : public ILobbyBadge {
public:
    /// What the badge needs of its event, and the task of `Settler` that pays what is left once the event has ended.
    struct Parts {
        Feature& feature;
        Factory<Screen> screen;
        Factory<Settler> settler;
        Task<> (Settler::*settle)();
    };
    explicit EventBadge(Parts parts) : _parts(parts) {}

    bool IsVisible() override { return _parts.feature.ShouldShowBadge(); }
    std::string_view Caption() const override { return EventBadgeCaption(_parts.feature.GetTimeStatus(), _countdown); }

    Task<> Open() override;

protected:
    /// False while the screen can't open yet; the event then tells the player why.
    virtual bool ReadyToOpen() { return true; }

private:
    Parts _parts;
    mutable BadgeCountdown _countdown;
};

// Defined here but instantiated once, in the event's own badge: its header declares the instance `extern`, so that
// only the file that knows the event's screen whole builds it.
template <class Feature, class Screen, class Settler> Task<> EventBadge<Feature, Screen, Settler>::Open() {
    if (_parts.feature.IsPendingComplete()) {
        co_await _parts.settler.Run(_parts.settle);
        co_return;
    }
    if (!ReadyToOpen()) co_return;
    co_await _parts.screen.Execute();
}

} // namespace vg
