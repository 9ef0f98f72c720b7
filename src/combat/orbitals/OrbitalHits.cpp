#include "combat/orbitals/OrbitalHits.h"

#include "base/math/PortableTurns.h"
#include "base/math/RandomSource.h"
#include "combat/common/Multipliers.h"
#include "combat/components/BulletRequests.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Elements.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Runes.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/damage/CriticalRoll.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/orbitals/OrbitalKinds.h"
#include "combat/orbitals/OrbitalMotion.h"
#include "config/tuning/OrbitalConfig.h"

namespace vg {
namespace {

/// Degrees to either side, when several orbs leave together.
constexpr float OrbFanHalfAngle = 15;

template <class Setting, class Effect> void CopyElement(World& world, Entity owner, Entity orbital) {
    if (const Setting* values = world.Find<Setting>(owner)) world.Set(orbital, Effect{*values});
}

ElementalType ElementOf(const World& world, Entity entity) {
    const auto* active = world.Find<ActiveElementalComponent>(entity);
    return active ? active->elementalType : ElementalType::None;
}

int RollOrbCount(const PhaseRuneComponent& rune, RandomSource& random) {
    const bool canTriple =
        rune.orbProjectileTripleChance > 0 && rune.orbProjectileTripleCount > rune.orbProjectileSpawnCount;
    return canTriple && random.Chance(rune.orbProjectileTripleChance) ? rune.orbProjectileTripleCount
                                                                      : rune.orbProjectileSpawnCount;
}

Vec2 FannedOut(Vec2 direction, int index, int count) {
    if (count == 1) return direction;
    return PortableMath::Rotated(direction,
                                 (static_cast<float>(index) / static_cast<float>(count - 1) * 2 - 1) * OrbFanHalfAngle);
}

} // namespace

void CheckRotationCompletion(const OrbitalComponent& orbital, OrbitalCollisionComponent& collision) {
    collision.totalRotation += DeltaAngle(collision.previousAngle, orbital.currentAngle);
    collision.previousAngle = orbital.currentAngle;
    if (std::abs(collision.totalRotation) < 360) return;
    collision.totalRotation = std::fmod(collision.totalRotation, 360.f);
    collision.hitEnemiesThisRotation.clear();
}

bool ClaimHit(OrbitalCollisionComponent& collision, Entity target) {
    if (collision.hitEnemiesThisRotation.contains(target)) return false;
    collision.hitEnemiesThisRotation.push_back(target);
    return true;
}

void OrbitalHits::Strike(Entity owner, Entity orbital, Entity target, Vec2 hitPoint) {
    const float multiplier = DamageMultiplier(owner, orbital);
    CreateOrbitalEffectComponents(owner, orbital, multiplier);

    const auto* katana = _world.Find<KatanaOrbitalComponent>(orbital);
    const DamageContext damage = CriticalRoll::RollHitContext(
        _world, _deps.random, ScaleDamage(OwnerDamage(owner), multiplier), owner, katana ? katana->critBonus : 0);
    _world.Publish(BulletHitRequest{.damageContext = damage, .targetEntity = target});

    const Vec2 outward =
        _world.Get<MovementComponent>(target).worldPosition - _world.Get<MovementComponent>(owner).worldPosition;
    const EnemyHitRequest hit{.fromEntity = orbital,
                              .targetEntity = target,
                              .hitPoint = hitPoint,
                              .damageContext = OnHitContext(owner, damage.isCritical),
                              .direction = Normalized(outward),
                              .knockbackMultiplier = _deps.config.orbitalKnockbackMultiplier};
    _world.Publish(hit);
    TryPublishOrbProjectiles(owner, hit, damage);
}

void OrbitalHits::Bash(Entity owner, const ShieldOrbitalDamageComponent& shield, Entity target) {
    const DamageContext damage = DamageContext::Default(OwnerDamage(owner)).WithMultiplier(shield.damageMult);
    _world.Publish(BulletHitRequest{.damageContext = damage, .targetEntity = target});
}

void OrbitalHits::Block(Entity owner, Entity shield, Entity bullet) {
    _world.Add<IsDestroyedComponent>(bullet);
    if (_world.Has<ShieldOrbitalComponent>(owner)) _world.Set(shield, ShieldComponent{.isActive = true});
}

void OrbitalHits::RefreshKatanaElement(Entity owner, Entity katana) {
    const ElementalType element = ElementOf(_world, owner);
    if (element == ElementOf(_world, katana)) return;
    _deps.elements.RemoveFrom(katana);
    if (element != ElementalType::None) _deps.elements.Apply(owner, katana);
}

int OrbitalHits::OwnerDamage(Entity owner) const {
    const int damage = _world.Get<DamageStatComponent>(owner).effective;
    const float shadow = ShadowMultiplier(_world, owner);
    return shadow == 1 ? damage : ScaleDamage(damage, shadow);
}

float OrbitalHits::DamageMultiplier(Entity owner, Entity orbital) const {
    const auto* reverse = _world.Find<ReverseSpinComponent>(owner);
    const auto* katana = _world.Find<KatanaOrbitalComponent>(orbital);
    const bool isPlain = _world.Get<OrbitalComponent>(orbital).orbitalEffect == OrbitalEffectType::None;
    return (OrbitalMotion::IsReversed(reverse) ? reverse->damageMultiplier : 1) *
           _world.Get<OrbitalDamageStatComponent>(owner).effective *
           (isPlain ? _deps.config.damageOrbitalMultiplier : _deps.config.elementalOrbitalMultiplier) *
           (katana ? katana->damageMult : 1);
}

// Burns and splashes start from the owner's damage, not from what this kind of orbital makes of it.
DamageContext OrbitalHits::OnHitContext(Entity owner, bool isCritical) const {
    DamageContext context = DamageContext::Default(OwnerDamage(owner));
    if (const auto* critical = _world.Find<CriticalHitDamageStatComponent>(owner); critical && isCritical) {
        context.finalDamage = ScaleDamage(context.originalDamage, critical->effective);
        context.isCritical = true;
    }
    return context.WithMultiplier(_world.Get<OrbitalDamageStatComponent>(owner).effective);
}

void OrbitalHits::CreateOrbitalEffectComponents(Entity owner, Entity orbital, float multiplier) {
    switch (_world.Get<OrbitalComponent>(orbital).orbitalEffect) {
        using enum OrbitalEffectType;
    case Fire: return CopyElement<BurningOrbitalComponent, BurningEffectComponent>(_world, owner, orbital);
    case Frost: return CopyElement<FreezingOrbitalComponent, FreezingEffectComponent>(_world, owner, orbital);
    case Shock: return CopyElement<ShockingOrbitalComponent, ShockingEffectComponent>(_world, owner, orbital);
    case Poison: return CopyElement<PoisonOrbitalComponent, PoisonousEffectComponent>(_world, owner, orbital);
    case Shield: return;
    case None:
        if (_world.Has<SplashConfigComponent>(owner))
            _world.Set(orbital, SplashOnHitComponent{multiplier});
        else
            _world.Remove<SplashOnHitComponent>(orbital);
    }
}

void OrbitalHits::TryPublishOrbProjectiles(Entity owner, const EnemyHitRequest& hit, const DamageContext& damage) {
    const auto* rune = _world.Find<PhaseRuneComponent>(owner);
    if (!rune || rune->orbProjectileSpawnCount < 1) return;

    const OrbitalEffectType effect = _world.Get<OrbitalComponent>(hit.fromEntity).orbitalEffect;
    const OrbitalKind& kind = OrbitalKindOf(effect);
    const bool isKatana = _world.Has<KatanaOrbitalComponent>(hit.fromEntity);
    const int count = RollOrbCount(*rune, _deps.random);
    for (int index = 0; index < count; ++index)
        _world.Publish(
            SpawnOrbProjectileRequest{.position = hit.hitPoint,
                                      .normalizedDirection = FannedOut(hit.direction, index, count),
                                      .damageContext = damage.WithMultiplier(rune->orbProjectileDamageMultiplier),
                                      .excludedEntityId = hit.targetEntity,
                                      .orbitalEntity = hit.fromEntity,
                                      .elementType = effect,
                                      .bulletId = std::string(isKatana ? kind.katanaBulletId : kind.orbBulletId),
                                      .damageScaleInfluence = isKatana ? _deps.config.katanaDamageScaleInfluence : 1,
                                      .applyBulletModifiers = rune->orbProjectileModifiersEnabled});
}

} // namespace vg
