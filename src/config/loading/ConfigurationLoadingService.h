#pragma once

#include "base/container/Resolver.h"
#include "base/tasks/TaskScope.h"

#include <vector>

namespace vg {

class AssetFiles;
class ConfigDownloadService;
class Json;
class IRemoteConfigService;
class IRemoteSection;
class SheetDatabaseSo;
struct ConfigurationSource;
struct RemoteConfig;

/// Makes the tables and the remote settings final at the start. Each gets five seconds; after that, or after any
/// failure, the baked values stand.
class ConfigurationLoadingService final {
public:
    struct Deps {
        ConfigDownloadService& download;
        IRemoteConfigService& remoteService;
        SheetDatabaseSo& tables;
        RemoteConfig& remoteConfig;
        List<IRemoteSection> sections; ///< The features' own sections, applied after those of `remoteConfig`.
        ConfigurationSource& source;
        const AssetFiles& assets;
        TaskScope& tasks;
    };
    explicit ConfigurationLoadingService(Deps deps);

    /// Starts the loading in the background, in place of any that is still running.
    void StartAsync();
    /// Completes once the loading is over, and never fails. Only after `StartAsync`.
    Future<> ConfigurationTaskAsync() const { return _completion; }

private:
    Task<> LoadConfigurationsWithTimeoutAsync();
    /// Replaces the baked tables with the published ones where the source says so.
    Task<> LoadCloudConfigurationAsync();
    Task<> LoadFromCloudJsonAsync();
    /// What the remote service answers while it has fetched nothing: the three plain values as constructed, and the
    /// text of each shipped section.
    Json BuildRemoteConfigServiceDefaults() const;
    Task<> LoadRemoteConfigAsync(Json defaults);
    Task<> FetchDataAsync();
    /// Activates a fetch that succeeded. Runs until the activation has started.
    Task<bool> FetchComplete();
    Task<> KeepLateAnswerAsync(Future<> fetched);
    std::vector<IRemoteSection*> Sections() const;

    Deps _deps;
    TaskScope _loading;
    /// The download of the tables, which is dropped when it misses its time.
    TaskScope _downloading;
    Future<> _completion;
};

} // namespace vg
