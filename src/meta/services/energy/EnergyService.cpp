#include "meta/services/energy/EnergyService.h"

#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "config/remote/RemoteConfig.h"
#include "core/messages/SaveMessages.h"
#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "core/time/PaidPeriods.h"
#include "data/battle/EnergyRepo.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/notifications/INotificationService.h"

#include <algorithm>
#include <limits>

namespace vg {
namespace {
constexpr float CheckInterval = 1;
constexpr int EnergyFullNotificationId = 2001;
/// Before any time that a refill counts from.
constexpr std::int64_t EarliestTime = std::numeric_limits<std::int64_t>::min() / 2;
} // namespace

class EnergyService::EnergyState {
public:
    EnergyState(EnergyRepo& energy, const EnergyConfig& config, EnergyService& service)
        : _energy(energy), _config(config), _service(service) {}
    virtual ~EnergyState() = default;
    EnergyState(const EnergyState&) = delete;
    EnergyState& operator=(const EnergyState&) = delete;

    virtual void Enter() {}
    /// The state to change to; none to stay.
    virtual std::unique_ptr<EnergyState> Update() = 0;
    virtual void Exit() {}

protected:
    template <class State> std::unique_ptr<EnergyState> Make() const {
        return std::make_unique<State>(_energy, _service.Config(), _service);
    }
    std::int64_t Interval() const { return IntervalOf(_config); }

    EnergyRepo& _energy;
    const EnergyConfig _config;
    EnergyService& _service;
};

class EnergyService::IdleState final : public EnergyState {
public:
    using EnergyState::EnergyState;
    std::unique_ptr<EnergyState> Update() override;
};

/// No refill is due while energy is at or above the maximum.
class EnergyService::FullState final : public EnergyState {
public:
    using EnergyState::EnergyState;
    void Enter() override {
        _service.SetNextRefill(0);
        _service.CancelEnergyNotification();
    }
    std::unique_ptr<EnergyState> Update() override { return _service.IsFull() ? nullptr : Make<WaitingState>(); }
    void Exit() override { _service.StartRefillClock(Interval()); }
};

/// Refills on the grid of due times, and keeps the reminder of when energy will be full in step.
class EnergyService::WaitingState final : public EnergyState {
public:
    using EnergyState::EnergyState;
    void Enter() override {
        _service.Refill(Interval());
        Remember();
        _service.ScheduleFullReminder(Interval());
    }
    std::unique_ptr<EnergyState> Update() override {
        if (!_service.IsFull()) _service.Refill(Interval());
        if (_service.IsFull()) return Make<FullState>();
        // A change of the maximum moves the moment that energy will be full as much as a refill does.
        if (_energy.GetData().currentEnergy != _lastKnownEnergy ||
            _energy.GetData().nextRefreshTimestamp != _lastKnownRefreshTimestamp ||
            _service.GetMaxEnergy() != _lastKnownMaxEnergy) {
            Remember();
            _service.ScheduleFullReminder(Interval());
        }
        return nullptr;
    }

private:
    void Remember() {
        _lastKnownEnergy = _energy.GetData().currentEnergy;
        _lastKnownRefreshTimestamp = _energy.GetData().nextRefreshTimestamp;
        _lastKnownMaxEnergy = _service.GetMaxEnergy();
    }

    int _lastKnownEnergy = 0;
    std::int64_t _lastKnownRefreshTimestamp = 0;
    int _lastKnownMaxEnergy = 0;
};

std::unique_ptr<EnergyService::EnergyState> EnergyService::IdleState::Update() {
    return _service.IsFull() ? Make<FullState>() : Make<WaitingState>();
}

EnergyService::EnergyService(Deps deps) : _deps(std::move(deps)) {}

EnergyService::~EnergyService() = default;

const EnergyConfig& EnergyService::Config() const { return _deps.remoteConfig.energyConfig; }

int EnergyService::GetCurrentEnergy() const { return _deps.energy.GetData().currentEnergy; }

int EnergyService::GetMaxEnergy() const {
    int max = Config().maxEnergy;
    for (const IMaxEnergyOverride* booster : _deps.maxOverrides) max = booster->GetMaxEnergy(max);
    return max;
}

std::optional<std::int64_t> EnergyService::SecondsUntilRefill() const {
    const std::int64_t next = _deps.energy.GetData().nextRefreshTimestamp;
    if (next == 0 || IsFull()) return std::nullopt;
    return std::max<std::int64_t>(next - Now(), 0);
}

bool EnergyService::TrySpendEnergy() { return TrySpendEnergy(Config().energyCostPerGame); }

bool EnergyService::TrySpendEnergy(int amount, std::string_view source) {
    if (amount < 0 || GetCurrentEnergy() < amount) return false;
    _deps.energy.AddEnergy(-amount);
    _deps.analytics.LogSpendEvent("energy", source, amount);
    Update();
    Save();
    return true;
}

void EnergyService::AddEnergy(int amount) {
    if (amount > 0) _deps.energy.AddEnergy(amount);
}

void EnergyService::LogEarnEvent(std::string_view type, std::string_view source, int amount) {
    _deps.analytics.LogEarnEvent(type, source, amount);
}

void EnergyService::Save() { _deps.router.Publish(SaveAllCommand{}); }

void EnergyService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    _currentState = std::make_unique<IdleState>(_deps.energy, Config(), *this);
    _currentState->Enter();
    Update();
}

void EnergyService::Tick() {
    if (!_currentState) return;
    _timeSinceLastCheck += _deps.scheduler.DeltaTime();
    if (_timeSinceLastCheck < CheckInterval) return;
    _timeSinceLastCheck = 0;
    Update();
}

void EnergyService::Update() {
    if (!_currentState) return;
    std::unique_ptr<EnergyState> next = _currentState->Update();
    if (!next) return;
    _currentState->Exit();
    _currentState = std::move(next);
    _currentState->Enter();
}

void EnergyService::Refill(std::int64_t interval) {
    // Refills pay for time gone by: without a trusted time none has gone by, whatever the game's own clock counted.
    const std::optional<DateTime> trusted = _deps.time.TryGetUtcNow();
    if (!trusted) return;
    const std::int64_t now = trusted->ToUnixSeconds();
    const PaidPeriods& refilled = _deps.energy.GetData().refilledTimes;
    std::int64_t due = _deps.energy.GetData().nextRefreshTimestamp;
    // A point comes once an interval of the game's time that has refilled nothing yet has gone by since the last one;
    // a stretch that refilled before the clock went back is stepped over. A point due further off than that was set
    // while the game's clock held a time that it has since let go of: counting begins again now, as after a spend.
    if (due == 0 || refilled.UnpaidSeconds({now, due}) > interval)
        return SetNextRefill(refilled.EndOfFirstUnpaid(now, interval));

    // Refills stay on the grid of the first one, so that no time is lost or counted twice, however seldom we look.
    int added = 0;
    for (; due <= now && GetCurrentEnergy() < GetMaxEnergy(); due = refilled.EndOfFirstUnpaid(due, interval)) {
        _deps.energy.RecordRefill({refilled.StartOfLastUnpaid({EarliestTime, due}, interval), due});
        ++added;
    }
    if (added > 0) _deps.analytics.LogEarnEvent("energy", "energy_gain", added);
    SetNextRefill(due);
}

void EnergyService::StartRefillClock(std::int64_t interval) {
    // As a refill: without a trusted time no time has gone by, and the clock starts once there is one.
    const std::optional<DateTime> trusted = _deps.time.TryGetUtcNow();
    if (!trusted) return;
    SetNextRefill(_deps.energy.GetData().refilledTimes.EndOfFirstUnpaid(trusted->ToUnixSeconds(), interval));
}

void EnergyService::SetNextRefill(std::int64_t timestamp) {
    if (timestamp == _deps.energy.GetData().nextRefreshTimestamp) return;
    _deps.energy.UpdateNextRefreshTime(timestamp);
    Save();
}

void EnergyService::ScheduleFullReminder(std::int64_t interval) {
    const std::int64_t missing = std::int64_t{GetMaxEnergy()} - GetCurrentEnergy();
    if (missing <= 0) return;
    const std::int64_t now = Now();
    std::int64_t next = _deps.energy.GetData().nextRefreshTimestamp;
    // A refill that is due but not yet paid comes at the next point of its grid.
    if (next != 0 && now >= next) next = now + interval - (now - next) % interval;
    ScheduleEnergyNotification(SaturatingAdd(next, interval * (missing - 1)) - now);
}

void EnergyService::ScheduleEnergyNotification(std::int64_t secondsUntilFull) {
    _deps.notifications.ScheduleNotification(EnergyFullNotificationId, Loc::Get("Energy/EnergyFull"),
                                             Loc::Get("Energy/YourEnergyIsMaxedTime"), secondsUntilFull);
}

void EnergyService::CancelEnergyNotification() { _deps.notifications.CancelNotification(EnergyFullNotificationId); }

std::int64_t EnergyService::IntervalOf(const EnergyConfig& config) {
    return config.refreshIntervalSeconds > 0 ? config.refreshIntervalSeconds : EnergyConfig{}.refreshIntervalSeconds;
}

std::int64_t EnergyService::Now() const { return _deps.time.GetUtcNow().ToUnixSeconds(); }

} // namespace vg
