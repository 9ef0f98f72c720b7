#include "config/loading/RemoteConfigService.h"

#include "base/files/DataFolder.h"
#include "base/http/IHttpClient.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "base/time/IDeviceClock.h"
#include "core/util/ServiceAddresses.h"

#include <utility>

namespace vg {

namespace {

constexpr float FetchTimeoutSeconds = 5;

} // namespace

void RemoteConfigService::LogFetch(std::string_view status, std::string_view failureReason) {
    const std::string fetchTime = _deps.clock.UtcNow().ToString();
    _fetchInformation = fmt::format("{0} at {1}: {2}", status, fetchTime, failureReason);
    GameLogger::Log("CONFIG", "[RemoteConfig] Info: lastFetchStatus={0}, fetchTime={1}, failureReason={2}", status,
                    fetchTime, failureReason);
}

RemoteConfigService::RemoteConfigService(Deps deps)
    : _deps(deps), _lastFetched(deps.folder.PathOf("remote_settings.cache")) {
    if (_deps.addresses.remoteSettings.empty()) return;
    RunLogged("CONFIG", [this] { _lastFetched.Read([this](std::string_view text) { Activate(text); }); });
}

Task<> RemoteConfigService::FetchAndActivateAsync() {
    if (_deps.addresses.remoteSettings.empty()) co_return co_await _deps.scheduler.NextFrame();

    const HttpResponse response =
        co_await _deps.http.SendAsync({.url = _deps.addresses.remoteSettings, .timeoutSeconds = FetchTimeoutSeconds});
    if (!response.Succeeded()) co_return LogFetch("Failure", response.error);
    try {
        Activate(response.body);
    } catch (const JsonError& error) {
        co_return LogFetch("Failure", error.what());
    }
    LogFetch("Success", "none");
    _fetched = response.body;
}

void RemoteConfigService::KeepAsLastGood() {
    if (_fetched.empty()) return;
    RunLogged("CONFIG", [&] { _lastFetched.Write(_fetched); });
    _fetched.clear();
}

void RemoteConfigService::Activate(std::string_view text) {
    Json values = Json::Parse(text, "remote settings");
    if (!values.IsObject()) throw JsonError("remote settings: expected an object");
    _active = std::move(values);
}

} // namespace vg
