/*
 * Reads the time either from a web server's header, which `HeldClock` must accept before it is
 * returned, or from `HeldClock` itself. Constructing the web source holds back a calendar that the
 * clock believed, until `Trust` accepts an answer.
 */
#include "core/time/TimeSources.h"

#include "base/http/IHttpClient.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "core/time/HeldClock.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "TIMESTAMP";
constexpr float FetchTimeoutSeconds = 8;

} // namespace

WebTimeSource::WebTimeSource(Deps deps, std::string url) : _deps(deps), _url(std::move(url)) {
    _deps.held.WaitForTrustedSource();
}

Task<std::optional<DateTime>> WebTimeSource::ReadAsync() {
    const HttpResponse response =
        co_await _deps.http.SendAsync({.method = HttpMethod::Head, .url = _url, .timeoutSeconds = FetchTimeoutSeconds});
    // Set before the answer is judged, so an unreadable header or a refused time leaves it true on
    // the early returns; only an accepted time clears it.
    _wasRefused = response.Succeeded();
    if (response.outcome == HttpOutcome::Timeout) {
        GameLogger::LogWarning(Tag, "[WebTimeSource] Timed out after {0} seconds", FetchTimeoutSeconds);
        co_return std::nullopt;
    }
    if (!_wasRefused) {
        GameLogger::LogWarning(Tag, "[WebTimeSource] Request failed: {0}", response.error);
        co_return std::nullopt;
    }
    const std::string_view header = response.Header("Date").value_or("null");
    const auto time = DateTime::ParseHttpDate(header);
    if (!time) {
        GameLogger::LogWarning(Tag, "[WebTimeSource] Unreadable Date header: {0}", header);
        co_return std::nullopt;
    }
    if (!_deps.held.Trust(*time)) co_return std::nullopt;
    _wasRefused = false;
    co_return time;
}

Task<std::optional<DateTime>> LocalTimeSource::ReadAsync() {
    co_await _deps.scheduler.NextFrame();
    // `Now` writes only when 60 seconds have passed since the last write, so this makes each read
    // store the time.
    _deps.held.Remember();
    co_return _deps.held.Now();
}

} // namespace vg
