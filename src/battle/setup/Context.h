#pragma once

#include "base/container/EntryPoints.h"
#include "base/container/Resolver.h"
#include "battle/context/IHeroAbilityActivator.h"
#include "combat/components/Hero.h"
#include "core/pools/PoolSizes.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/SystemGroup.h"

namespace vg {

class ActionManager;
class BaseWaveGameMode;
class Camera;
class ColliderEntityRegistry;
class IBattleControls;
class IBattleHud;
class IGameplayListener;
class IHeroPresenter;
class IPauseController;
class Scene;
class Scheduler;
class ViewPools;
class WaveGameModeCoordinator;
struct SystemSlots;

/// The heart of a battle: it starts everything in order, and then steps the world by hand, frame by frame, for as long
/// as nothing holds a pause.
class Context final : public IStartable, public IDisposable, public IHeroAbilityActivator {
public:
    struct Deps {
        World& world;
        const BaseWaveGameMode& mode;
        WaveGameModeCoordinator& coordinator;
        const SystemSlots& slots;
        Resolver& services;
        ViewPools& pools;
        IHeroPresenter& hero;
        IBattleHud& hud;
        List<IGameplayListener> listeners;
        IPauseController& pause;
        const IBattleControls& controls;
        ActionManager& actions;
        Scene& scene;
        Camera& camera;
        Scheduler& scheduler;
        ColliderEntityRegistry& colliders;
    };
    explicit Context(Deps deps) : _deps(std::move(deps)), _systems(_deps.world), _katana(_deps.world) {}
    ~Context() override;

    void Start() override;
    /// Tears the world's systems down while the battle's services still live.
    void Dispose() override { _systems.Dispose(); }
    void OnActivateHeroAbility() override;
    [[nodiscard]] int SystemCount() const { return _systems.Count(); }

private:
    class FrameRelay;

    /// Each pool of the mode's enemies as large as its waves want, so that no view is made in the fight.
    void InitializeEnemyPools(int mostEnemies);
    void InitializeGameSystems();
    void ActivateGameplay();

    void FixedUpdate();
    void Update();
    void LateUpdate();
    void ApplyTimeScale();
    void MakeRoomForHalves();

    Deps _deps;
    SystemGroup _systems;
    /// What cuts dying enemies in two.
    Filter<KatanaComponent> _katana;
    bool _hasRoomForHalves = false;
    /// The pool sizes that the halves need, while their views are still being made.
    PoolSizes _roomForHalves;
};

} // namespace vg
