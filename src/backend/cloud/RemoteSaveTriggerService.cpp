/*
 * Turns trigger events into cloud uploads, one at a time. Login completion subscribes the sync
 * coroutine and makes minimizing the window publish an event of its own, so both sources take the
 * same path. There a trigger is ranked, background ones pass a cooldown, and whatever arrives
 * during an upload is dropped or kept in a single waiting slot. The coroutine that holds the
 * upload flag empties that slot before it ends, so the flag and the slot must be changed together.
 */
#include "backend/cloud/RemoteSaveTriggerService.h"

#include "backend/cloud/CloudSyncService.h"
#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "base/time/IDeviceClock.h"
#include "engine/input/IDesktop.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "CLOUD_SYNC";
constexpr double BackgroundSyncCooldownSeconds = 30;
// Counts all attempts, the first included.
constexpr int MaxCriticalRetries = 3;

} // namespace

// Triggers without a case of their own are Normal: never throttled, and tried once. The waiting
// slot compares these values with `<=`, so the enum must stay in rising order of importance.
SyncPriority RemoteSaveTriggerService::GetPriority(RemoteSaveTrigger trigger) {
    switch (trigger) {
        using enum RemoteSaveTrigger;
    case GameEnd:
    case IAPComplete:
    case UsernameChanged: return SyncPriority::Critical;
    case AppPause:
    case Timer: return SyncPriority::Background;
    default: return SyncPriority::Normal;
    }
}

void RemoteSaveTriggerService::OnBootstrapLoginCompleted(const std::string&) {
    _deps.tasks.Keep(_deps.router.Subscribe<RemoteSaveTriggerEvent>(this, &RemoteSaveTriggerService::ExecuteSyncAsync));
    _deps.tasks.Listen(_deps.desktop.OnMinimizedChanged, [this](bool minimized) {
        if (minimized) _deps.router.Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::AppPause, "CloudSyncBehaviour"});
    });
    GameLogger::Log(Tag, "[RemoteSaveTriggerService] Subscribed to trigger events");
}

bool RemoteSaveTriggerService::ShouldAllowBackgroundSync() {
    const double now = _deps.clock.MonotonicSeconds();
    // The first request passes, since no time is stored yet. With an upload let through at 100 s
    // and a request at 112.5 s, 17500 ms remain. A refused request leaves the stored time alone,
    // so frequent requests can't extend the cooldown.
    if (_lastBackgroundSyncTime && now - *_lastBackgroundSyncTime < BackgroundSyncCooldownSeconds) {
        const auto remainingMs =
            static_cast<std::int64_t>((BackgroundSyncCooldownSeconds - (now - *_lastBackgroundSyncTime)) * 1000);
        GameLogger::Log(Tag, "[RemoteSaveTrigger] Background sync throttled (cooldown: {0}ms remaining)", remainingMs);
        return false;
    }
    _lastBackgroundSyncTime = now;
    return true;
}

Task<> RemoteSaveTriggerService::ExecuteSyncAsync(RemoteSaveTriggerEvent event) {
    const std::string_view name = EnumName(event.trigger);
    const SyncPriority priority = GetPriority(event.trigger);
    GameLogger::Log(Tag, "[RemoteSaveTrigger] Received {0} trigger (priority: {1}) from {2}", name, EnumName(priority),
                    event.source.empty() ? name : event.source);
    if (priority == SyncPriority::Background && !ShouldAllowBackgroundSync()) co_return;
    if (_isUploading) {
        // An equal or higher priority replaces the waiting trigger, a lower one doesn't: GameEnd
        // displaces a Normal request, and a Normal one that comes later leaves GameEnd in place.
        // One slot is enough, because each upload sends the save and not the trigger's own data.
        if (priority != SyncPriority::Background && (!_waiting || GetPriority(*_waiting) <= priority))
            _waiting = event.trigger;
        co_return;
    }

    // There is no suspension between the check of the flag and this line, so no other trigger on
    // the same thread can slip in. The guard covers the follow-up uploads too.
    const Guard uploading = Guard::Raise(_isUploading);
    co_await UploadAsync(event.trigger, priority);
    // The slot is emptied before the upload starts, so that a request arriving during this one can
    // fill it again and get another round.
    while (const auto waiting = std::exchange(_waiting, std::nullopt))
        co_await UploadAsync(*waiting, GetPriority(*waiting));
}

Task<> RemoteSaveTriggerService::UploadAsync(RemoteSaveTrigger trigger, SyncPriority priority) {
    if (priority == SyncPriority::Critical)
        co_await RetryCriticalSyncAsync(trigger);
    else if (co_await _deps.sync.SyncToCloudAsync())
        GameLogger::Log(Tag, "[RemoteSaveTrigger] {0} sync completed", EnumName(trigger));
}

// Waits 1 s after the first failure and 2 s after the second. The upload flag stays up during
// these waits, so triggers that arrive meanwhile go to the waiting slot.
Task<> RemoteSaveTriggerService::RetryCriticalSyncAsync(RemoteSaveTrigger trigger) {
    const std::string_view name = EnumName(trigger);
    for (int attempt = 1; attempt <= MaxCriticalRetries; ++attempt) {
        GameLogger::Log(Tag, "[RemoteSaveTrigger] Critical {0} sync attempt {1}/{2}", name, attempt,
                        MaxCriticalRetries);
        if (co_await _deps.sync.SyncToCloudAsync()) {
            GameLogger::Log(Tag, "[RemoteSaveTrigger] Critical {0} sync completed on attempt {1}", name, attempt);
            co_return;
        }
        // An upload that the server or the comparison held back is tried again: its change would otherwise wait for
        // the next one. A device offline is no fault of the game's, so none of this is an error.
        GameLogger::LogWarning(Tag, "[RemoteSaveTrigger] Critical {0} sync attempt {1} failed: {2}", name, attempt,
                               "the upload was not accepted");
        // Leaves before the delay, as no attempt would follow it.
        if (attempt == MaxCriticalRetries) break;
        GameLogger::LogWarning(Tag, "[RemoteSaveTrigger] Retrying in {0}ms...", attempt * 1000);
        // On real time: a battle's result is saved while its clock stands still.
        co_await _deps.tasks.GetScheduler().DelayUnscaled(static_cast<float>(attempt));
    }
    GameLogger::LogWarning(Tag, "[RemoteSaveTrigger] Critical {0} sync failed after {1} retries", name,
                           MaxCriticalRetries);
}

} // namespace vg
