#pragma once

#include "base/container/EntryPoints.h"
#include "base/container/Resolver.h"
#include "core/boot/BootListeners.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vg {

class EnergyRepo;
class IAnalyticsService;
class ITimestampProvider;
class INotificationService;
class Router;
class Scheduler;
struct EnergyConfig;

/// Something that raises the energy limit while it lasts, such as a pass. All that are registered count.
class IMaxEnergyOverride {
public:
    virtual ~IMaxEnergyOverride() = default;
    virtual int GetMaxEnergy(int baseMaxEnergy) const = 0;
};

/// Regenerates energy by the game's clock, also for the time that the game was closed, and pays for battles. Gifts
/// may lift energy above the maximum; then no refill is pending.
class EnergyService final : public ITickable, public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        EnergyRepo& energy;
        RemoteConfig& remoteConfig;
        List<IMaxEnergyOverride> maxOverrides;
        ITimestampProvider& time;
        Scheduler& scheduler;
        INotificationService& notifications;
        IAnalyticsService& analytics;
        Router& router;
    };
    explicit EnergyService(Deps deps);
    ~EnergyService() override;

    const EnergyConfig& Config() const;
    int GetCurrentEnergy() const;
    int GetMaxEnergy() const;
    /// None while energy is full.
    std::optional<std::int64_t> SecondsUntilRefill() const;

    /// One battle's cost. Nothing changes when there is too little.
    [[nodiscard]] bool TrySpendEnergy();
    /// `source` names the spending for analytics.
    [[nodiscard]] bool TrySpendEnergy(int amount, std::string_view source = "startgame");
    /// Not limited by the maximum. Tells analytics nothing: a caller that earns it says so with `LogEarnEvent`.
    void AddEnergy(int amount);
    void LogEarnEvent(std::string_view type, std::string_view source, int amount);
    /// Asks for the whole save, without waiting for it.
    void Save();
    /// The local notification that energy is full, replacing the one pending.
    void ScheduleEnergyNotification(std::int64_t secondsUntilFull);
    void CancelEnergyNotification();

    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;
    void Tick() override;

    /// Where regeneration stands: `IdleState` only at the start, then `FullState` or `WaitingState`. Each change makes
    /// a new state, which keeps the settings that were current when it was made.
    class EnergyState;
    class IdleState;
    class FullState;
    class WaitingState;

private:
    /// At most one change of state.
    void Update();
    void Refill(std::int64_t interval);
    /// The first refill after a full stretch, an interval from now.
    void StartRefillClock(std::int64_t interval);
    /// Saves only when the time changes.
    void SetNextRefill(std::int64_t timestamp);
    void ScheduleFullReminder(std::int64_t interval);
    bool IsFull() const { return GetCurrentEnergy() >= GetMaxEnergy(); }
    static std::int64_t IntervalOf(const EnergyConfig& config);
    std::int64_t Now() const;

    Deps _deps;
    float _timeSinceLastCheck = 0;
    /// None until the configuration has come.
    std::unique_ptr<EnergyState> _currentState;
};

} // namespace vg
