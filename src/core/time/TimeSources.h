#pragma once

#include "base/tasks/Task.h"
#include "base/time/DateTime.h"

namespace vg {

class IDeviceClock;
class IHttpClient;
class KeyValueSettings;
class Scheduler;

/// Somewhere to ask the time that is harder to fool than the device's calendar.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;

    /// Never answers within the calling frame. A failure is logged and gives none.
    virtual Task<std::optional<DateTime>> ReadAsync() = 0;
    /// How long to stay out of the way of the start-up's own requests, if nobody needs the time sooner.
    virtual float FirstReadDelay() const = 0;
};

/// The "Date" header of a web server.
class WebTimeSource final : public ITimeSource {
public:
    struct Deps {
        IHttpClient& http;
    };
    WebTimeSource(Deps deps, std::string url) : _deps(deps), _url(std::move(url)) {}

    Task<std::optional<DateTime>> ReadAsync() override;
    float FirstReadDelay() const override { return 2; }

private:
    Deps _deps;
    std::string _url;
};

/// The device's clock, held from going back, even between runs, by up to a game day.
class LocalTimeSource final : public ITimeSource {
public:
    struct Deps {
        IDeviceClock& clock;
        KeyValueSettings& settings;
        Scheduler& scheduler;
    };
    explicit LocalTimeSource(Deps deps);
    ~LocalTimeSource() override;

    Task<std::optional<DateTime>> ReadAsync() override;
    float FirstReadDelay() const override { return 0; }

private:
    DateTime ReadAndRemember();

    Deps _deps;
    DateTime _latest;
    double _latestAt;
};

} // namespace vg
