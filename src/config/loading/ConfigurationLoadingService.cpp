/*
 * Runs the loading at the start in a fixed order: the published tables, the remote defaults and
 * fetch, then the applying of the remote values and the finishing of the tables. `StartAsync`
 * spawns all this as one task, whose future is `_completion`. The table download has a scope of
 * its own, so it can be cancelled alone, while the remote fetch stays in `_loading` and may run on
 * past its time. A standard exception in the first two stages is logged, and the last stage still
 * runs.
 */
#include "config/loading/ConfigurationLoadingService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/records/Json.h"
#include "base/tasks/When.h"
#include "config/loading/ConfigDownloadService.h"
#include "config/loading/ConfigurationSource.h"
#include "config/loading/IRemoteConfigService.h"
#include "config/loading/RemoteConfigJsonStore.h"
#include "config/loading/RemoteConfigValues.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabaseSo.h"

#include <optional>
#include <utility>

namespace vg {

namespace {

// Applied to the table download and to the remote fetch separately, so the two waits can add up to
// ten seconds.
constexpr float TimeoutSeconds = 5;
constexpr RemoteFetchSettings FetchSettings{.fetchTimeoutSeconds = 5, .minimumFetchIntervalSeconds = 10};

/// A task as the log tells of it.
std::string StateOf(const Future<bool>& task) {
    if (task.IsPending()) return "pending";
    try {
        // Reading the result of a failed task throws; the handler turns that into text, so that
        // writing a log line doesn't break off the loading.
        return task.Result() ? "true" : "false";
    } catch (const std::exception& error) {
        return fmt::format("failed: {}", error.what());
    }
}

} // namespace

ConfigurationLoadingService::ConfigurationLoadingService(Deps deps)
    : _deps(deps),
      _loading(deps.tasks.GetScheduler(), deps.tasks.GetLifetime()),
      _downloading(deps.tasks.GetScheduler(), deps.tasks.GetLifetime()) {}

void ConfigurationLoadingService::StartAsync() {
    // Both scopes are cleared before the new run is spawned, so that an earlier run doesn't go on
    // changing the same tables and settings.
    _loading.CancelTasks();
    _downloading.CancelTasks();
    _completion = _loading.Spawn(LoadConfigurationsWithTimeoutAsync());
}

Task<> ConfigurationLoadingService::LoadConfigurationsWithTimeoutAsync() {
    // Declared outside the `try` because the values are applied after it. It stays empty if an
    // exception came before the defaults were built, and a null pointer is passed on then.
    std::optional<Json> defaults;
    try {
        co_await LoadCloudConfigurationAsync();
        defaults = BuildRemoteConfigServiceDefaults();
        GameLogger::Log("CONFIG", "[RemoteConfig] Defaults map holds {0} entries", defaults->AsObject().size());

        // The defaults are copied into the task, since they are needed again below.
        Task<> remote = LoadRemoteConfigAsync(*defaults);
        // Taken before the task is moved away: this future is what lets `KeepLateAnswerAsync` wait
        // for the same fetch after the limit has passed.
        const Future<> fetched = remote.GetFuture();
        if (!co_await WithTimeout(_loading, std::move(remote), TimeoutSeconds)) {
            GameLogger::Log("CONFIG", "RemoteConfig fetch timed out after {0} seconds, using defaults", TimeoutSeconds);
            // Spawned and not awaited, so the start goes on with the defaults while the fetch
            // finishes.
            _loading.Spawn(KeepLateAnswerAsync(fetched));
        }
    } catch (const std::exception& error) {
        GameLogger::LogError("CONFIG", "Configuration loading failed: {0}", error.what());
    }
    // Only an answer that is taken whole serves a start without the network; one with a refused section leaves the
    // last good one for that.
    if (ApplyRemoteConfigValues(_deps.remoteConfig, _deps.remoteService, _deps.source, Sections(),
                                defaults ? &*defaults : nullptr))
        _deps.remoteService.KeepAsLastGood();
    // Comes after any replacement of the tables, and is done for baked tables as well.
    _deps.tables.database.InitializeNonSerializedFields();
}

std::vector<IRemoteSection*> ConfigurationLoadingService::Sections() const {
    return {_deps.sections.begin(), _deps.sections.end()};
}

Task<> ConfigurationLoadingService::LoadCloudConfigurationAsync() {
    // Only `Cloud` touches the tables; the other sources, an unknown one included, leave those
    // already in place.
    switch (_deps.source.sourceType) {
    case ConfigSourceType::Cloud: co_await LoadFromCloudJsonAsync(); break;
    case ConfigSourceType::Embedded:
    case ConfigSourceType::Sheet: break;
    default:
        GameLogger::LogError("CONFIG", "[ConfigLoad] Unknown source type: {0}, using embedded",
                             _deps.source.unknownSourceType);
    }
}

Task<> ConfigurationLoadingService::LoadFromCloudJsonAsync() {
    auto download = co_await WithTimeout(_downloading, _deps.download.DownloadLatestConfigAsync(), TimeoutSeconds);
    // A download that missed its time is dropped with its connection: its answer would come to nothing.
    _downloading.CancelTasks();
    // There are two ways to fail: no result at all when the time ran out, or a result that carries
    // an error. Either leaves the embedded tables as they are.
    if (download && download->success) co_return _deps.tables.Replace(std::move(download->value));
    // Without a result there is no error to name, so `Timeout` stands in; a refused download
    // prints its own, such as `Unplayable`.
    GameLogger::Log("CONFIG", "[ConfigLoad] Cloud JSON download failed ({0}), using embedded config",
                    EnumName(download ? download->error : ConfigDownloadError::Timeout));
}

Json ConfigurationLoadingService::BuildRemoteConfigServiceDefaults() const {
    // A fresh object rather than `_deps.remoteConfig`, so the defaults don't depend on values
    // applied earlier.
    const RemoteConfig constructed;
    Json defaults = Json::Object{{"remoteTest", false},
                                 {"rateUsMinChapter", constructed.rateUsMinChapter},
                                 {"sessionRestoreConfig", constructed.sessionRestoreConfig}};
    const std::vector<RemoteConfigJsonStore::Resource> baked = RemoteConfigJsonStore::LoadAll(_deps.assets);
    for (const auto& [name, text] : baked) defaults.Set(name, text);
    GameLogger::Log("CONFIG", "[RemoteConfig] Registered {0} baked defaults", baked.size());
    return defaults;
}

Task<> ConfigurationLoadingService::LoadRemoteConfigAsync(Json defaults) {
    // The defaults are set before the fetch begins, so they are already in place if it fails or
    // takes too long.
    co_await _deps.remoteService.SetDefaultsAsync(std::move(defaults));
    co_await FetchDataAsync();
}

Task<> ConfigurationLoadingService::FetchDataAsync() {
    GameLogger::Log("CONFIG", "Starting Remote Config");
    co_await _deps.remoteService.SetSettingsAsync(FetchSettings);
    co_await _deps.remoteService.FetchAsync();
    // The activation isn't awaited, so the log may say `pending`, and the time limit doesn't cover
    // the rest of it. A fetch that didn't succeed gives `false`.
    const Future<bool> activation = _loading.Spawn(FetchComplete());
    GameLogger::Log("CONFIG", "Finish Remote Config: {0}", StateOf(activation));
}

Task<bool> ConfigurationLoadingService::FetchComplete() {
    const RemoteFetchInformation fetch = _deps.remoteService.FetchInformation();
    GameLogger::Log("CONFIG", "[RemoteConfig] Info: lastFetchStatus={0}, fetchTime={1}, failureReason={2}",
                    fetch.lastFetchStatus, fetch.fetchTime, fetch.failureReason);
    if (!_deps.remoteService.FetchSucceeded()) co_return false;
    co_await _deps.remoteService.ActivateAsync();
    co_return true;
}

// Runs in `_loading`, so another `StartAsync` cancels it along with the fetch it waits for.
Task<> ConfigurationLoadingService::KeepLateAnswerAsync(Future<> fetched) {
    // A late fetch runs on and is activated: its values serve the next start, if that will take them whole.
    co_await fetched;
    if (RemoteConfigValuesFit(_deps.remoteConfig, _deps.remoteService, _deps.source, Sections()))
        _deps.remoteService.KeepAsLastGood();
}

} // namespace vg
