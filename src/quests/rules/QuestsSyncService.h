#pragma once

#include "base/container/EntryPoints.h"
#include "base/signals/Signal.h"
#include "core/boot/BootListeners.h"

namespace vg {

class EquipmentDataRepo;
class EvolutionRepo;
class ITimestampProvider;
class InventoryDataRepo;
class PlayerDataRepo;
class QuestsDataRepo;
class RuneDataRepo;
class SevenDayChallengeDataRepo;
class SheetDatabaseSo;

/// Keeps the quest counters in step with what other records already hold, so that no feature has to report it:
/// lifetime gold and gems, levels, evolutions, gear and rune bests, kills and chests. Counts one login a game day,
/// and once an installation counts the gear and runes owned before quests were tracked.
class QuestsSyncService final : public ITickable, public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        QuestsDataRepo& quests;
        InventoryDataRepo& inventory;
        PlayerDataRepo& player;
        EvolutionRepo& evolution;
        EquipmentDataRepo& equipment;
        RuneDataRepo& runes;
        SevenDayChallengeDataRepo& challenge;
        SheetDatabaseSo& tables;
        ITimestampProvider& clock;
    };
    explicit QuestsSyncService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) override { _configCompleted = true; }
    void Tick() override;

    /// After a pass that changed a counter.
    Signal<> OnDataSynced;

private:
    void RecordLoginForGameDay();
    void MigrateEquipment();
    void MigrateRunes();

    Deps _deps;
    bool _configCompleted = false;
    bool _migrationAttempted = false;
};

} // namespace vg
