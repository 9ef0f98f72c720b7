#pragma once

#include "combat/components/Bullets.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Orbitals.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

namespace vg {

struct GameplayConfig;
struct OrbitalConfig;

/// Moves every bullet on by a step, whatever the state of the round, and takes out of play those that leave the arena
/// by more than the padding or use up their range. What a bullet flew in the step is what the hit test looks along.
class Pvp_BulletMovementSystem final : public System {
public:
    Pvp_BulletMovementSystem(World& world, float despawnPadding) : System(world), _despawnPadding(despawnPadding) {}

    void OnUpdate(float deltaTime) override;
    /// The bonus for distance follows the owner's rune while the owner lives, and keeps its last value after.
    void UpdateDistanceDamageMultiplier(Entity bullet, BulletRangeComponent& range);

private:
    float _despawnPadding;
    Filter<BulletPositionComponent, BulletVelocityComponent, BulletRangeComponent> _bullets{
        _world, Without<IsDestroyedComponent>};
    Filter<Pvp_MatchComponent> _match{_world};
};

/// Sizes bullets by their damage against their owner's, and orbitals by what the owner's items have added to it.
class Pvp_ScaleSystem final : public System {
public:
    Pvp_ScaleSystem(World& world, const GameplayConfig& gameplay, const OrbitalConfig& orbitals)
        : System(world), _gameplay(gameplay), _orbitals(orbitals) {}

    void OnUpdate(float deltaTime) override;

private:
    const GameplayConfig& _gameplay;
    const OrbitalConfig& _orbitals;
    Filter<BulletComponent, BulletScaleComponent, Pvp_BulletOwnerComponent, BulletRangeComponent> _bullets{_world};
    Filter<OrbitalComponent, Pvp_BulletOwnerComponent> _orbitalSet{_world};
};

} // namespace vg
