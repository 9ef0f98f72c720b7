/*
 * Runs the app's start as one coroutine that awaits its stages in a fixed order: backend, login,
 * cloud session and sync, configuration, consent, tracking permission and texts. Between stages it
 * calls the listeners that wait for that point. Some work is begun early, held in a local task and
 * awaited only where its end matters, so consent doesn't hold up the login. Whether the sequence
 * finishes or ends in a caught exception, the future behind ReadyAsync completes: it says that the
 * start is over, not that it succeeded.
 */
#include "app/boot/BootstrapService.h"

#include "backend/cloud/IInitialCloudSync.h"
#include "backend/server/ICloudSaveService.h"
#include "backend/session/IAuthenticationService.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "base/text/StringUtils.h"
#include "base/time/IDeviceClock.h"
#include "config/loading/ConfigurationLoadingService.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/device/UniqueIdentifierService.h"
#include "core/text/Loc.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/analytics/IBackendInitialization.h"
#include "platform/consent/ATTService.h"
#include "platform/consent/IConsentService.h"

#include <boost/core/demangle.hpp>

#include <typeinfo>
#include <utility>

namespace vg {
namespace {

constexpr std::string_view Tag = "BOOTSTRAP";

// Every line of the boot has one form: the service's name in brackets, then the text with its values.
template <class... Args> void Note(fmt::format_string<Args...> text, Args&&... args) {
    // The text is formatted first and handed on as a value, so a brace in a class name or an error
    // message is never read as a placeholder.
    GameLogger::Log(Tag, "[BootstrapService] {}", fmt::format(text, std::forward<Args>(args)...));
}
template <class... Args> void NoteError(fmt::format_string<Args...> text, Args&&... args) {
    GameLogger::LogError(Tag, "[BootstrapService] {}", fmt::format(text, std::forward<Args>(args)...));
}

/// A listener that throws is logged and skipped. `notify` gets each listener with the name of its class.
template <class Listener> void NotifyEach(const List<Listener>& listeners, std::string_view ofWhat, auto notify) {
    for (Listener* listener : listeners) {
        const std::string name = StringUtils::ReplaceAll(boost::core::demangle(typeid(*listener).name()), "vg::", "");
        try {
            notify(*listener, name);
        } catch (const std::exception& error) {
            NoteError("Failed to notify {}{}: {}", name, ofWhat, error.what());
        }
    }
}

} // namespace

// The clock is read through _deps because deps has been moved from by then. _lastStepTime copies
// _appStartTime, so that member must stay declared before it; the first step's duration and total
// then start from the same moment.
BootstrapService::BootstrapService(Deps deps)
    : _deps(std::move(deps)), _appStartTime(_deps.clock.MonotonicSeconds()), _lastStepTime(_appStartTime) {}

void BootstrapService::Initialize() { _deps.tasks.Spawn(RunAndReportAsync()); }

Task<> BootstrapService::RunAndReportAsync() {
    try {
        co_await InitializeAllServicesAsync();
    } catch (const std::exception& error) {
        NoteError("Bootstrap initialization failed: {}", error.what());
    }
    // Reached after a caught failure too, so that whatever awaits ReadyAsync isn't left waiting
    // for good.
    _bootstrapCompletion.Complete();
}

Task<> BootstrapService::InitializeAllServicesAsync() {
    Note("Starting bootstrap initialization...");
    const Task<> localization = Loc::InitializeAsync();
    // However quickly the services answer, no listener hears anything before the scope has finished starting.
    co_await _deps.tasks.GetScheduler().NextFrame();
    co_await _deps.backend.InitializationTaskAsync();
    _deps.identifiers.Warmup();
    NotifyAppLoaded();

    Note("Starting consent resolution in background...");
    const Task<> consent = _deps.consent.ResolveConsentAsync();
    LogStep("app_start", 1);

    // A login that answers false doesn't stop the start: the flag is kept for the login listeners,
    // who then get an empty id.
    const bool loginSuccessful = co_await _deps.authentication.LoginAsync();
    LogStep("login", 2);
    _deps.analytics.LogFirstLogin();

    Note("Starting cloud session in background...");
    const Task<bool> cloudSession = _deps.cloudSave.LoginAsync();
    _deps.configuration.StartAsync();
    Note("Triggering App Tracking Transparency permission request...");
    const Task<bool> trackingPermission = _deps.tracking.RequestTrackingPermissionAsync();

    Note("Waiting for cloud session...");
    // The answer is dropped here: the sync below asks the cloud service itself whether it is
    // available.
    co_await cloudSession;
    LogStep("gameserver_login", 3);

    Note("Starting cloud sync...");
    co_await _deps.cloudSync.InitialSyncAsync();
    Note("Cloud Sync Finished");
    // Comes after the sync, which may have restored the save and moved the player to another
    // account id; a UserId() read earlier could be the old one.
    NotifyBootstrapLoginCompleted(loginSuccessful);

    Note("Waiting for configuration to be fetched");
    co_await _deps.configuration.ConfigurationTaskAsync();
    co_await consent;
    LogStep("consent", 5);
    NotifyConsentResolved();

    Note("Waiting for App Tracking Transparency permission request to complete...");
    co_await trackingPermission;
    Note("ATT permission request completed: Status:{}  IDFA:{}",
         _deps.tracking.IsTrackingAuthorized() ? "True" : "False", _deps.tracking.AdvertisingIdentifier());
    LogStep("att", 9);

    co_await localization;
    Note("Localization ready ({})", Loc::LocaleCode());
    NotifyGameReady();
}

void BootstrapService::NotifyAppLoaded() {
    NotifyEach(_deps.appLoadedListeners, " of app loaded", [](auto& listener, const std::string& name) {
        listener.OnBootstrapApploaded();
        Note("Notified {} of app loaded.", name);
    });
}

void BootstrapService::NotifyBootstrapLoginCompleted(bool loginSuccessful) {
    NotifyEach(_deps.loginListeners, "", [&](auto& listener, const std::string& name) {
        listener.OnBootstrapLoginCompleted(loginSuccessful ? _deps.authentication.UserId() : std::string());
        if (!loginSuccessful) NoteError("Notified {} with empty user Id.", name);
    });
}

void BootstrapService::NotifyConsentResolved() {
    NotifyEach(_deps.consentListeners, " of consent", [this](auto& listener, const std::string& name) {
        listener.OnConsentResolved(_deps.consent.Consent());
        Note("Notified {} of consent resolution", name);
    });
}

// Later listeners rely on earlier ones here, so a failure ends the sequence.
void BootstrapService::NotifyGameReady() {
    // Nothing is caught here: if a listener throws, the config step, OnGameReady and
    // GameReadyCommand are all skipped, and RunAndReportAsync logs the error.
    for (auto* listener : _deps.configurationListeners)
        listener->OnConfigCompleted(_deps.tables.database, _deps.remoteConfig);
    LogStep("config", 6);
    Note("Configuration Loading finished");

    for (auto* listener : _deps.gameReadyListeners) listener->OnGameReady();
    _deps.router.Publish(GameReadyCommand{});
}

// Duration runs from the previous LogStep, total from construction: built at 10 s, with steps at
// 12 s and 15 s, the second reports 3 and 5. The cloud sync's own funnel steps don't move
// _lastStepTime, so the time it takes falls into the consent step.
void BootstrapService::LogStep(std::string_view name, int step) {
    const double duration = _deps.clock.MonotonicSeconds() - _lastStepTime;
    const double total = _deps.clock.MonotonicSeconds() - _appStartTime;
    _deps.analytics.LogFunnelStep(name, step, duration, total);
    _lastStepTime = _deps.clock.MonotonicSeconds();
}

} // namespace vg
