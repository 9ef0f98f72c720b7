#pragma once

#include "combat/components/DamageContext.h"
#include "combat/components/Orbitals.h"

namespace vg {

class ElementalEffectApplier;
class RandomSource;
class World;
struct EnemyHitRequest;
struct OrbitalConfig;

/// Counts how far an orbital has turned, and lets it hit everything afresh after each full turn.
void CheckRotationCompletion(const OrbitalComponent& orbital, OrbitalCollisionComponent& collision);
/// True for the first touch of a target in this turn.
[[nodiscard]] bool ClaimHit(OrbitalCollisionComponent& collision, Entity target);

/// What an orbital does to a target that it has touched.
class OrbitalHits final {
public:
    struct Deps {
        World& world;
        RandomSource& random;
        const OrbitalConfig& config;
        ElementalEffectApplier& elements;
    };
    explicit OrbitalHits(Deps deps) : _deps(deps), _world(deps.world) {}

    /// Any orbital but a shield: damage, on-hit effects, and the rune's orbs.
    void Strike(Entity owner, Entity orbital, Entity target, Vec2 hitPoint);
    /// A spiked shield: plain damage, and nothing else.
    void Bash(Entity owner, const ShieldOrbitalDamageComponent& shield, Entity target);
    /// A shield stops an enemy's shot.
    void Block(Entity owner, Entity shield, Entity bullet);
    /// Keeps a blade in its owner's present element.
    void RefreshKatanaElement(Entity owner, Entity katana);

    /// What the orbital makes of its owner's damage: its kind, the owner's orbital stat, a reversal's and a blade's.
    [[nodiscard]] float DamageMultiplier(Entity owner, Entity orbital) const;

private:
    [[nodiscard]] int OwnerDamage(Entity owner) const;
    [[nodiscard]] DamageContext OnHitContext(Entity owner, bool isCritical) const;
    void CreateOrbitalEffectComponents(Entity owner, Entity orbital, float multiplier);
    void TryPublishOrbProjectiles(Entity owner, const EnemyHitRequest& hit, const DamageContext& damage);

    Deps _deps;
    World& _world;
};

} // namespace vg
