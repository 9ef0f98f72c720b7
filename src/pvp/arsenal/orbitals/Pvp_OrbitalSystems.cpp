/*
 * Creates the fighters' orbitals and moves them step by step. Spawning gives an orbital its
 * components and spaces its whole ring; the other systems then write spin and radius factors, the
 * eased radius, the hit circle and the position back to those components. An orbital is tied to
 * its fighter by Pvp_BulletOwnerComponent, so loops that need the owner look it up anew each step
 * and pass over orbitals whose owner is gone. Ring phases and reversals draw on the match's own
 * random source.
 */
#include "pvp/arsenal/orbitals/Pvp_OrbitalSystems.h"

#include "combat/common/IEntitySpawner.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/Layers.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "combat/orbitals/OrbitalMotion.h"
#include "combat/orbitals/OrbitalSpawner.h"
#include "config/tuning/GameplayConfig.h"
#include "config/tuning/OrbitalConfig.h"
#include "pvp/components/PvpModeConfig.h"

#include <algorithm>
#include <string_view>

namespace vg {
namespace {

/// The owner of an orbital, while it is in the world.
Entity LiveOwner(const World& world, const Pvp_BulletOwnerComponent& ownership) {
    return ownership.owner && world.IsAlive(ownership.owner) ? ownership.owner : Entity{};
}

} // namespace

void Pvp_OrbitalSpawnSystem::OnUpdate(float) {
    for (const Pvp_SpawnOrbitalRequest& request : _world.Consume<Pvp_SpawnOrbitalRequest>())
        if (request.owner && _world.IsAlive(request.owner)) ProcessSpawnRequest(request);
}

void Pvp_OrbitalSpawnSystem::ProcessSpawnRequest(const Pvp_SpawnOrbitalRequest& request) {
    int onRing = 0;
    for (auto [orbital, motion, ownership] : _orbitalSet)
        if (ownership.owner == request.owner && motion.orbitType == request.orbitType) ++onRing;
    // With 6 on the ring and 4 asked for, 2 are made. A full ring gives 0 and returns, keeping its
    // spacing. Shields and damaging orbitals count together where they share an orbit type.
    const int count = std::min(request.count, MaxOrbitals - onRing);
    if (count < 1) return;
    _newlySpawned.clear();
    for (int i = 0; i < count; ++i)
        if (const Entity orbital = Spawn(request)) _newlySpawned.push_back(orbital);
    // The newcomers join the ring's set now, so that it is spaced as a whole.
    _world.Commit();
    RedistributeOwnerOrbit(request.owner, request.orbitType,
                           _world.Get<MovementComponent>(request.owner).worldPosition);
}

Entity Pvp_OrbitalSpawnSystem::Spawn(const Pvp_SpawnOrbitalRequest& request) {
    const auto* hero = _world.Find<HeroAbilityComponent>(request.owner);
    // Only an orbital with neither shield nor element can become a katana, and only if the owner's
    // hero has the cuts enabled; an owner without HeroAbilityComponent gets the plain kind.
    const bool isShield = request.effectType == OrbitalEffectType::Shield;
    const bool isKatana =
        !isShield && request.effectType == OrbitalEffectType::None && hero && hero->orbitalCutsEnabled;
    const std::string_view viewId = isKatana ? "orbital_katana" : isShield ? "orbital_shield" : "orbital_damage";
    const Entity orbital = _views.SpawnEntity(viewId, {});
    if (!orbital) return {};
    if (isKatana) _world.Set(orbital, OrbitalSpawner::KatanaOf(*hero, _orbitals));
    if (isShield && hero && hero->shieldOrbitalDamage > 0)
        _world.Set(orbital, ShieldOrbitalDamageComponent{hero->shieldOrbitalDamage});
    const bool isEnhanced = _world.Has<Pvp_OrbitalEnhancementComponent>(request.owner);
    _world.Set(orbital, OrbitalSpawner::StartingOrbit({request.count, request.orbitType, request.effectType},
                                                      isEnhanced, _orbitals, _gameplay));
    // The hit circle is the match's own tuning, so that a match with no views plays the same.
    const float radius = isShield ? _mode.shieldOrbitalCollisionRadius : _mode.orbitalCollisionRadius;
    // The base radius keeps the unscaled size, from which Pvp_OrbitalEnhancementSystem works out
    // the current one at each step.
    _world.Set(orbital, OrbitalCollisionComponent{
                            .collisionRadius = radius, .baseCollisionRadius = radius, .layerMask = Layers::Player});
    _world.Set(orbital, Pvp_BulletOwnerComponent{request.owner, _world.Get<Pvp_TeamComponent>(request.owner).teamId});
    NotifyViewInitialized(_world, orbital);
    return orbital;
}

void Pvp_OrbitalSpawnSystem::RedistributeOwnerOrbit(Entity owner, OrbitType ring, Vec2 center) {
    // The lists hold pointers to components, so they are emptied on entry, filled after the
    // caller's commit and used within this call.
    _old.clear();
    _new.clear();
    for (auto [orbital, motion, ownership] : _orbitalSet) {
        if (ownership.owner != owner || motion.orbitType != ring) continue;
        (std::ranges::find(_newlySpawned, orbital) != _newlySpawned.end() ? _new : _old).push_back(&motion);
    }
    if (_old.empty() && _new.empty()) return;
    // One ring has one phase; every spawn spaces it afresh.
    Pvp_MatchComponent* match = _match.Single();
    // A draw of 0.25 gives a phase of 90 degrees; without a match the phase is 0.
    const float phase = match ? match->rng.NextFloat01() * 360 : 0;
    OrbitalMotion::SpaceEvenly(_old, _new, center, phase);
}

void Pvp_OrbitalStatScaleSystem::OnUpdate(float) {
    for (auto [orbital, motion, ownership] : _orbitalSet) {
        const Entity owner = LiveOwner(_world, ownership);
        if (!owner) continue;
        // Both factors are set afresh from the stats, not multiplied onto the old ones, so a stat
        // that falls back takes the orbitals back with it.
        motion.fireRateSpeedMultiplier = OrbitalMotion::SpinFactor(_world.Get<FireRateStatComponent>(owner), _orbitals);
        motion.areaRadiusMultiplier = OrbitalMotion::RadiusFactor(_world.Get<AOEStatComponent>(owner), _orbitals);
    }
}

void Pvp_OrbitalEnhancementSystem::OnUpdate(float deltaTime) {
    // Time moves on once per fighter, before the orbitals are visited, so all of a fighter's
    // orbitals breathe in step, however many there are.
    for (auto [fighter, enhancement] : _enhanced) enhancement.alternationTime += deltaTime;
    for (auto [orbital, motion, ownership] : _orbitalSet) {
        const Entity owner = LiveOwner(_world, ownership);
        if (!owner) continue;
        const auto* enhancement = _world.Find<Pvp_OrbitalEnhancementComponent>(owner);
        const float breath =
            enhancement ? OrbitalMotion::GetCurrentRadiusMultiplier(enhancement->alternationTime, _gameplay) : 1;
        OrbitalMotion::EaseRadius(motion, breath, _orbitals, deltaTime);
    }
    // Starting from the base radius keeps the scale from piling up: a base of 0.5 at a scale of
    // 1.2 gives 0.6 in every step. The loop follows the easing, so it reads the motion as this
    // step left it.
    for (auto [orbital, collision, motion] : _hitCircles)
        collision.collisionRadius = OrbitalMotion::ScaleOf(motion) * collision.baseCollisionRadius;
}

void Pvp_OrbitalReverseSpinSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    // Between rounds nothing turns or draws: the next round's rolls must not depend on how long a fall was shown.
    if (!match || match->state != Pvp_MatchState::Running) return;
    for (auto [fighter, team, rune] : _runeFighters) {
        // The state is added on the first running step, so a fighter that gains the rune during a
        // match needs no other setup.
        auto* reverse = _world.Find<ReverseSpinComponent>(fighter);
        if (!reverse) reverse = &_world.Set(fighter, ReverseSpinComponent{});
        OrbitalMotion::AdvanceReverseSpin(*reverse, rune, match->rng, deltaTime);
    }
}

void Pvp_OrbitalSystem::OnUpdate(float deltaTime) {
    for (auto [orbital, motion, ownership] : _orbitalSet) {
        // With its owner gone an orbital has no centre to turn about, so it stays where it was.
        const Entity owner = LiveOwner(_world, ownership);
        if (!owner) continue;
        OrbitalMotion::Advance(motion, _world.Get<MovementComponent>(owner).worldPosition,
                               OrbitalMotion::SpinOf(_world, owner), _orbitals, deltaTime);
    }
}

// Orbitals already out follow this too, since OnUpdate looks at the owner in each step; Spawn
// reads it as well, for the starting orbit.
void Pvp_OrbitalEnhancementSystem::Arm(World& world, Entity fighter) {
    world.Add<Pvp_OrbitalEnhancementComponent>(fighter);
}

} // namespace vg
