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
    _deps.router.Publish(SaveAllCommand{});
    return true;
}

void EnergyService::AddEnergy(int amount) {
    if (amount > 0) _deps.energy.AddEnergy(amount);
}

void EnergyService::LogEarnEvent(std::string_view type, std::string_view source, int amount) {
    _deps.analytics.LogEarnEvent(type, source, amount);
}

void EnergyService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    _configured = true;
    Update();
}

void EnergyService::Tick() {
    if (!_configured) return;
    _timeSinceLastCheck += _deps.scheduler.DeltaTime();
    if (_timeSinceLastCheck < CheckInterval) return;
    _timeSinceLastCheck = 0;
    Update();
}

void EnergyService::Update() {
    if (!_configured) return;
    if (!IsFull()) Refill();
    if (IsFull()) SetNextRefill(0);
    UpdateReminder();
}

void EnergyService::Refill() {
    // Refills pay for time gone by: without a trusted time none has gone by, whatever the game's own clock counted.
    const std::optional<DateTime> trusted = _deps.time.TryGetUtcNow();
    if (!trusted) return;
    const std::int64_t now = trusted->ToUnixSeconds();
    const std::int64_t interval = Interval();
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

void EnergyService::SetNextRefill(std::int64_t timestamp) {
    if (timestamp == _deps.energy.GetData().nextRefreshTimestamp) return;
    _deps.energy.UpdateNextRefreshTime(timestamp);
    _deps.router.Publish(SaveAllCommand{});
}

void EnergyService::UpdateReminder() {
    const std::int64_t missing = std::int64_t{GetMaxEnergy()} - GetCurrentEnergy();
    const std::int64_t fullAt =
        missing > 0 ? SaturatingAdd(_deps.energy.GetData().nextRefreshTimestamp, Interval() * (missing - 1)) : 0;
    if (std::exchange(_reminderAt, fullAt) == fullAt) return;
    if (fullAt == 0)
        CancelEnergyNotification();
    else
        ScheduleEnergyNotification(fullAt - Now());
}

void EnergyService::ScheduleEnergyNotification(std::int64_t secondsUntilFull) {
    _deps.notifications.ScheduleNotification(EnergyFullNotificationId, Loc::Get("Energy/EnergyFull"),
                                             Loc::Get("Energy/YourEnergyIsMaxedTime"), secondsUntilFull);
}

void EnergyService::CancelEnergyNotification() { _deps.notifications.CancelNotification(EnergyFullNotificationId); }

std::int64_t EnergyService::Interval() const {
    return Config().refreshIntervalSeconds > 0 ? Config().refreshIntervalSeconds
                                               : EnergyConfig{}.refreshIntervalSeconds;
}

std::int64_t EnergyService::Now() const { return _deps.time.GetUtcNow().ToUnixSeconds(); }

} // namespace vg
