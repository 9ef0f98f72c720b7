/*
 * Turns six kinds of spawn request into bullets. Each Spawn overload works out speed, range and
 * damage, then calls Launch, which creates the entity, places it, stamps its owner and runs the
 * overload's own finishing steps before announcing the view. Plain and shotgun shots roll for a
 * critical hit with the match's random source; the other kinds bring damage that was settled
 * earlier. Elements are applied to every kind.
 */
#include "pvp/guns/Pvp_SpawnBulletSystem.h"

#include "combat/common/IEntitySpawner.h"
#include "combat/components/Gear.h"
#include "combat/components/Layers.h"
#include "combat/components/Stats.h"
#include "combat/damage/CriticalRoll.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/shots/BulletBuilder.h"
#include "combat/shots/BulletIds.h"
#include "combat/shots/ShotgunFan.h"
#include "config/tuning/GameplayConfig.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"

namespace vg {
namespace {

/// A bullet of an owner that deals no damage is drawn as small as a bullet can be.
constexpr float HarmlessOwnerScaleRatio = 0.01f;

/// A request leaves at 0 what it has no wish about.
float OrDefault(float wish, float usual) { return wish > 0 ? wish : usual; }

} // namespace

void Pvp_SpawnBulletSystem::OnUpdate(float) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    // A reference, so each draw advances the match's own generator. The order in which the queues
    // are drained therefore decides which roll a shot gets.
    RandomSource& random = match->rng;

    // A fighter's own shots are spawned whatever the state; the bullets that come of hits only while it runs.
    _world.ConsumeUntilEmpty<Pvp_SpawnBulletRequest>([&](const auto& request) {
        // Checked for each request, because Spawn reads the owner's stats without testing that
        // they are there.
        if (IsLive(request.owner)) Spawn(request, random);
    });
    _world.ConsumeUntilEmpty<Pvp_SpawnShotgunBulletRequest>([&](const auto& request) {
        if (IsLive(request.owner)) Spawn(request, random);
    });
    const bool isRunning = match->state == Pvp_MatchState::Running;
    // The handler still takes a request off the queue when the round is not running; it is
    // dropped, not kept for later.
    const auto spawnWhileRunning = [&](const auto& request) {
        if (isRunning && IsLive(request.owner)) Spawn(request);
    };
    _world.ConsumeUntilEmpty<Pvp_SpawnChainedBulletRequest>(spawnWhileRunning);
    _world.ConsumeUntilEmpty<Pvp_SpawnSplittedBulletRequest>(spawnWhileRunning);
    _world.ConsumeUntilEmpty<Pvp_SpawnBeamBulletRequest>(spawnWhileRunning);
    _world.ConsumeUntilEmpty<Pvp_SpawnBaseballBulletRequest>(spawnWhileRunning);
}

// The finish callback runs once, inside this call, so lambdas may capture the caller's locals by
// reference. It comes after the transform, range and owner are set, and before the view is told,
// so the view is notified of a complete bullet.
template <class Finish>
void Pvp_SpawnBulletSystem::Launch(std::string_view pool, std::string_view look, Entity owner,
                                   const BulletViewConfig& flight, Finish finish) {
    // The pool decides what is spawned and the look is set separately: every kind but the beam
    // comes from the plain pool with a look named by its request.
    const Entity bullet = _views.SpawnEntity(pool, flight.position);
    // Without an entity the shot is lost, and a critical roll already made for it stays spent.
    if (!bullet) return;
    // What every bullet view brings, for a bullet of no view.
    _world.AddAll<BulletKnockbackComponent, BulletCollisionComponent, ChainComponent>(bullet);
    BulletBuilder builder(_world, bullet, owner);
    builder.Look(look).SetupBulletTransform(flight.position, flight.movement).SetupBulletRange(flight.range);
    StampOwner(bullet, owner);
    finish(builder);
    NotifyViewInitialized(_world, bullet);
}

void Pvp_SpawnBulletSystem::StampOwner(Entity bullet, Entity owner) {
    // The team is copied onto the bullet, so the hit test can tell sides without looking at the
    // owner.
    _world.Set(bullet, Pvp_BulletOwnerComponent{owner, _world.Get<Pvp_TeamComponent>(owner).teamId});
    // Launch has already added this component; the call here is the way to reach it and set its
    // mask.
    _world.Add<BulletCollisionComponent>(bullet).layerMask = Layers::Player;
    SeedBulletScale(bullet, owner);
}

void Pvp_SpawnBulletSystem::SeedBulletScale(Entity bullet, Entity owner) {
    // An owner with no effective damage gets the small fixed ratio, whatever its items would give.
    const auto& damage = _world.Get<DamageStatComponent>(owner);
    // Unknown damage, so that the scale works its size out in this step.
    _world.Set(bullet, BulletScaleComponent{
                           .itemScaleRatio = damage.effective > 0 ? damage.itemScaleRatio : HarmlessOwnerScaleRatio,
                           .lastKnownDamage = -1,
                       });
}

// The full finish, for a fighter's own plain and shotgun shots. The other kinds apply only parts
// of it: a chained bullet takes the chain mail slow but not the belt's range, and split, beam and
// baseball bullets take neither. Damage must be set before this is called, as both callers do.
void Pvp_SpawnBulletSystem::FinalizeBullet(BulletBuilder& bullet, Entity owner) {
    bullet.Options();
    _elements.Apply(owner, bullet.Bullet());
    bullet.TryApplyChainMailSlowEffect().TryApplyBeltRangeMultiplier();
}

void Pvp_SpawnBulletSystem::Spawn(const Pvp_SpawnBulletRequest& request, RandomSource& random) {
    const Entity owner = request.owner;
    const auto& weapon = _world.Get<WeaponComponent>(owner);
    const float speed = _world.Get<ShotSpeedStatComponent>(owner).effective;
    // Bonuses are fractions on top of 1, so 0 changes nothing. A speed of 10 with a bonus of 0.5
    // gives 15; a range of 8, a weapon multiplier of 1.5 and a bonus of 0.25 give 15.
    const BulletViewConfig flight{
        .position = request.position,
        .movement = (1 + request.speedBonus) * (speed * Normalized(request.direction)),
        .range =
            (request.rangeBonus + 1) * (_world.Get<RangeStatComponent>(owner).effective * weapon.bulletRangeMultiplier),
    };
    // With a weapon multiplier of 0.5, damage 25, a bonus of 0.1 and weapon damage 1.5, this is
    // 0.5 * 25 * 1.1 * 1.5 = 20.625, which is rounded up to 21 before the critical roll.
    const float damage =
        ((weapon.pvpBulletDamageMultiplier * static_cast<float>(_world.Get<DamageStatComponent>(owner).effective)) *
         (1 + request.damageBonus)) *
        _world.Get<WeaponDamageStatComponent>(owner).effective;
    const DamageContext hit = CriticalRoll::RollHitContext(_world, random, CeilToInt(damage), owner);
    Launch(BulletIds::Plain, request.bulletId, owner, flight, [&](BulletBuilder& bullet) {
        bullet.Damage(hit, weapon.pvpBulletDamageMultiplier).Shadowed(request.fromShadow);
        FinalizeBullet(bullet, owner);
    });
}

void Pvp_SpawnBulletSystem::Spawn(const Pvp_SpawnShotgunBulletRequest& request, RandomSource& random) {
    const Entity owner = request.owner;
    const auto& weapon = _world.Get<WeaponComponent>(owner);
    // The same factors as for a plain shot, multiplied in another order. Floating-point products
    // can differ in the last digit, and rounding up can turn that into a whole point of damage, so
    // reordering either one may change results.
    const float damage =
        (1 + request.damageBonus) *
        ((weapon.pvpBulletDamageMultiplier * static_cast<float>(_world.Get<DamageStatComponent>(owner).effective)) *
         _world.Get<WeaponDamageStatComponent>(owner).effective);
    // One roll for the volley, even one of no pellets: all pellets are critical, or none.
    const DamageContext hit = CriticalRoll::RollHitContext(_world, random, CeilToInt(damage), owner);

    const float speed = _world.Get<ShotSpeedStatComponent>(owner).effective;
    const ShotgunFan fan{request.bulletCount, request.spreadAngle, speed * Normalized(request.baseDirection)};
    const float range = _world.Get<RangeStatComponent>(owner).effective * weapon.bulletRangeMultiplier;
    // Pellets draw from the same generator after the critical roll, so the order of the roll and
    // the pellets is part of the outcome.
    for (int pellet = 0; pellet < fan.bulletCount; ++pellet) {
        const BulletViewConfig flight{request.position, fan.RollPellet(pellet, _gameplay, random), range};
        Launch(BulletIds::Plain, request.bulletId, owner, flight, [&](BulletBuilder& bullet) {
            bullet.Damage(hit, weapon.pvpBulletDamageMultiplier).Shadowed(request.fromShadow);
            FinalizeBullet(bullet, owner);
        });
    }
}

void Pvp_SpawnBulletSystem::Spawn(const Pvp_SpawnChainedBulletRequest& request) {
    const Entity owner = request.owner;
    // A speed of 0 in the request means the owner's current shot speed. The direction is used as
    // it comes, already of unit length from the chain's search.
    const float speed = OrDefault(request.speed, _world.Get<ShotSpeedStatComponent>(owner).effective);
    Launch(BulletIds::Plain, request.projectileId, owner,
           {request.position, speed * request.direction, request.newRange}, [&](BulletBuilder& bullet) {
               // Fighters on this list are skipped by the hit test, so the chain does not return
               // to those it has struck.
               bullet.Exclude(request.excludedEntityIds)
                   .Damage(request.damageContext, request.weaponDamageModifier)
                   .Knockback(request.knockbackMultiplier);
               bullet.Options(
                   {.isSecondary = true, .skipSplitShot = request.skipSplitShot, .extraChains = request.extraChains});
               // The distance already flown is handed on, so the bonus for distance continues from
               // there instead of starting again.
               bullet.InheritDistance(request.inheritedEffectiveDistance)
                   .ContinueChain(request.chained, request.isOriginalBullet);
               _elements.Apply(owner, bullet.Bullet());
               bullet.TryApplyChainMailSlowEffect().Shadowed(request.shadowed);
           });
}

void Pvp_SpawnBulletSystem::Spawn(const Pvp_SpawnSplittedBulletRequest& request) {
    const Entity owner = request.owner;
    const float speed = OrDefault(request.speed, _world.Get<ShotSpeedStatComponent>(owner).effective);
    // A source range of 5 is used as it is, while 0 falls back to the owner's range, without the
    // weapon's multiplier that a plain shot gets.
    const float range = OrDefault(request.sourceMaxRange, _world.Get<RangeStatComponent>(owner).effective);
    Launch(
        BulletIds::Plain, request.projectileId, owner, {request.position, speed * request.direction, range},
        [&](BulletBuilder& bullet) {
            bullet.Damage(request.damageContext, request.weaponDamageModifier).Knockback(request.knockbackMultiplier);
            bullet.Options({.isSecondary = true});
            // Without the exclusion a fragment would be free to strike the fighter whose hit
            // created it.
            bullet.Exclude(request.excludedEntityId)
                .InheritDistance(request.inheritedEffectiveDistance)
                .Fragment(request.currentSequence);
            _elements.Apply(owner, bullet.Bullet());
            bullet.Shadowed(request.shadowed);
        });
}

void Pvp_SpawnBulletSystem::Spawn(const Pvp_SpawnBeamBulletRequest& request) {
    const Entity owner = request.owner;
    const float range = _world.Get<RangeStatComponent>(owner).effective * _gameplay.lightningBulletRangeMultiplier;
    // Speed and direction are taken straight from the request: no default replaces a speed of 0,
    // and the direction is not normalized, so its length counts.
    Launch(BulletIds::Beam, BulletIds::Beam, owner, {request.position, request.direction * request.speed, range},
           [&](BulletBuilder& bullet) {
               bullet.Damage(request.damageContext).Exclude(request.excludedEntityIds);
               // Beams never split, but may be given further chains.
               bullet.Options({.isSecondary = true, .skipSplitShot = true, .extraChains = request.extraChains});
               // Set inside the finish, so the generation and parent are in place when the view is
               // notified.
               _world.Set(bullet.Bullet(), GenerationComponent{request.generation, request.parentEntityId});
               _elements.Apply(owner, bullet.Bullet());
           });
}

void Pvp_SpawnBulletSystem::Spawn(const Pvp_SpawnBaseballBulletRequest& request) {
    const Entity owner = request.owner;
    const float speed = _world.Get<ShotSpeedStatComponent>(owner).effective;
    // The direction is normalized again here, so its length in the request does not affect the
    // speed. Range is the owner's stat alone, with no weapon multiplier.
    const BulletViewConfig flight{request.position, speed * Normalized(request.normalizedDirection),
                                  _world.Get<RangeStatComponent>(owner).effective};
    Launch(BulletIds::Plain, request.projectileId, owner, flight, [&](BulletBuilder& bullet) {
        bullet.Damage(request.damageContext, request.weaponDamageModifier);
        // A primary bullet: a laser owner's speed counts.
        bullet.Options();
        bullet.Exclude(request.excludedEntityId);
        _elements.Apply(owner, bullet.Bullet());
    });
}

} // namespace vg
