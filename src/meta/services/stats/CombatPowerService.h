#pragma once

#include "base/Subscription.h"
#include "core/boot/BootListeners.h"

#include <cstdint>

namespace vg {

class EquipmentDataRepo;
class EvolutionRepo;
class HeroDataRepo;
class IAnalyticsService;
class IPlayerStatService;
class PlayerDataRepo;
class PvpDataRepo;
class PvpLineupDataRepo;
class Router;
struct LevelConfigSo;
class RuneDataRepo;

/// Sent when the player's combat power moves, with the figure before and after.
struct CombatPowerChangedEvent {
    std::int64_t previousValue = 0;
    std::int64_t currentValue = 0;
};

/// Only for a change of the lineup itself.
struct LineupPowerChangedEvent {
    int previousValue = 0;
    int currentValue = 0;
};

/// Keeps the saved combat power and lineup power in step with the loadout, and announces changes after the start.
class CombatPowerService final : public IBootstrapGameReady {
public:
    struct Deps {
        IPlayerStatService& stats;
        PlayerDataRepo& player;
        EquipmentDataRepo& equipment;
        EvolutionRepo& evolution;
        RuneDataRepo& runes;
        HeroDataRepo& heroes;
        PvpLineupDataRepo& lineup;
        PvpDataRepo& pvp;
        IAnalyticsService& analytics;
        Router& router;
        const LevelConfigSo& level;
    };
    explicit CombatPowerService(Deps deps) : _deps(deps) {}

    void OnGameReady() override;
    /// Brings the stored powers and the player's defence snapshot up to date now, before the arena sends them.
    void FlushPvpReduction();

private:
    void Recompute();
    void OnLineupHeroChanged();
    void StoreCombatPower(std::int64_t power);
    void StoreLineupPower();
    /// What other players fight when they attack this one: base values and ids, from which their match rebuilds the
    /// stats.
    void SyncPvpSnapshotSide();

    Deps _deps;
    Subscriptions _changes;
};

} // namespace vg
