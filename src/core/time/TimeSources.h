#pragma once

#include "base/tasks/Task.h"
#include "base/time/DateTime.h"

namespace vg {

class HeldClock;
class IHttpClient;
class Scheduler;

/// Somewhere to ask the time that is harder to fool than the device's calendar.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;

    /// Never answers within the calling frame. A failure is logged and gives none.
    virtual Task<std::optional<DateTime>> ReadAsync() = 0;
    /// How long to stay out of the way of the start-up's own requests, if nobody needs the time sooner.
    virtual float FirstReadDelay() const = 0;
    /// Whether the last read reached the source and gave no time because its answer was unreadable, missing or
    /// refused, rather than because the source couldn't be reached.
    virtual bool WasAnswerRefused() const { return false; }
    /// Whether this is the game's own clock rather than somewhere else to ask.
    virtual bool IsLocal() const { return false; }
};

/// The "Date" header of a web server. Each answer also sets the game's own clock.
class WebTimeSource final : public ITimeSource {
public:
    struct Deps {
        IHttpClient& http;
        HeldClock& held;
    };
    WebTimeSource(Deps deps, std::string url);

    Task<std::optional<DateTime>> ReadAsync() override;
    float FirstReadDelay() const override { return 2; }
    bool WasAnswerRefused() const override { return _wasRefused; }

private:
    Deps _deps;
    std::string _url;
    bool _wasRefused = false;
};

/// The game's own clock, where no server tells the time.
class LocalTimeSource final : public ITimeSource {
public:
    struct Deps {
        HeldClock& held;
        Scheduler& scheduler;
    };
    explicit LocalTimeSource(Deps deps) : _deps(deps) {}

    Task<std::optional<DateTime>> ReadAsync() override;
    float FirstReadDelay() const override { return 0; }
    bool IsLocal() const override { return true; }

private:
    Deps _deps;
};

} // namespace vg
