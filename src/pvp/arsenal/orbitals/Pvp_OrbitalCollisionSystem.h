#pragma once

#include "combat/components/Bullets.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Orbitals.h"
#include "combat/targets/OpponentQuery.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/rules/PvpFighterBodies.h"

#include <array>

namespace vg {

class ElementalEffectApplier;
struct OrbitalConfig;

/// What the orbitals meet. Each hurts an opponent it touches once a turn: a plain orbital or a blade with the owner's
/// damage and a critical roll, a spiked shield with plain damage. Shields stop the opponents' shots that come within
/// their circle. A blade keeps its owner's element and carries it, and the slow of the owner's swing, to whom it cuts.
class Pvp_OrbitalCollisionSystem final : public System {
public:
    Pvp_OrbitalCollisionSystem(World& world, const OrbitalConfig& orbitals, ElementalEffectApplier& elements,
                               float fighterRadius)
        : System(world), _orbitals(orbitals), _elements(elements), _fighters(world, fighterRadius) {}

    void OnUpdate(float deltaTime) override;

private:
    void SyncKatanaElements(Pvp_SeededRng& rng);
    void ResolveKatanaCapsules();
    /// What an orbital makes of its owner's damage, before the owner's shadow.
    [[nodiscard]] float DamageMultiplier(Entity owner, const KatanaOrbitalComponent* katana) const;
    void CheckBulletBlocking(const OrbitalComponent& orbital, const OrbitalCollisionComponent& collision, int team);
    void CheckShieldFighterCollisions(Entity orbital, const OrbitalComponent& motion,
                                      OrbitalCollisionComponent& collision, Entity owner, int ownerTeamId,
                                      float shieldDamageMult);
    /// `multiplier` is the orbital's share of the owner's damage, before the owner's shadow.
    void CheckCollisions(Entity orbital, const OrbitalComponent& motion, OrbitalCollisionComponent& collision,
                         Entity owner, int ownerTeamId, float multiplier, Pvp_SeededRng& rng);
    void PublishHit(Entity target, Entity owner, const DamageContext& hit);
    /// The opponents that the orbital touches and has not hit in this turn, nearest first; each is now hit.
    std::span<FighterBody> ClaimTargets(Entity orbital, const OrbitalComponent& motion,
                                        OrbitalCollisionComponent& collision, int team);
    void PublishKatanaStatus(Entity katana, Entity owner, Entity target, const DamageContext& hit);

    const OrbitalConfig& _orbitals;
    ElementalEffectApplier& _elements;
    PvpFighterBodies _fighters;
    std::array<FighterBody, 32> _targets{};
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<OrbitalComponent, OrbitalCollisionComponent, Pvp_BulletOwnerComponent> _orbitalSet{_world};
    Filter<KatanaOrbitalComponent, OrbitalComponent, Pvp_BulletOwnerComponent> _katanas{_world};
    Filter<BulletComponent, Pvp_BulletOwnerComponent, BulletPositionComponent> _bullets{_world,
                                                                                        Without<IsDestroyedComponent>};
};

} // namespace vg
