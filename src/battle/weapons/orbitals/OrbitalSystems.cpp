/*
 * Creates the hero's orbitals, tunes them and moves them. One system answers spawn requests; three
 * copy a stat of the hero into a multiplier on every orbital; the others ease the values, handle
 * reverse spin and carry the orbitals round. They do not call each other: what one writes into the
 * orbital components is there for the others to read.
 */
#include "battle/weapons/orbitals/OrbitalSystems.h"

#include "base/math/Random.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/orbitals/OrbitalMotion.h"
#include "combat/orbitals/OrbitalSpawner.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {

void OrbitalSpawnSystem::OnUpdate(float) {
    const Entity hero = _hero.First();
    if (!hero) return;
    for (const SpawnOrbitalRequest& request : _world.Consume<SpawnOrbitalRequest>()) {
        SmallVector<Entity, 32> owned;
        // The list is gathered anew for each request. If there are 2 orbitals and the first
        // request adds 3, the second is handed 5.
        for (auto [entity, orbital] : _orbitals) owned.push_back(entity);
        _spawner.ProcessSpawnRequest(request, hero, owned);
        _world.Commit(); // The next request counts these too.
    }
}

// A hero without the stat leaves the multiplier as it was last set. The two systems below behave
// the same way.
void OrbitalScaleUpdateSystem::Update(Entity hero, float) {
    if (const auto* damage = _world.Find<DamageStatComponent>(hero))
        SetOnAll(&OrbitalComponent::damageScaleMultiplier,
                 OrbitalMotion::SizeFactor(damage->itemScaleRatio, _deps.config));
}

void OrbitalFireRateSpeedSystem::Update(Entity hero, float) {
    if (const auto* fireRate = _world.Find<FireRateStatComponent>(hero))
        SetOnAll(&OrbitalComponent::fireRateSpeedMultiplier, OrbitalMotion::SpinFactor(*fireRate, _deps.config));
}

void OrbitalAreaRadiusSystem::Update(Entity hero, float) {
    if (const auto* area = _world.Find<AOEStatComponent>(hero))
        SetOnAll(&OrbitalComponent::areaRadiusMultiplier, OrbitalMotion::RadiusFactor(*area, _deps.config));
}

void OrbitalEnhancementSystem::Update(Entity hero, float deltaTime) {
    _alternationTimer += deltaTime;
    // Acts only in the update in which the enhancement comes or goes. Orbitals get new targets
    // then, and the timer restarts so that the radius cycle begins from zero.
    if (const bool isEnhanced = _world.Has<EnhancedOrbitalsComponent>(hero); isEnhanced != _wasEnhanced) {
        _wasEnhanced = isEnhanced;
        _alternationTimer = 0;
        for (auto [entity, orbital] : _orbitals) OrbitalMotion::Retarget(orbital, isEnhanced, _deps.gameplay);
    }

    const float breath = OrbitalMotion::GetCurrentRadiusMultiplier(_alternationTimer, _deps.gameplay);
    for (auto [entity, orbital] : _orbitals) {
        OrbitalMotion::EaseRadius(orbital, breath, _deps.config, deltaTime);
        OrbitalMotion::EaseSpeedAndSize(orbital, _deps.gameplay, deltaTime);
        // Taken after the easing, so the hit area matches this update's size. It is worked out
        // from the base radius each time and does not build up: a scale of 1.5 on a base of 0.4
        // gives 0.6.
        if (auto* collision = _world.Find<OrbitalCollisionComponent>(entity))
            collision->collisionRadius = OrbitalMotion::ScaleOf(orbital) * collision->baseCollisionRadius;
    }
}

// Without the rune nothing is added or advanced. With it, the state is kept on the hero, not on
// the orbitals.
void OrbitalReverseSpinSystem::Update(Entity hero, float deltaTime) {
    if (const auto* rune = _world.Find<PrimalRuneComponent>(hero))
        OrbitalMotion::AdvanceReverseSpin(_world.Add<ReverseSpinComponent>(hero), *rune, _deps.random, deltaTime);
}

void OrbitalSystem::Update(Entity hero, float deltaTime) {
    // Centre and spin are read once, so all orbitals move by the same values in an update.
    const Vec2 center = _world.Get<MovementComponent>(hero).worldPosition;
    const OrbitalMotion::Spin spin = OrbitalMotion::SpinOf(_world, hero);
    for (auto [entity, orbital] : _orbitals) OrbitalMotion::Advance(orbital, center, spin, _deps.config, deltaTime);
}

} // namespace vg
