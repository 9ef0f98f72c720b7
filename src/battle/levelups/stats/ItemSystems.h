#pragma once

#include "combat/components/Hero.h"
#include "combat/components/Waves.h"
#include "combat/stats/StatFold.h"
#include "engine/ecs/System.h"

#include <span>
#include <string>
#include <vector>

namespace vg {

class AcquisitionLog;
class IEquipmentStatsService;
class IHeroEffectsProvider;
class IRuneStatService;
struct GameplayConfig;
struct Item;
struct PlayerConfig;
struct RunLoadout;

/// Works the hero's stats out afresh in every frame, so that nothing ever has to be taken back.
class ItemApplyStatSystem final : public System {
public:
    struct Deps {
        World& world;
        const AcquisitionLog& log;
        const RunLoadout& loadout;
        const PlayerConfig& config;
    };
    explicit ItemApplyStatSystem(Deps deps);
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Deps _deps;
    StatFold _preBattle;
    /// What the items and bargains held do, gathered again at every update into the same lists.
    std::vector<std::span<const ItemEffect>> _itemEffects;
    std::vector<std::span<const ItemEffect>> _bargainEffects;
    Filter<> _heroes{_world, With<PlayerTagComponent>};
    Filter<> _orbitals;
};

/// Keeps the hero's on-hit and elemental components in step with its items.
class ItemApplyEnemyDamageSystem final : public System {
public:
    struct Deps {
        World& world;
        const AcquisitionLog& log;
        const GameplayConfig& config;
    };
    explicit ItemApplyEnemyDamageSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnUpdate(float deltaTime) override;

private:
    Deps _deps;
    Filter<> _heroes{_world, With<PlayerTagComponent>};
};

/// Scales the vampire's heal with the chapter's progress, against the damage that grows all the while.
class VampireHealScalingSystem final : public System {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
    };
    explicit VampireHealScalingSystem(Deps deps) : System(deps.world), _config(deps.config) {}
    void OnUpdate(float deltaTime) override;

private:
    float ComputeMultiplier(const EnhancedWaveProgressComponent& progress) const;

    const GameplayConfig& _config;
    Filter<VampireComponent> _vampires{_world};
    Filter<EnhancedWaveProgressComponent> _progress{_world};
    Filter<EnhancedWaveStateComponent> _waves{_world};
};

/// Does what happens once: dresses the hero in its loadout, and hands it each item and bargain as it is gained.
class ItemApplySystem final : public System {
public:
    struct Deps {
        World& world;
        AcquisitionLog& log;
        const IEquipmentStatsService& gear;
        const IRuneStatService& runes;
        const IHeroEffectsProvider& heroes;
        const GameplayConfig& config;
    };
    explicit ItemApplySystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnUpdate(float deltaTime) override;

private:
    void StartRun(Entity hero);
    void DecorateLoadout(Entity hero);
    void Acquire(Entity hero, std::string itemId);
    void ApplyLastingEffects(Entity hero, const Item& item);
    void AcceptBargains(Entity hero);
    int CountBargainPairs(Entity hero);

    Deps _deps;
    Filter<> _heroes{_world, With<PlayerTagComponent>};
    bool _hasStarted = false;
};

} // namespace vg
