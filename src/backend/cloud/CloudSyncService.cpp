#include "backend/cloud/CloudSyncService.h"

#include "backend/session/AuthenticationService.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/When.h"
#include "base/time/IDeviceClock.h"
#include "data/player/SyncMetadataRepo.h"
#include "data/store/SaveActions.h"
#include "platform/analytics/IAnalyticsService.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "CLOUD_SYNC";
constexpr char Collection[] = "saves";
constexpr int CloudSyncTimeoutMs = 8000;

} // namespace

Task<> CloudSyncService::InitialSyncAsync() {
    if (_syncStartTime) co_return;
    _syncStartTime = _deps.clock.MonotonicSeconds();
    _sessionsBeforeThis = _deps.metadata.GetSessionCount();
    _isCountLost = _deps.metadata.AwaitsRebuild();
    GameLogger::Log(Tag, "[CloudSync] Starting initial sync — cloud available: {0}", _deps.cloud.IsAvailable());

    std::optional<SyncMetadata> cloud;
    if (_deps.cloud.IsAvailable()) {
        cloud = co_await LoadCloudMetadataAsync();
        if (!cloud) GameLogger::Log(Tag, "[CloudSync] ApplyIdentitySyncFailure...");
    } else {
        GameLogger::Log(Tag, "[CloudSync] Cloud unavailable — proceeding offline");
    }

    if (cloud)
        ApplyIdentityMigration(*cloud);
    else
        EnsureAccountUserIdSet();
    LogSyncPhase("cloud_light_sync", 4);

    if (cloud) {
        Compare(*cloud);
        if (_standing == Standing::CloudAhead) {
            GameLogger::Log(Tag, "[CloudSync] Cloud has higher progress, restoring...");
            if (co_await RestoreAllFromCloudAsync()) {
                _standing = Standing::LocalCurrent;
                _sessionsBeforeThis = _deps.metadata.GetSessionCount();
            }
        }
        LogSyncPhase("cloud_heavy_sync", 5);
    }

    CountThisSession();
    GameLogger::Log(Tag, "[CloudSync] Initial sync complete — sessionCount={0}, elapsed={1:.2f}s",
                    _deps.metadata.GetSessionCount(), _deps.clock.MonotonicSeconds() - *_syncStartTime);
}

void CloudSyncService::EnsureAccountUserIdSet() {
    if (!_deps.metadata.GetAccountUserId().empty()) return;
    _deps.metadata.SetAccountUserId(_deps.authentication.UserId());
    GameLogger::Log(Tag, "[CloudSync] Set accountUserId: {0}", _deps.metadata.GetAccountUserId());
}

// A session doesn't count while the cloud is known to be ahead, so that the next boot still restores. A count that
// was lost is written only once the cloud has been heard, and has given the count to go on from.
void CloudSyncService::CountThisSession() {
    _deps.metadata.GetData().sessionCount =
        SaturatingAdd(_sessionsBeforeThis, _standing == Standing::CloudAhead ? 0 : 1);
    if (_standing != Standing::Unknown) _deps.metadata.EndRebuild();
    _deps.metadata.Commit();
}

Task<std::optional<CloudObjects>> CloudSyncService::LoadWithTimeoutAsync(std::vector<std::string> keys,
                                                                         bool isMetadata) {
    auto loaded = co_await WithTimeout(_deps.tasks, _deps.cloud.LoadAsync(Collection, std::move(keys)),
                                       CloudSyncTimeoutMs / 1000.f);
    if (!loaded && isMetadata)
        GameLogger::LogWarning(Tag, "[CloudSync] Phase 1: Metadata load timed out after {0}ms", CloudSyncTimeoutMs);
    else if (!loaded)
        GameLogger::LogWarning(Tag, "[CloudSync] Load timed out after {0}ms", CloudSyncTimeoutMs);
    co_return std::move(loaded).value_or(std::nullopt);
}

Task<std::optional<SyncMetadata>> CloudSyncService::CompareAsync() {
    std::optional<SyncMetadata> cloud = co_await LoadCloudMetadataAsync();
    if (cloud) Compare(*cloud);
    co_return cloud;
}

Task<std::optional<SyncMetadata>> CloudSyncService::LoadCloudMetadataAsync() {
    const std::vector keys{std::string(_deps.metadata.CloudKey())};
    GameLogger::Log(Tag, "[CloudSync] Phase 1: Loading cloud metadata (key: {0}, timeout: {1}ms)...", keys.front(),
                    CloudSyncTimeoutMs);
    const auto objects = co_await LoadWithTimeoutAsync(keys, true);
    if (!objects) co_return std::nullopt;
    if (objects->empty()) {
        GameLogger::Log(Tag, "[CloudSync] Phase 1: No cloud data found, will upload local on pause");
        _standing = Standing::LocalCurrent;
        co_return std::nullopt;
    }
    try {
        auto cloud = FromJsonText<SyncMetadata>(objects->begin()->second, "cloud metadata");
        GameLogger::Log(Tag, "[CloudSync] Phase 1: Cloud metadata — sessionCount={0}, accountUserId={1}",
                        cloud.sessionCount, cloud.accountUserId.empty() ? "(null)" : cloud.accountUserId);
        co_return cloud;
    } catch (const Error& error) {
        GameLogger::LogError(Tag, "[CloudSync] Metadata load failed: {0}", error.what());
        co_return std::nullopt;
    }
}

void CloudSyncService::Compare(const SyncMetadata& cloud) {
    GameLogger::Log(Tag, "[CloudSync] Comparing session counts: local={0}, cloud={1}", _sessionsBeforeThis,
                    cloud.sessionCount);
    if (_isCountLost) {
        // The records that were read as saved are this device's newest: they stay, and count on from the cloud's
        // count, which the server asks an upload to reach.
        GameLogger::LogWarning(Tag, "[CloudSync] The local session count was lost; local data stays");
        _sessionsBeforeThis = std::max(_sessionsBeforeThis, cloud.sessionCount);
    }
    _standing = cloud.sessionCount > _sessionsBeforeThis ? Standing::CloudAhead : Standing::LocalCurrent;
    if (_standing == Standing::LocalCurrent) GameLogger::Log(Tag, "[CloudSync] Local has current or higher progress");
}

void CloudSyncService::ApplyIdentityMigration(const SyncMetadata& cloud) {
    const std::string before = _deps.authentication.UserId();
    const bool isFromCloud = !cloud.accountUserId.empty();
    const std::string& resolved = isFromCloud ? cloud.accountUserId : before;
    GameLogger::Log(Tag, "[CloudSync] Phase 1: Identity resolved: {0} (source: {1})", resolved,
                    isFromCloud ? "cloud" : "local");
    if (resolved != before)
        GameLogger::Log(Tag, "[CloudSync] Identity migration: {0} -> {1}", before, resolved);
    else
        GameLogger::Log(Tag, "[CloudSync] Identity unchanged: {0}", before);
    _deps.authentication.MigrateToAccountId(cloud.accountUserId);
    const std::string& after = _deps.authentication.UserId();
    if (after != before) _deps.analytics.LogEvent("reinstall", {{"before_user_id", before}, {"after_user_id", after}});
    _deps.metadata.SetAccountUserId(after);
}

Task<bool> CloudSyncService::RestoreAllFromCloudAsync() {
    std::vector<std::string> keys;
    for (const IRemoteSyncRepository* repository : _deps.repositories) keys.emplace_back(repository->CloudKey());
    GameLogger::Log(Tag, "[CloudSync] Phase 2: Loading {0} repos from cloud...", keys.size());
    const auto objects = co_await LoadWithTimeoutAsync(std::move(keys), false);
    if (!objects || !ApplyAll(*objects)) co_return false;
    GameLogger::Log(Tag, "[CloudSync] Restored {0} repos from cloud", objects->size());
    co_return true;
}

// All or nothing, within one frame: no save file and no screen ever sees a mix of the two saves.
bool CloudSyncService::ApplyAll(const CloudObjects& objects) {
    std::vector<std::pair<IRemoteSyncRepository*, std::string>> replaced;
    try {
        for (IRemoteSyncRepository* repository : _deps.repositories) {
            const auto object = objects.find(std::string(repository->CloudKey()));
            if (object == objects.end()) continue;
            if (auto local = repository->GetJsonForCloud()) replaced.emplace_back(repository, std::move(*local));
            repository->SetDataFromCloud(object->second);
            GameLogger::Log(Tag, "[CloudSync] Restored {0}", object->first);
        }
        return true;
    } catch (const std::exception& error) {
        GameLogger::LogError(Tag, "[CloudSync] Progress sync failed: {0}", error.what());
        for (const auto& [repository, local] : replaced) repository->SetDataFromCloud(local);
        return false;
    }
}

Task<bool> CloudSyncService::SyncToCloudAsync() {
    return SyncToCloudAsync({_deps.repositories.begin(), _deps.repositories.end()});
}

Task<bool> CloudSyncService::SyncToCloudAsync(std::vector<IRemoteSyncRepository*> repositories) {
    if (_standing == Standing::Unknown) {
        co_await CompareAsync();
        CountThisSession();
    }
    if (_standing != Standing::LocalCurrent) {
        GameLogger::LogWarning(Tag, "[CloudSync] Upload held — cloud may have newer data");
        co_return false;
    }

    // Taken between actions, the records hold each one whole or not at all.
    co_await _deps.scheduler.WaitUntil([this] { return !_deps.saveActions.IsOpen(); });
    GameLogger::Log(Tag, "[CloudSync] Uploading {0} repos to cloud...", repositories.size());
    // Whatever goes wrong in building the texts or in the write, the caller only learns that nothing was uploaded.
    bool accepted = false;
    try {
        CloudObjects objects;
        for (const IRemoteSyncRepository* repository : repositories)
            if (auto json = repository->GetJsonForCloud()) objects.emplace(repository->CloudKey(), std::move(*json));
        const std::size_t count = objects.size();
        accepted = co_await _deps.cloud.SaveAsync(Collection, std::move(objects));
        if (accepted)
            GameLogger::Log(Tag, "[CloudSync] Uploaded {0} repos to cloud", count);
        else
            GameLogger::LogWarning(Tag, "[CloudSync] Upload returned false — cloud may have newer data");
    } catch (const std::exception& error) {
        GameLogger::LogError(Tag, "[CloudSync] Upload failed: {0}", error.what());
        accepted = false;
    }
    co_return accepted;
}

void CloudSyncService::LogSyncPhase(std::string_view name, int step) {
    const double elapsed = _deps.clock.MonotonicSeconds() - *_syncStartTime;
    _deps.analytics.LogFunnelStep(name, step, elapsed, elapsed);
}

} // namespace vg
