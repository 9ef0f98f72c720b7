/*
 * Recalculates the power figures and the PvP snapshot when a loadout repository reports a change,
 * stores them, and publishes an event if a figure moved. Gear, evolutions, runes and heroes lead
 * to Recompute, while the lineup leads to OnLineupHeroChanged, which leaves the combat power
 * alone. The stored figure serves as the previous value, so it must be read before it is
 * overwritten.
 */
#include "meta/services/stats/CombatPowerService.h"

#include "base/signals/Router.h"
#include "config/tuning/LevelConfigSo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/pvp/PvpDataRepo.h"
#include "data/pvp/PvpLineupDataRepo.h"
#include "meta/model/loadout/IPlayerStatService.h"
#include "meta/model/loadout/PvpDefence.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

void CombatPowerService::OnGameReady() {
    _changes.push_back(_deps.equipment.OnDataChanged.Subscribe(this, &CombatPowerService::Recompute));
    _changes.push_back(_deps.evolution.OnDataChanged.Subscribe(this, &CombatPowerService::Recompute));
    _changes.push_back(_deps.runes.OnDataChanged.Subscribe(this, &CombatPowerService::Recompute));
    _changes.push_back(_deps.heroes.OnDataChanged.Subscribe(this, &CombatPowerService::Recompute));
    _changes.push_back(_deps.lineup.OnDataChanged.Subscribe(this, &CombatPowerService::OnLineupHeroChanged));
    // Stored without an event, so that later changes are measured from the figures at the start.
    StoreCombatPower(_deps.stats.GetCombatPower());
    StoreLineupPower();
    SyncPvpSnapshotSide();
}

void CombatPowerService::FlushPvpReduction() {
    // The lineup goes first because Recompute stores its power silently. The other way round, the
    // new figure would already be in place and no LineupPowerChangedEvent would follow.
    OnLineupHeroChanged();
    Recompute();
}

void CombatPowerService::Recompute() {
    StoreLineupPower();
    SyncPvpSnapshotSide();
    // With 1200 stored and 1250 calculated, the event carries 1200 and 1250. Equal figures end the
    // method here, but the lineup power and the snapshot are refreshed by then, as they can change
    // while the total stays the same.
    const CombatPowerChangedEvent change{_deps.player.GetCombatPower(), _deps.stats.GetCombatPower()};
    if (change.currentValue == change.previousValue) return;
    StoreCombatPower(change.currentValue);
    _deps.router.Publish(change);
}

void CombatPowerService::OnLineupHeroChanged() {
    SyncPvpSnapshotSide();
    const int previous = _deps.pvp.GetLineupPower();
    StoreLineupPower();
    if (const int current = _deps.pvp.GetLineupPower(); current != previous)
        _deps.router.Publish(LineupPowerChangedEvent{previous, current});
}

void CombatPowerService::StoreCombatPower(std::int64_t power) {
    _deps.player.SetCombatPower(power);
    _deps.pvp.SetCombatPower(SaturatingCast(power));
    _deps.analytics.SetCustomUserId("combat_power", std::to_string(power));
}

void CombatPowerService::StoreLineupPower() { _deps.pvp.SetLineupPower(SaturatingCast(_deps.stats.GetLineupPower())); }

void CombatPowerService::SyncPvpSnapshotSide() {
    PvpDefence defence = MakePvpDefence({_deps.heroes.GetData(), _deps.equipment.GetData(), _deps.runes.GetData(),
                                         _deps.evolution.GetData(), _deps.lineup.GetLineupHeroIds()},
                                        _deps.level.level.playerConfig);
    _deps.pvp.SetSnapshot(std::move(defence.side), std::move(defence.lineup));
}

} // namespace vg
