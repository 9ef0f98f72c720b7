#include "core/time/TimeSources.h"

#include "base/files/KeyValueSettings.h"
#include "base/http/IHttpClient.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "base/text/StringUtils.h"
#include "base/time/IDeviceClock.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "TIMESTAMP";
constexpr std::string_view LatestTimeKey = "LocalTimeSource_Latest";
constexpr float FetchTimeoutSeconds = 8;

DateTime StoredTime(const KeyValueSettings& settings) {
    return DateTime::FromUnixSeconds(StringUtils::ParseInt64(settings.GetString(LatestTimeKey)).value_or(0));
}

} // namespace

Task<std::optional<DateTime>> WebTimeSource::ReadAsync() {
    const HttpResponse response =
        co_await _deps.http.SendAsync({.method = HttpMethod::Head, .url = _url, .timeoutSeconds = FetchTimeoutSeconds});
    if (!response.Succeeded()) {
        GameLogger::LogWarning(Tag, "[WebTimeSource] Request failed: {0}", response.error);
        co_return std::nullopt;
    }
    const std::string_view header = response.Header("Date").value_or("null");
    const auto time = DateTime::ParseHttpDate(header);
    if (!time) GameLogger::LogWarning(Tag, "[WebTimeSource] Unreadable Date header: {0}", header);
    co_return time;
}

LocalTimeSource::LocalTimeSource(Deps deps)
    : _deps(deps), _latest(StoredTime(deps.settings)), _latestAt(deps.clock.MonotonicSeconds()) {}

// The game has been counting on from the last read, and the next run must not start behind that.
LocalTimeSource::~LocalTimeSource() { ReadAndRemember(); }

Task<std::optional<DateTime>> LocalTimeSource::ReadAsync() {
    co_await _deps.scheduler.NextFrame();
    co_return ReadAndRemember();
}

DateTime LocalTimeSource::ReadAndRemember() {
    const double now = _deps.clock.MonotonicSeconds();
    const DateTime device = _deps.clock.UtcNow();
    const DateTime counted = _latest.AddSeconds(now - _latestAt);
    // A clock put back by a little is held; one that was set far ahead and then put right is believed, since holding
    // on to that time would stop every timer and every day's reset until then.
    _latest = counted > device.AddDays(1) ? device : std::max(device, counted);
    _latestAt = now;
    _deps.settings.SetString(LatestTimeKey, std::to_string(_latest.ToUnixSeconds()));
    return _latest;
}

} // namespace vg
