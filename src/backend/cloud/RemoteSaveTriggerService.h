#pragma once

#include "base/records/EnumNames.h"
#include "base/tasks/Task.h"
#include "core/boot/BootListeners.h"
#include "core/messages/SaveMessages.h"

#include <optional>

namespace vg {

class CloudSyncService;
class IDesktop;
class IDeviceClock;
class Router;
class TaskScope;

/// How much an upload matters: a background one may be throttled, a critical one is retried.
enum class SyncPriority { Background, Normal, Critical };
BOOST_DESCRIBE_ENUM(SyncPriority, Background, Normal, Critical)

/// Uploads the save when a feature asks, and when the game is put away: one upload at a time, the unimportant ones
/// throttled and the important ones retried. An important request that comes during an upload is not dropped, since
/// that upload may have been made before the change: one more upload follows it.
class RemoteSaveTriggerService final : public IBootstrapLoginListener {
public:
    struct Deps {
        CloudSyncService& sync;
        Router& router;
        IDesktop& desktop;
        IDeviceClock& clock;
        TaskScope& tasks;
    };
    explicit RemoteSaveTriggerService(Deps deps) : _deps(deps) {}

    void OnBootstrapLoginCompleted(const std::string& userId) override;

    static SyncPriority GetPriority(RemoteSaveTrigger trigger);

private:
    Task<> ExecuteSyncAsync(RemoteSaveTriggerEvent event);
    Task<> UploadAsync(RemoteSaveTrigger trigger, SyncPriority priority);
    Task<> RetryCriticalSyncAsync(RemoteSaveTrigger trigger);
    bool ShouldAllowBackgroundSync();

    Deps _deps;
    std::optional<double> _lastBackgroundSyncTime;
    bool _isUploading = false;
    /// The most important request that came during the upload under way.
    std::optional<RemoteSaveTrigger> _waiting;
};

} // namespace vg
