#pragma once

#include "base/math/Random.h"
#include "battle/context/EnemyFinder.h"
#include "combat/components/Elements.h"
#include "combat/components/Hero.h"
#include "combat/elements/ElementRules.h"
#include "combat/targets/TargetGrid.h"
#include "engine/ecs/System.h"

#include <vector>

namespace vg {

class AcquisitionLog;
class ICameraBoundsProvider;
class IViewSpawner;
struct PhaseRuneComponent;

/// What the four elements' systems share: each drives `ElementRules` for the hero over the battle's enemies.
class ElementSystem : public System {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
        Random& random;
        EnemyFinder& enemies;
        IViewSpawner& views;
    };
    explicit ElementSystem(Deps deps) : System(deps.world), _deps(deps) {}

protected:
    Entity Hero() const { return _hero.First(); }
    ElementRules Rules() const { return {_world, Hero(), _deps.random, _deps.config}; }
    /// All zero when the hero has none.
    const PhaseRuneComponent& PhaseRune() const;
    bool IsLiving(Entity enemy) const;
    Vec2 PositionOf(Entity enemy) const;
    void ShowArea(std::string_view fxId, Vec2 position, float scale);

    Deps _deps;

private:
    Filter<> _hero{_world, With<PlayerTagComponent>};
};

/// Burning and poison: runs of ticks that can spread to neighbours.
template <class Values> class TickingElementSystem : public ElementSystem {
public:
    using ElementSystem::ElementSystem;

protected:
    void ApplyRequests();
    void AdvanceAll(float deltaTime, float contagionRadius);
    virtual void OnTick(Entity /*enemy*/, int /*damage*/) {}

    /// A status spreads to, a wildfire scorches and a venom strike poisons any enemy that is alive, also one that is
    /// still appearing.
    EnemyFinder _living{{_world}, EnemyFinder::Appearing::Found};

private:
    static constexpr std::size_t FirstShelteredIndices = 16384;

    void FindSusceptible();

    Filter<TickingStatus<Values>> _afflicted{_world};
    Filter<ContagionCooldown<Values>> _immune{_world};
    TargetGrid _susceptible; ///< The enemies that a spread in this update may reach.
    /// By entity index, those that it can't. Sized ahead for a crowd with its shots and leftovers, since the first
    /// spread comes in the middle of a fight.
    std::vector<bool> _isSheltered = std::vector<bool>(FirstShelteredIndices);
};

/// With wildfire, every tick also scorches the burning enemy's neighbours.
class BurningSystem final : public TickingElementSystem<BurningValues> {
public:
    using TickingElementSystem::TickingElementSystem;
    void OnUpdate(float deltaTime) override;

private:
    void OnTick(Entity enemy, int damage) override;
    void ShowWildfire(Vec2 position, float radius);
};

/// With the right rune, the hero also poisons an enemy or a patch of them every so often, without a shot.
class PoisonSystem final : public TickingElementSystem<PoisonValues> {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
        Random& random;
        EnemyFinder& enemies;
        IViewSpawner& views;
        const ICameraBoundsProvider& camera;
        const AcquisitionLog& items;
    };
    explicit PoisonSystem(Deps deps)
        : TickingElementSystem({deps.world, deps.config, deps.random, deps.enemies, deps.views}),
          _camera(deps.camera),
          _items(deps.items) {}
    void OnUpdate(float deltaTime) override;

    /// The venom pool's scale for each unit of the area's radius; its prefab is drawn to fit that.
    static constexpr float PoisonAreaRadiusToScale = 0.4f;

private:
    void TickPhaseRuneAutoFire(float deltaTime);

    const ICameraBoundsProvider& _camera;
    const AcquisitionLog& _items;
};

/// With permafrost, a frozen enemy wears a ring that shows how far it slows the others.
class FreezingSystem final : public ElementSystem {
public:
    using ElementSystem::ElementSystem;
    void OnUpdate(float deltaTime) override;

private:
    Filter<FreezingComponent> _frozen{_world};
};

/// With the right rune, a shock jumps on to the nearest enemies.
class ShockingSystem final : public ElementSystem {
public:
    using ElementSystem::ElementSystem;
    void OnUpdate(float deltaTime) override;

private:
    void ShockChain(Entity first, int hitDamage, const ShockingValues& values);

    Filter<ShockingComponent> _shocked{_world};
    /// A shock jumps on to any enemy that is alive, also one that is still appearing.
    EnemyFinder _living{{_world}, EnemyFinder::Appearing::Found};
};

} // namespace vg
