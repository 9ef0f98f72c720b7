#pragma once

#include "core/boot/BootListeners.h"
#include "platform/analytics/IAnalyticsService.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vg {

class DeviceDataRepo;
class EnergyRepo;
class GuidSource;
class IDesktop;
class IAnalyticsBackend;
class InventoryDataRepo;
class UniqueIdentifierService;

/// The one gate for analytics events: it applies the remote whitelist, and puts an id and the player's standing in
/// front of each. It also reports the install and each login. Nothing reaches the backend before the
/// player's consent is known: what comes sooner waits, and goes once analytics are allowed, or never.
class AnalyticsService final : public IAnalyticsService,
                               public IBootstrapAppLoadedListener,
                               public IBootstrapLoginListener,
                               public IBootstrapConsentListener,
                               public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        IAnalyticsBackend& backend;
        DeviceDataRepo& device;
        EnergyRepo& energy;
        InventoryDataRepo& inventory;
        const SheetDatabase& tables;
        UniqueIdentifierService& identifiers;
        GuidSource& guids;
        const IDesktop& desktop;
    };
    explicit AnalyticsService(Deps deps);

    void LogEvent(Text eventName, AnalyticsParameters parameters = {}) override;
    void LogBufferedEvent(Text eventName, const AnalyticsEventBuffer& parameters) override;
    void SetCustomUserId(Text key, Text value) override;
    void LogFirstLogin() override;

    void OnBootstrapApploaded() override;
    void OnBootstrapLoginCompleted(const std::string& userId) override;
    void OnConsentResolved(const ConsentData& consent) override;
    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;

private:
    /// What is done once an event has reached the backend.
    using AfterSent = void (AnalyticsService::*)();

    bool IsEventAllowed(Text eventName) const;
    /// The player's standing, read afresh: "xp_level", "coin_count", "gem_count" and "energy_count".
    std::array<AnalyticsParameter, 4> GetCommonParameters() const;
    /// The device's memory and screen, for the install and the logins.
    AnalyticsParameters GetSystemMemoryParameters() const;
    /// Under a new id, unless it is given one.
    void Send(Text eventName, std::span<const AnalyticsParameter> parameters, AfterSent afterSent = nullptr,
              Text eventId = {});
    void LogInstall();
    void LoginEvent();
    void MarkInstallSent();
    /// Delivers now, keeps until consent is known, or drops.
    void Deliver(std::function<void()> delivery);

    Deps _deps;
    /// Empty lets everything through.
    std::vector<std::string> _whitelistedEvents;
    /// What goes to the backend, kept from one event to the next.
    AnalyticsEventBuffer _sent{48, 128};
    /// Unknown until the boot hands over the player's consent.
    std::optional<bool> _consented;
    std::vector<std::function<void()>> _waiting;
};

/// The device's memory in megabytes; 0 when unknown.
int SystemMemoryMb();

} // namespace vg
