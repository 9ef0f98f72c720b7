#include "meta/services/stats/CombatPowerService.h"

#include "base/records/EnumNames.h"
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
#include "platform/analytics/IAnalyticsService.h"

#include <algorithm>

namespace vg {

void CombatPowerService::OnGameReady() {
    _changes.push_back(_deps.equipment.OnDataChanged.Subscribe(this, &CombatPowerService::Recompute));
    _changes.push_back(_deps.evolution.OnDataChanged.Subscribe(this, &CombatPowerService::Recompute));
    _changes.push_back(_deps.runes.OnDataChanged.Subscribe(this, &CombatPowerService::Recompute));
    _changes.push_back(_deps.heroes.OnDataChanged.Subscribe(this, &CombatPowerService::Recompute));
    _changes.push_back(_deps.lineup.OnDataChanged.Subscribe(this, &CombatPowerService::OnLineupHeroChanged));
    StoreCombatPower(_deps.stats.GetCombatPower());
    StoreLineupPower();
    SyncPvpSnapshotSide();
}

void CombatPowerService::FlushPvpReduction() {
    OnLineupHeroChanged();
    Recompute();
}

void CombatPowerService::Recompute() {
    StoreLineupPower();
    SyncPvpSnapshotSide();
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
    const PlayerConfig& player = _deps.level.level.playerConfig;
    const EvolutionData& evolution = _deps.evolution.GetData();
    PvpSnapshotSideDto side;
    side.loadout = {.baseDamage = static_cast<float>(player.InitialDamage),
                    .baseHp = static_cast<float>(player.InitialHealth),
                    .evolutionLevels = evolution.evolutionLevels,
                    .topUnlockedMajorConfigIndex = evolution.topUnlockedMajorConfigIndex};
    for (const EquipmentItemData& item : _deps.equipment.GetEquippedItems())
        side.loadout.equipment.push_back({item.ItemId, std::string(EnumName(item.Rarity)), item.Level});
    for (const RuneItemData& rune : _deps.runes.GetEquippedRunes())
        side.loadout.runes.push_back({rune.RuneId, std::string(EnumName(rune.Rarity))});

    const std::vector<HeroData>& owned = _deps.heroes.GetData().heroes;
    for (const HeroData& hero : owned) side.heroes.push_back({hero.id, hero.heroLevel, hero.starLevel});
    if (side.heroes.empty()) side.heroes.push_back({"hero_joe", 1, 0});
    const auto selected = std::ranges::find_if(owned, &HeroData::selected);
    side.selectedHeroId = selected != owned.end() && !selected->id.empty() ? selected->id : side.heroes[0].id;

    std::vector<std::string> lineup;
    for (const std::string& id : _deps.lineup.GetLineupHeroIds())
        if (std::ranges::find(owned, id, &HeroData::id) != owned.end()) lineup.push_back(id);
    _deps.pvp.SetSnapshot(std::move(side), std::move(lineup));
}

} // namespace vg
