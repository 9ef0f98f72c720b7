/*
 * Settles at boot whether the cloud's save or the local one stands, and later uploads the local
 * one. The start reads the cloud's metadata, takes over its account id, compares session counts
 * and, if the cloud is ahead, replaces the local records. The verdict stays in _standing, which
 * decides both how this session is counted and whether an upload may go out. While it is Unknown,
 * because the cloud couldn't be heard, the first upload makes the comparison itself.
 * InitialSyncAsync has to run first, since it records the session count that each comparison uses.
 */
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
// Each read has its own limit, so a start that reads the metadata and then restores can wait for
// twice 8 seconds.
constexpr int CloudSyncTimeoutMs = 8000;

} // namespace

Task<> CloudSyncService::InitialSyncAsync() {
    // The start time doubles as the mark that the sync has begun: a second call returns at once,
    // even while the first is still waiting.
    if (_syncStartTime) co_return;
    GameLogger::Log(Tag, "[CloudSync] Starting initial sync — cloud available: {0}", _deps.cloud.IsAvailable());
    _syncStartTime = _deps.clock.MonotonicSeconds();
    // Both values are read before CountThisSession, which overwrites the count and may end the
    // rebuild.
    _sessionsBeforeThis = _deps.metadata.GetSessionCount();
    _isCountLost = _deps.metadata.AwaitsRebuild();
    if (!_deps.cloud.IsAvailable()) co_return ApplyOfflineSyncResult();

    const auto identity = co_await PerformIdentitySyncAsync();
    // An empty cloud comes this way too, but with _standing already LocalCurrent, so uploads are
    // open. After a time-out or a failed read it is still Unknown, and the first upload asks
    // again.
    if (!identity.success) co_return ApplyIdentitySyncFailure();
    ApplyIdentityMigration(identity.value);
    (void)co_await PerformProgressSyncAsync(identity.value);

    CountThisSession();
    GameLogger::Log(Tag, "[CloudSync] Initial sync complete — sessionCount={0}, elapsed={1:.2f}s",
                    _deps.metadata.GetSessionCount(), _deps.clock.MonotonicSeconds() - *_syncStartTime);
}

// Leaves _standing Unknown, so the session is counted for now and the first upload corrects the
// count if the cloud proves to be ahead.
void CloudSyncService::ApplyOfflineSyncResult() {
    GameLogger::Log(Tag, "[CloudSync] Cloud unavailable — proceeding offline");
    EnsureAccountUserIdSet();
    CountThisSession();
    LogSyncPhase("cloud_light_sync", 4);
}

void CloudSyncService::ApplyIdentitySyncFailure() {
    GameLogger::Log(Tag, "[CloudSync] ApplyIdentitySyncFailure...");
    EnsureAccountUserIdSet();
    CountThisSession();
    LogSyncPhase("cloud_light_sync", 4);
}

void CloudSyncService::EnsureAccountUserIdSet() {
    // An id that is already stored wins over the one logged in here.
    if (!_deps.metadata.GetAccountUserId().empty()) return;
    _deps.metadata.SetAccountUserId(_deps.authentication.UserId());
    GameLogger::Log(Tag, "[CloudSync] Set accountUserId: {0}", _deps.metadata.GetAccountUserId());
}

// A session doesn't count while the cloud is known to be ahead, so that the next boot still restores. A count that
// was lost is written only once the cloud has been heard, and has given the count to go on from.
void CloudSyncService::CountThisSession() {
    // Worked out from the count before this session, not from the stored one, so a second call
    // doesn't count twice. With 7 sessions before, an offline start writes 8; if the first upload
    // then finds the cloud at 9, 7 is written back, and the next boot still sees the cloud ahead.
    _deps.metadata.GetData().sessionCount =
        SaturatingAdd(_sessionsBeforeThis, _standing == Standing::CloudAhead ? 0 : 1);
    if (_standing != Standing::Unknown) _deps.metadata.EndRebuild();
    _deps.metadata.Commit();
}

Task<std::optional<CloudRead>> CloudSyncService::LoadWithTimeoutAsync(std::vector<std::string> keys) {
    co_return co_await WithTimeout(_deps.tasks, _deps.cloud.LoadAsync(Collection, std::move(keys)),
                                   CloudSyncTimeoutMs / 1000.f);
}

// Tells three cases apart: no answer in time, an answer without objects, and objects without this
// key or with an empty text. Only the last settles _standing; the others leave it as it was, as
// does metadata that can't be parsed.
Task<Result<IdentitySyncResult, CloudSyncError>> CloudSyncService::PerformIdentitySyncAsync(bool isForUpload) {
    using Outcome = Result<IdentitySyncResult, CloudSyncError>;
    const std::string key(_deps.metadata.CloudKey());
    GameLogger::Log(Tag, "[CloudSync] Phase 1: Loading cloud metadata (key: {0}, timeout: {1}ms)...", key,
                    CloudSyncTimeoutMs);
    const std::optional<CloudRead> read = co_await LoadWithTimeoutAsync({key});
    if (!read) {
        GameLogger::LogWarning(Tag, "[CloudSync] Phase 1: Metadata load timed out after {0}ms", CloudSyncTimeoutMs);
        co_return Outcome::Fail(CloudSyncError::MetadataLoadTimeout);
    }
    if (!read->objects) {
        // Before an upload, a server out of reach is only the weather; the start must hear of it.
        if (isForUpload)
            GameLogger::LogWarning(Tag, "[CloudSync] Metadata load failed: {0}", read->failure);
        else
            GameLogger::LogError(Tag, "[CloudSync] Metadata load failed: {0}", read->failure);
        co_return Outcome::Fail(CloudSyncError::MetadataLoadFailed);
    }
    const auto text = read->objects->find(key);
    if (text == read->objects->end() || text->second.empty()) {
        GameLogger::Log(Tag, "[CloudSync] Phase 1: No cloud data found, will upload local on pause");
        // The cloud has answered and holds no save, so there is nothing that an upload could
        // overwrite.
        _standing = Standing::LocalCurrent;
        co_return Outcome::Fail(CloudSyncError::NoCloudData);
    }

    SyncMetadata cloud;
    try {
        cloud = FromJsonText<SyncMetadata>(text->second, "cloud metadata");
    } catch (const Error& error) {
        GameLogger::LogError(Tag, "[CloudSync] Metadata load failed: {0}", error.what());
        co_return Outcome::Fail(CloudSyncError::MetadataLoadFailed);
    }
    GameLogger::Log(Tag, "[CloudSync] Phase 1: Cloud metadata — sessionCount={0}, accountUserId={1}",
                    cloud.sessionCount, cloud.accountUserId.empty() ? "(null)" : cloud.accountUserId);
    const bool isFromCloud = !cloud.accountUserId.empty();
    std::string resolved = isFromCloud ? cloud.accountUserId : _deps.authentication.UserId();
    GameLogger::Log(Tag, "[CloudSync] Phase 1: Identity resolved: {0} (source: {1})", resolved,
                    isFromCloud ? "cloud" : "local");
    co_return IdentitySyncResult(std::move(cloud), std::move(resolved));
}

Task<> CloudSyncService::CompareAsync() {
    // A failure needs no handling here: _standing then stays Unknown and holds the upload, or was
    // set to LocalCurrent because the cloud is empty.
    const auto identity = co_await PerformIdentitySyncAsync(true);
    if (identity.success) Compare(identity.value.cloudMetadata);
}

void CloudSyncService::Compare(const SyncMetadata& cloud) {
    GameLogger::Log(Tag, "[CloudSync] Comparing session counts: local={0}, cloud={1}", _sessionsBeforeThis,
                    cloud.sessionCount);
    if (_isCountLost) {
        // The records that were read as saved are this device's newest: they stay, and count on from the cloud's
        // count, which the server asks an upload to reach.
        GameLogger::LogWarning(Tag, "[CloudSync] The local session count was lost; local data stays");
        // With a local count of 0 and 12 in the cloud, this gives 12: the test below finds a tie,
        // local data stays, and this session becomes the 13th.
        _sessionsBeforeThis = std::max(_sessionsBeforeThis, cloud.sessionCount);
    }
    // A tie keeps the local save. A fresh install has 0 sessions before this one, so a cloud count
    // of 1 is ahead and gets restored; had this session been included, 1 against 1 would have kept
    // the empty save.
    _standing = cloud.sessionCount > _sessionsBeforeThis ? Standing::CloudAhead : Standing::LocalCurrent;
    if (_standing == Standing::LocalCurrent) GameLogger::Log(Tag, "[CloudSync] Local has current or higher progress");
}

void CloudSyncService::ApplyIdentityMigration(const IdentitySyncResult& identity) {
    // A copy, because the migration below may change the id that it is compared with.
    const std::string before = _deps.authentication.UserId();
    const std::string& resolved = identity.resolvedAccountUserId;
    if (resolved != before)
        GameLogger::Log(Tag, "[CloudSync] Identity migration: {0} -> {1}", before, resolved);
    else
        GameLogger::Log(Tag, "[CloudSync] Identity unchanged: {0}", before);
    _deps.authentication.MigrateToAccountId(identity.cloudMetadata.accountUserId);
    // Read again after the migration, so that the event and the metadata carry the id that the
    // authentication service now gives, not the one resolved above.
    const std::string& after = _deps.authentication.UserId();
    if (after != before) _deps.analytics.LogEvent("reinstall", {{"before_user_id", before}, {"after_user_id", after}});
    _deps.metadata.SetAccountUserId(after);
    LogSyncPhase("cloud_light_sync", 4);
}

Task<Result<bool, CloudSyncError>> CloudSyncService::PerformProgressSyncAsync(IdentitySyncResult identity) {
    Compare(identity.cloudMetadata);
    bool isRestored = false;
    if (_standing == Standing::CloudAhead) {
        GameLogger::Log(Tag, "[CloudSync] Cloud has higher progress, restoring...");
        isRestored = co_await RestoreAllFromCloudAsync();
        if (isRestored) {
            _standing = Standing::LocalCurrent;
            // The restore may have replaced the metadata as well. If local 2 became the cloud's 9,
            // this session has to be counted as the 10th, not the 3rd.
            _sessionsBeforeThis = _deps.metadata.GetSessionCount();
        }
    }
    LogSyncPhase("cloud_heavy_sync", 5);
    co_return isRestored;
}

Task<bool> CloudSyncService::RestoreAllFromCloudAsync() {
    std::vector<std::string> keys;
    for (const IRemoteSyncRepository* repository : _deps.repositories) keys.emplace_back(repository->CloudKey());
    GameLogger::Log(Tag, "[CloudSync] Phase 2: Loading {0} repos from cloud...", keys.size());
    const std::optional<CloudRead> read = co_await LoadWithTimeoutAsync(std::move(keys));
    if (!read) {
        GameLogger::LogWarning(Tag, "[CloudSync] Load timed out after {0}ms", CloudSyncTimeoutMs);
        co_return false;
    }
    if (!read->objects) {
        GameLogger::LogError(Tag, "[CloudSync] Progress sync failed: {0}", read->failure);
        co_return false;
    }
    if (!ApplyAll(*read->objects)) co_return false;
    GameLogger::Log(Tag, "[CloudSync] Restored {0} repos from cloud", read->objects->size());
    co_return true;
}

// All or nothing, within one frame: no save file and no screen ever sees a mix of the two saves.
bool CloudSyncService::ApplyAll(const CloudObjects& objects) {
    std::vector<std::pair<IRemoteSyncRepository*, std::string>> replaced;
    try {
        for (IRemoteSyncRepository* repository : _deps.repositories) {
            const auto object = objects.find(std::string(repository->CloudKey()));
            // A record that the cloud doesn't have keeps its local data.
            if (object == objects.end()) continue;
            // The local text is put aside before the record is overwritten, so that a record whose
            // SetDataFromCloud throws halfway is itself among those put back.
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
    // The list is copied into the parameter, which the coroutine keeps for as long as it waits.
    return SyncToCloudAsync({_deps.repositories.begin(), _deps.repositories.end()});
}

Task<bool> CloudSyncService::SyncToCloudAsync(std::vector<IRemoteSyncRepository*> repositories) {
    if (_standing == Standing::Unknown) {
        co_await CompareAsync();
        // The count was written before the cloud was heard. It is settled here, before the texts
        // are built, so that the upload carries the right one.
        CountThisSession();
    }
    // CloudAhead is not compared again, so uploads stay held for the rest of this run; the next
    // start tries the restore.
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
        // Nothing is awaited while the texts are built, so they all show the records at one
        // moment.
        CloudObjects objects;
        for (const IRemoteSyncRepository* repository : repositories)
            if (auto json = repository->GetJsonForCloud()) objects.emplace(repository->CloudKey(), std::move(*json));
        // Taken now because the objects are moved into the call below.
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

// Needs _syncStartTime, so it may be called only once InitialSyncAsync has set it. Duration and
// total are both measured from there: phases that end after 1 s and 3 s report 1 and 3, not 1 and
// 2.
void CloudSyncService::LogSyncPhase(std::string_view name, int step) {
    const double elapsed = _deps.clock.MonotonicSeconds() - *_syncStartTime;
    _deps.analytics.LogFunnelStep(name, step, elapsed, elapsed);
}

} // namespace vg
