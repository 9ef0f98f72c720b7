#pragma once

#include "backend/cloud/IInitialCloudSync.h"
#include "backend/server/ICloudSaveService.h"
#include "base/container/Resolver.h"
#include "core/flow/Result.h"
#include "data/player/SyncMetadataRepo.h"

namespace vg {

class AuthenticationService;
class IAnalyticsService;
class IDeviceClock;
class IRemoteSyncRepository;
class SaveActions;
class Scheduler;
class TaskScope;

/// Why the start could not learn from the cloud whose save this is. Offline, it doesn't ask.
enum class CloudSyncError { CloudUnavailable = 0, MetadataLoadTimeout = 1, MetadataLoadFailed = 2, NoCloudData = 3 };

/// What the cloud says of the save: its own metadata, and the account that the save belongs to.
struct IdentitySyncResult {
    IdentitySyncResult() = default;
    IdentitySyncResult(SyncMetadata cloud, std::string resolvedId)
        : cloudMetadata(std::move(cloud)), resolvedAccountUserId(std::move(resolvedId)) {}

    SyncMetadata cloudMetadata;
    std::string resolvedAccountUserId;
};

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

    void ApplyOfflineSyncResult();
    void ApplyIdentitySyncFailure();
    /// Whose save this is, by the cloud's metadata. With none found, the local save stands.
    Task<Result<IdentitySyncResult, CloudSyncError>> PerformIdentitySyncAsync(bool isForUpload = false);
    void ApplyIdentityMigration(const IdentitySyncResult& identity);
    /// Without the cloud's word, the save belongs to the account that is logged in here.
    void EnsureAccountUserIdSet();
    /// True when the cloud was ahead and its copy has replaced the local one.
    Task<Result<bool, CloudSyncError>> PerformProgressSyncAsync(IdentitySyncResult identity);
    /// None when the read took too long.
    Task<std::optional<CloudRead>> LoadWithTimeoutAsync(std::vector<std::string> keys);
    /// Learns the standing before a first upload, when the start could not.
    Task<> CompareAsync();
    void Compare(const SyncMetadata& cloud);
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
