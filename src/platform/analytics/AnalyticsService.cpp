#include "platform/analytics/AnalyticsService.h"

#include "base/log/GameLogger.h"
#include "base/text/GuidSource.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabaseExtensions.h"
#include "core/device/UniqueIdentifierService.h"
#include "data/battle/EnergyRepo.h"
#include "data/player/DeviceDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/input/IDesktop.h"
#include "platform/analytics/IAnalyticsBackend.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "ANALYTICS";
/// The boot sends a handful before the player has answered; a banner left open for long can't make this grow.
constexpr std::size_t MostWaiting = 256;

} // namespace

// A desktop's driver tells no portable way how much memory the graphics have.
AnalyticsParameters AnalyticsService::GetSystemMemoryParameters() const {
    return {{"system_memory_size_mb", SystemMemoryMb()},
            {"graphics_memory_size_mb", 0},
            {"screen_dpi", _deps.desktop.ScreenDpi()}};
}

std::array<AnalyticsParameter, 4> AnalyticsService::GetCommonParameters() const {
    const InventoryData& inventory = _deps.inventory.GetData();
    return {{{"xp_level", GetLevelFromXp(_deps.tables, inventory.exp)},
             {"coin_count", inventory.coins},
             {"gem_count", inventory.gems},
             {"energy_count", _deps.energy.GetData().currentEnergy}}};
}

int SystemMemoryMb() { return static_cast<int>(std::max(sysconf(_SC_PHYS_PAGES), 0L) * sysconf(_SC_PAGESIZE) >> 20); }

AnalyticsService::AnalyticsService(Deps deps) : _deps(deps) {}

bool AnalyticsService::IsEventAllowed(Text eventName) const {
    return _whitelistedEvents.empty() || std::ranges::find(_whitelistedEvents, eventName) != _whitelistedEvents.end();
}

void AnalyticsService::LogEvent(Text eventName, AnalyticsParameters parameters) { Send(eventName, parameters); }

void AnalyticsService::LogBufferedEvent(Text eventName, const AnalyticsEventBuffer& parameters) {
    Send(eventName, parameters.Parameters());
}

void AnalyticsService::Send(Text eventName, std::span<const AnalyticsParameter> parameters, AfterSent afterSent,
                            Text eventId) {
    if (!IsEventAllowed(eventName)) return;
    try {
        _sent.Clear();
        // Every event draws an id, its own or not, so that the draws of the guids, which seed the game's random
        // sequences too, stay where they were.
        std::string& id = _sent.Text("event_id");
        _deps.guids.NewGuid(id);
        if (!eventId.empty()) id.assign(eventId);
        _sent.Add(GetCommonParameters());
        _sent.Add(parameters);
        if (_consented.value_or(false)) {
            _deps.backend.LogEvent(eventName, _sent.Parameters());
            if (afterSent) (this->*afterSent)();
            return;
        }
        Deliver([this, name = std::string(eventName),
                 values = AnalyticsParameters(_sent.Parameters().begin(), _sent.Parameters().end()), afterSent] {
            _deps.backend.LogEvent(name, values);
            if (afterSent) (this->*afterSent)();
        });
    } catch (const std::exception&) {
        // A lost event is better than a broken flow.
    }
}

// Said when it is set: one that waits for the player's answer is set then, or dropped with the rest.
void AnalyticsService::SetCustomUserId(Text key, Text value) {
    if (key.empty() || value.empty()) return;
    if (_consented == false)
        return GameLogger::Log(Tag, "[Analytics] Off for this run: user property {0} dropped", key);
    Deliver([this, key = std::string(key), value = std::string(value)] {
        _deps.backend.SetUserProperty(key, value);
        GameLogger::Log(Tag, "[Analytics] Set user property: {0}={1}", key, value);
    });
}

void AnalyticsService::LogFirstLogin() { LogEvent("first_login", GetSystemMemoryParameters()); }

void AnalyticsService::OnBootstrapApploaded() {
    SetCustomUserId("device_id", _deps.identifiers.GetDeviceIdHash());
    SetCustomUserId("install_id", _deps.identifiers.GetInstallId());
    SetCustomUserId("supports_astc", _deps.desktop.SupportsAstc6x6() ? "True" : "False");
    SetCustomUserId("env", "PROD");
}

void AnalyticsService::OnBootstrapLoginCompleted(const std::string& userId) {
    Deliver([this, userId] { _deps.backend.SetUserProperty("user_id", userId); });
    GameLogger::SetCrashReportUserId(userId);
    if (!_deps.device.HasInstallEventBeenSent()) LogInstall();
    LoginEvent();
    LogFunnelStep("analytics_user", 7, 0, 0);
}

void AnalyticsService::LoginEvent() { LogEvent("login", GetSystemMemoryParameters()); }

// The install is marked as sent once it reaches the backend: one that waited for an answer that never came, the game
// being closed at the question, or that a 'no' dropped, goes at a later start that is allowed to send it. One that the
// whitelist drops is marked all the same. The mark is saved a moment after the event goes, so a start after a kill in
// that moment sends it again: under the install's own id, which the backend drops as a repeat.
void AnalyticsService::LogInstall() {
    constexpr std::string_view Event = "install";
    if (!IsEventAllowed(Event)) return _deps.device.MarkInstallEventSent();
    Send(Event, GetSystemMemoryParameters(), &AnalyticsService::MarkInstallSent,
         fmt::format("install-{}", _deps.identifiers.GetInstallId()));
}

void AnalyticsService::MarkInstallSent() { _deps.device.MarkInstallEventSent(); }

void AnalyticsService::OnConsentResolved(const ConsentData& consent) {
    _consented = consent.hasAnalyticsConsent;
    _deps.backend.SetConsent(consent);
    GameLogger::Log(Tag, "[Analytics] Advanced consent set: analytics={0}, ads={1}", consent.hasAnalyticsConsent,
                    consent.hasAdvertisingConsent);
    if (!*_consented) GameLogger::Log(Tag, "[Analytics] Off for this run: {0} waiting dropped", _waiting.size());
    for (const auto& delivery : std::exchange(_waiting, {}))
        if (*_consented) delivery();
}

void AnalyticsService::Deliver(std::function<void()> delivery) {
    if (_consented) {
        if (*_consented) delivery();
    } else if (_waiting.size() < MostWaiting) {
        _waiting.push_back(std::move(delivery));
    }
}

void AnalyticsService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remoteConfig) {
    _whitelistedEvents = remoteConfig.analyticsFilterConfig.whitelistedEvents;
    if (!_whitelistedEvents.empty())
        GameLogger::Log(Tag, "[Analytics] Event whitelist active: {0} events allowed", _whitelistedEvents.size());
}

} // namespace vg
