#pragma once

#include "combat/components/Orbitals.h"
#include "combat/components/Runes.h"
#include "engine/ecs/System.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/components/Messages.h"
#include "pvp/rules/PvpArming.h"

#include <vector>

namespace vg {

class IEntitySpawner;
struct GameplayConfig;
struct OrbitalConfig;
struct PvpModeConfig;

/// Puts a fighter's orbitals on their ring, as many as the ring has room for, and spaces the whole ring afresh from a
/// phase drawn for it.
class Pvp_OrbitalSpawnSystem final : public System {
public:
    static constexpr int MaxOrbitals = 8; ///< On one ring of one fighter.

    Pvp_OrbitalSpawnSystem(World& world, IEntitySpawner& views, const OrbitalConfig& orbitals,
                           const GameplayConfig& gameplay, const PvpModeConfig& mode)
        : System(world), _views(views), _orbitals(orbitals), _gameplay(gameplay), _mode(mode) {}

    void OnUpdate(float deltaTime) override;

private:
    void ProcessSpawnRequest(const Pvp_SpawnOrbitalRequest& request);
    Entity Spawn(const Pvp_SpawnOrbitalRequest& request);
    void RedistributeOwnerOrbit(Entity owner, OrbitType ring, Vec2 center);

    IEntitySpawner& _views;
    const OrbitalConfig& _orbitals;
    const GameplayConfig& _gameplay;
    const PvpModeConfig& _mode;
    std::vector<Entity> _newlySpawned;
    std::vector<OrbitalComponent*> _old;
    std::vector<OrbitalComponent*> _new;
    Filter<OrbitalComponent, Pvp_BulletOwnerComponent> _orbitalSet{_world};
    Filter<Pvp_MatchComponent> _match{_world};
};

/// What the owner's fire rate and area make of its orbitals' spin and reach.
class Pvp_OrbitalStatScaleSystem final : public System {
public:
    Pvp_OrbitalStatScaleSystem(World& world, const OrbitalConfig& orbitals) : System(world), _orbitals(orbitals) {}
    void OnUpdate(float deltaTime) override;

private:
    const OrbitalConfig& _orbitals;
    Filter<OrbitalComponent, Pvp_BulletOwnerComponent> _orbitalSet{_world};
};

/// Enhanced rings breathe between a wide and a narrow radius; every ring eases to its radius, and every orbital's hit
/// circle follows its size.
class Pvp_OrbitalEnhancementSystem final : public System {
public:
    /// Gives a fighter that holds the item what this system looks for.
    static void Arm(World& world, Entity fighter);

    Pvp_OrbitalEnhancementSystem(World& world, const GameplayConfig& gameplay, const OrbitalConfig& orbitals)
        : System(world), _gameplay(gameplay), _orbitals(orbitals) {}
    void OnUpdate(float deltaTime) override;

private:
    const GameplayConfig& _gameplay;
    const OrbitalConfig& _orbitals;
    Filter<Pvp_OrbitalEnhancementComponent> _enhanced{_world};
    Filter<OrbitalComponent, Pvp_BulletOwnerComponent> _orbitalSet{_world};
    Filter<OrbitalCollisionComponent, OrbitalComponent> _hitCircles{_world};
};

/// Now and then, with the primal rune, a fighter's orbitals turn the other way for a while, harder and faster.
class Pvp_OrbitalReverseSpinSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<Pvp_TeamComponent, PrimalRuneComponent> _runeFighters{_world};
};

/// Turns every orbital on its ring about its owner as the owner stands now.
class Pvp_OrbitalSystem final : public System {
public:
    Pvp_OrbitalSystem(World& world, const OrbitalConfig& orbitals) : System(world), _orbitals(orbitals) {}
    void OnUpdate(float deltaTime) override;

private:
    const OrbitalConfig& _orbitals;
    Filter<OrbitalComponent, Pvp_BulletOwnerComponent> _orbitalSet{_world};
};

} // namespace vg
