/*
 * Moves remote values through stages, each held in its own member. FetchAsync leaves a checked
 * text in _fetched, ActivateAsync turns it into _active, and KeepAsLastGood writes that same text
 * to the file that the constructor reads at the next start. GetValue looks in _active before
 * _defaults.
 */
#include "config/loading/RemoteConfigService.h"

#include "base/files/DataFolder.h"
#include "base/http/IHttpClient.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "base/time/IDeviceClock.h"
#include "core/util/ServiceAddresses.h"

#include <utility>

namespace vg {

RemoteConfigService::RemoteConfigService(Deps deps)
    : _deps(deps), _lastFetched(deps.folder.PathOf("remote_settings.cache")) {
    // Without an address the kept file isn't read either, so values of an earlier run can't hide
    // the defaults.
    if (_deps.addresses.remoteSettings.empty()) return;
    RunLogged("CONFIG", [this] { _lastFetched.Read([this](std::string_view text) { _active = ReadValues(text); }); });
}

Json RemoteConfigService::ReadValues(std::string_view text) {
    Json values = Json::Parse(text, "remote settings");
    if (!values.IsObject()) throw JsonError("remote settings: expected an object");
    return values;
}

std::string RemoteFetchInformation::ToString() const {
    return fmt::format("lastFetchStatus={0}, fetchTime={1}, failureReason={2}", lastFetchStatus, fetchTime,
                       failureReason);
}

void RemoteConfigService::NoteFetch(std::string_view status, std::string_view failureReason) {
    _fetchInformation = {std::string(status), _deps.clock.UtcNow().ToString(), std::string(failureReason)};
}

Task<> RemoteConfigService::SetDefaultsAsync(Json defaults) {
    if (defaults.IsObject()) _defaults = std::move(defaults);
    co_return;
}

Task<> RemoteConfigService::SetSettingsAsync(RemoteFetchSettings settings) {
    _settings = settings;
    co_return;
}

Task<> RemoteConfigService::FetchAsync() {
    // Cleared before anything can fail, so FetchSucceeded never speaks for an earlier fetch. An
    // answer not yet activated is dropped, even when this call is throttled.
    _fetched.reset();
    const double now = _deps.clock.MonotonicSeconds();
    // With an interval of 10 and a last fetch at 100, a call at 107 is throttled and one at 110 is
    // sent.
    const bool throttled = _lastFetchAt && now - *_lastFetchAt < _settings.minimumFetchIntervalSeconds;
    if (_deps.addresses.remoteSettings.empty() || throttled) {
        co_await _deps.scheduler.NextFrame();
        co_return NoteFetch("Failure", throttled ? "throttled" : "no address");
    }
    // Set before the answer is known, so a failed request also starts the interval; a throttled
    // call doesn't extend it.
    _lastFetchAt = now;
    const HttpResponse response = co_await _deps.http.SendAsync(
        {.url = _deps.addresses.remoteSettings, .timeoutSeconds = _settings.fetchTimeoutSeconds});
    if (!response.Succeeded()) co_return NoteFetch("Failure", response.error);
    try {
        // Parsed only as a test, so that ActivateAsync and the kept file get a text that reads as
        // an object.
        ReadValues(response.body);
    } catch (const JsonError& error) {
        co_return NoteFetch("Failure", error.what());
    }
    _fetched = response.body;
    NoteFetch("Success", "none");
}

Task<bool> RemoteConfigService::ActivateAsync() {
    if (!_fetched) co_return false;
    Json values = ReadValues(*_fetched);
    const bool changed = values != _active;
    _active = std::move(values);
    // Emptying _fetched makes a second activation return false until another fetch succeeds.
    _activated = *std::exchange(_fetched, std::nullopt);
    co_return changed;
}

const Json* RemoteConfigService::GetValue(std::string_view key) const {
    if (const Json* active = _active.Find(key)) return active;
    return _defaults.Find(key);
}

void RemoteConfigService::KeepAsLastGood() {
    if (_activated.empty()) return;
    RunLogged("CONFIG", [&] { _lastFetched.Write(_activated); });
    _activated.clear();
}

} // namespace vg
