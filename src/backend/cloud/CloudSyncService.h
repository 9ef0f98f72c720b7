#pragma once

#include "backend/cloud/IInitialCloudSync.h"
#include "backend/server/ICloudSaveService.h"
#include "base/container/Resolver.h"

namespace vg {

class AuthenticationService;
class IAnalyticsService;
class IDeviceClock;
class IRemoteSyncRepository;
class SaveActions;
class Scheduler;
class SyncMetadataRepo;
class TaskScope;
struct SyncMetadata;

/// Keeps a copy of the whole save in the cloud. Nothing is merged: at boot, the side that has counted more sessions
/// wins. No upload goes out until a comparison has shown that it won't overwrite a better save.
class CloudSyncService final : public IInitialCloudSync {
public:
    struct Deps {
        ICloudSaveService& cloud;
        SyncMetadataRepo& metadata;
        List<IRemoteSyncRepository> repositories;
        AuthenticationService& authentication;
        IAnalyticsService& analytics;
        IDeviceClock& clock;
        SaveActions& saveActions;
        Scheduler& scheduler;
        TaskScope& tasks;
    };
    explicit CloudSyncService(Deps deps) : _deps(std::move(deps)) {}

    Task<> InitialSyncAsync() override;

    /// True only when the server has taken the write.
    Task<bool> SyncToCloudAsync();
    Task<bool> SyncToCloudAsync(std::vector<IRemoteSyncRepository*> repositories);

private:
    enum class Standing { Unknown, CloudAhead, LocalCurrent };

    /// None when the read failed or timed out.
    Task<std::optional<CloudObjects>> LoadWithTimeoutAsync(std::vector<std::string> keys, bool isMetadata);
    /// Updates the standing, and gives the cloud's metadata if it has any.
    Task<std::optional<SyncMetadata>> CompareAsync();
    /// Gives the cloud's metadata; with none found, the local save stands.
    Task<std::optional<SyncMetadata>> LoadCloudMetadataAsync();
    void Compare(const SyncMetadata& cloud);
    void ApplyIdentityMigration(const SyncMetadata& cloud);
    /// Without the cloud's word, the save belongs to the account that is logged in here.
    void EnsureAccountUserIdSet();
    Task<bool> RestoreAllFromCloudAsync();
    bool ApplyAll(const CloudObjects& objects);
    void CountThisSession();
    void LogSyncPhase(std::string_view name, int step);

    Deps _deps;
    Standing _standing = Standing::Unknown;
    /// What is compared: this session alone must not make an empty save the equal of a played one.
    int _sessionsBeforeThis = 0;
    /// This start read other records as saved, but not the session count, which is then no measure of them.
    bool _isCountLost = false;
    std::optional<double> _syncStartTime;
};

} // namespace vg
