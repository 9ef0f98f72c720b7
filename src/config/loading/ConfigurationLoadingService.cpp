#include "config/loading/ConfigurationLoadingService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/tasks/When.h"
#include "config/loading/ConfigDownloadService.h"
#include "config/loading/ConfigurationSource.h"
#include "config/loading/IRemoteConfigService.h"
#include "config/loading/RemoteConfigValues.h"
#include "config/tables/SheetDatabaseSo.h"

#include <utility>

namespace vg {

namespace {

constexpr float TimeoutSeconds = 5;

} // namespace

ConfigurationLoadingService::ConfigurationLoadingService(Deps deps)
    : _deps(deps), _loading(deps.tasks.GetScheduler(), deps.tasks.GetLifetime()) {}

void ConfigurationLoadingService::StartAsync() {
    _loading.CancelTasks();
    _completion = _loading.Spawn(LoadConfigurationsWithTimeoutAsync());
}

Task<> ConfigurationLoadingService::LoadConfigurationsWithTimeoutAsync() {
    try {
        if (_deps.source.sourceType == ConfigSourceType::Cloud && _deps.download.HasAddress())
            co_await LoadFromCloudJsonAsync();
        co_await LoadRemoteConfigAsync();
    } catch (const std::exception& error) {
        GameLogger::LogError("CONFIG", "Configuration loading failed: {0}", error.what());
    }
    // Only an answer that is taken whole serves a start without the network; one with a refused section leaves the
    // last good one for that.
    if (ApplyRemoteConfigValues(_deps.remoteConfig, _deps.remoteService, _deps.source, Sections()))
        _deps.remoteService.KeepAsLastGood();
    _deps.tables.database.InitializeNonSerializedFields();
}

std::vector<IRemoteSection*> ConfigurationLoadingService::Sections() const {
    return {_deps.sections.begin(), _deps.sections.end()};
}

Task<> ConfigurationLoadingService::LoadFromCloudJsonAsync() {
    auto download = co_await WithTimeout(_loading, _deps.download.DownloadLatestConfigAsync(), TimeoutSeconds);
    if (download && download->success) co_return _deps.tables.Replace(std::move(download->value));
    GameLogger::Log("CONFIG", "[ConfigLoad] Cloud JSON download failed ({0}), using embedded config",
                    EnumName(download ? download->error : ConfigDownloadError::Timeout));
}

Task<> ConfigurationLoadingService::LoadRemoteConfigAsync() {
    GameLogger::Log("CONFIG", "Starting Remote Config");
    Task<> fetch = _deps.remoteService.FetchAndActivateAsync();
    const Future<> fetched = fetch.GetFuture();
    if (co_await WithTimeout(_loading, std::move(fetch), TimeoutSeconds)) co_return;
    GameLogger::Log("CONFIG", "RemoteConfig fetch timed out after {0} seconds, using defaults", TimeoutSeconds);
    _loading.Spawn(KeepLateAnswerAsync(fetched));
}

Task<> ConfigurationLoadingService::KeepLateAnswerAsync(Future<> fetched) {
    // A late fetch runs on: its values serve the next start, if that will take them whole.
    co_await fetched;
    if (RemoteConfigValuesFit(_deps.remoteConfig, _deps.remoteService, _deps.source, Sections()))
        _deps.remoteService.KeepAsLastGood();
}

} // namespace vg
