#pragma once

#include "combat/components/Orbitals.h"

#include <span>

namespace vg {

struct HeroAbilityComponent;
class IEntitySpawner;
class World;
struct GameplayConfig;
struct OrbitalConfig;

/// Adds orbitals to an owner's rings.
class OrbitalSpawner final {
public:
    struct Deps {
        World& world;
        IEntitySpawner& views;
        const OrbitalConfig& orbitalConfig;
        const GameplayConfig& gameplay;
    };
    explicit OrbitalSpawner(Deps deps) : _deps(deps) {}

    /// Spawns as many as the ring has room for, and then spaces all rings afresh. `owned` are those that the owner has.
    void ProcessSpawnRequest(const SpawnOrbitalRequest& request, Entity owner, std::span<const Entity> owned);

    /// A new orbital of the request's ring and effect, before it is placed.
    [[nodiscard]] static OrbitalComponent StartingOrbit(const SpawnOrbitalRequest& request, bool isEnhanced,
                                                        const OrbitalConfig& orbitals, const GameplayConfig& gameplay);
    /// The blade that a plain orbital becomes for a hero who cuts.
    [[nodiscard]] static KatanaOrbitalComponent KatanaOf(const HeroAbilityComponent& ability,
                                                         const OrbitalConfig& orbitals);

private:
    [[nodiscard]] int CountToSpawn(const SpawnOrbitalRequest& request, Entity owner,
                                   std::span<const Entity> owned) const;
    Entity Spawn(const SpawnOrbitalRequest& request, Entity owner);
    void RedistributeOrbitals(std::span<const Entity> old, std::span<const Entity> added, Vec2 center) const;

    Deps _deps;
};

} // namespace vg
