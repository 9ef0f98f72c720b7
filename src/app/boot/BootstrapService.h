#pragma once

#include "base/container/EntryPoints.h"
#include "base/container/Resolver.h"
#include "core/boot/BootListeners.h"
#include "core/boot/IBootProgress.h"

namespace vg {

class ATTService;
class ConfigurationLoadingService;
class IAnalyticsService;
class IAuthenticationService;
class IBackendInitialization;
class ICloudSaveService;
class IConsentService;
class IDeviceClock;
class IInitialCloudSync;
class Router;
class SheetDatabaseSo;
class TaskScope;
class UniqueIdentifierService;

/// Takes the app from a freshly built scope to a playable game, and tells the boot listeners of each stage.
/// It sets no time-outs: every service that it awaits bounds its own wait.
/// It names every stage's service and every list of listeners because the order of the stages is what it owns:
/// cut into parts, that order would stand in several places, and a stage could start before the one it waits for.
class BootstrapService final : public IInitializable, public IBootProgress {
public:
    struct Deps {
        IBackendInitialization& backend;
        ConfigurationLoadingService& configuration;
        IAnalyticsService& analytics;
        IAuthenticationService& authentication;
        ICloudSaveService& cloudSave;
        SheetDatabaseSo& tables;
        RemoteConfig& remoteConfig;
        List<IBootstrapLoginListener> loginListeners;
        List<IBootstrapConfigurationCompleted> configurationListeners;
        List<IBootstrapGameReady> gameReadyListeners;
        List<IBootstrapConsentListener> consentListeners;
        IConsentService& consent;
        ATTService& tracking;
        UniqueIdentifierService& identifiers;
        IInitialCloudSync& cloudSync;
        List<IBootstrapAppLoadedListener> appLoadedListeners;
        Router& router;
        IDeviceClock& clock;
        TaskScope& tasks;
    };
    explicit BootstrapService(Deps deps);

    void Initialize() override;
    Future<> ReadyAsync() const override { return _bootstrapCompletion.GetFuture(); }

    /// Tells each login listener the player's id, or the empty text when the local login failed.
    void NotifyBootstrapLoginCompleted(bool loginSuccessful);
    /// Reports a step of the load funnel. The numbers are labels, not positions.
    void LogStep(std::string_view name, int step);

private:
    Task<> RunAndReportAsync();
    Task<> InitializeAllServicesAsync();
    void NotifyAppLoaded();
    void NotifyConsentResolved();
    void NotifyGameReady();

    Deps _deps;
    TaskSource<> _bootstrapCompletion;
    double _appStartTime;
    double _lastStepTime;
};

} // namespace vg
