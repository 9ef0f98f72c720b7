/*
 * Decides when an owner's weapon goes off, and hands the resulting shots to `_sink`.
 * `TickAutoFire` runs the main cadence and fires by weapon type. A pistol or SMG shot may arm a
 * slot in `_doubleTaps.guns`, which `TickDoubleTaps` later counts down and fires. The slot also
 * holds the diagonals of the gun's last shot, so that the second shot can repeat them. Random
 * draws come from one shared source, so their order is part of the result.
 */
#include "combat/shots/WeaponTrigger.h"

#include "base/math/PortableTurns.h"
#include "base/math/RandomSource.h"
#include "combat/components/Gear.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "combat/shots/Aim.h"
#include "combat/shots/Cadence.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"

namespace vg {

// Keeps references and a pointer into the owner's components, so it must not be used once those
// are gone or have moved.
WeaponTrigger::WeaponTrigger(World& world, Entity owner, RandomSource& random, const ShotTuning& config,
                             IShotSink& sink)
    : _world(world),
      _owner(owner),
      _random(random),
      _config(config),
      _sink(sink),
      _weapon(world.Get<WeaponComponent>(owner)),
      _doubleTaps(world.Get<DoubleTapComponent>(owner)),
      _dualWield(world.Find<DualWieldComponent>(owner)),
      _projectileId(world.Get<ProjectileShapeComponent>(owner).projectileId) {}

void WeaponTrigger::TickAutoFire(float deltaTime) {
    const bool isMelee = _weapon.weaponType == WeaponType::BaseballBat;
    const float rate = _world.Get<FireRateStatComponent>(_owner).effective *
                       (isMelee ? _weapon.meleeFireRateMultiplier : _weapon.bulletFireRateMultiplier);
    if (TickCadence(_world.Get<AutoFireComponent>(_owner).timer, deltaTime, rate)) Fire();
}

void WeaponTrigger::TickDoubleTaps(float deltaTime, bool hasTarget) {
    const std::size_t gunCount = _dualWield ? _dualWield->weapons.size() : 1;
    for (std::size_t gun = 0; gun < gunCount; ++gun) {
        DoubleTapComponent::Shot& shot = _doubleTaps.guns[gun];
        if (!shot.active || !TickTimer(shot.timer, deltaTime, 0)) continue;
        // Cleared before the target check, so a second shot that falls due without a target is
        // lost rather than saved.
        shot.active = false;
        if (!hasTarget) continue;
        // The muzzle is read now, not when the shot was armed, so it follows the gun's current
        // place and aim.
        FireDoubleTap(gun, _dualWield ? DualMuzzle(_dualWield->weapons[gun]) : SingleMuzzle());
        // A single gun's second shot hides in the flash and bang of its first.
        if (_dualWield) _sink.OnFired(_projectileId);
    }
}

void WeaponTrigger::Fire() {
    switch (_weapon.weaponType) {
    case WeaponType::Pistol: return FirePistol();
    case WeaponType::Shotgun: return FireShotgun();
    case WeaponType::BaseballBat: return _sink.Swing();
    case WeaponType::SMG: return FireSMG();
    case WeaponType::RailGun:
    case WeaponType::ArcRifle: return FireBullet(0, SingleMuzzle());
    }
}

void WeaponTrigger::FirePistol() {
    FireBullet(0, SingleMuzzle());
    // A chance of 0 skips the draw altogether and leaves the random sequence untouched.
    if (_weapon.doubleTapChance > 0 && _random.Chance(_weapon.doubleTapChance)) ArmDoubleTap(0, _weapon.doubleTapDelay);
}

void WeaponTrigger::FireShotgun() {
    const Muzzle muzzle = SingleMuzzle();
    const auto blast = [&](Vec2 direction, float damageBonus) {
        _sink.Shoot(SpawnShotgunBulletRequest{_projectileId, _weapon.shotgunBulletCount, _weapon.shotgunSpreadAngle,
                                              muzzle.position, direction, damageBonus});
    };
    // One aim serves the whole volley: the diagonal blasts are set off from it and take no
    // deviation of their own here, and `OnFired` is called once for all of them.
    const Vec2 aim = Deviate(muzzle.aim);
    blast(aim, 0);
    const DiagonalShots diagonals = RuneDiagonalRoller::TryRoll(_world, _owner, _random);
    diagonals.ForEachBeside(aim, [&](Vec2 direction) { blast(direction, diagonals.damageBonus); });
    _sink.OnFired(_projectileId);
}

void WeaponTrigger::FireSMG() {
    ++_weapon.smgShotCounter;
    // With an interval of 3, shots 3, 6 and 9 earn a second one. The test for at least 1 also
    // keeps the remainder from dividing by zero.
    const bool earnsBurst =
        _weapon.smgBurstShotInterval >= 1 && _weapon.smgShotCounter % _weapon.smgBurstShotInterval == 0;
    if (!_dualWield) {
        FireBullet(0, SingleMuzzle());
        if (earnsBurst) ArmDoubleTap(0, _weapon.smgBurstDelay);
        return;
    }
    const auto gun = static_cast<std::size_t>(_dualWield->nextGunIndex);
    FireBullet(gun, DualMuzzle(_dualWield->weapons[gun]));
    // Flips between 0 and 1. `gun` was taken before, so the second shot belongs to the gun that
    // has just fired.
    _dualWield->nextGunIndex = 1 - _dualWield->nextGunIndex;
    // A second shot still pending keeps its own timer instead of being put off again.
    if (earnsBurst && !_doubleTaps.guns[gun].active) ArmDoubleTap(gun, _weapon.smgBurstDelay);
}

void WeaponTrigger::FireBullet(std::size_t gun, const Muzzle& muzzle) {
    const Vec2 aim = Deviate(muzzle.aim);
    const DiagonalShots diagonals = RuneDiagonalRoller::TryRoll(_world, _owner, _random);
    // Stored on every shot, so that `FireDoubleTap` repeats this roll and not an older one.
    _doubleTaps.guns[gun].diagonalAngle = diagonals.angle;
    _doubleTaps.guns[gun].diagonalDamageBonus = diagonals.damageBonus;
    ShootWithDiagonals(muzzle.position, aim, diagonals, 0);
    _sink.OnFired(_projectileId);
}

void WeaponTrigger::FireDoubleTap(std::size_t gun, Muzzle muzzle) {
    if (const float spread = _weapon.doubleTapSpreadAngle; spread > 0)
        muzzle.aim = PortableMath::Rotated(muzzle.aim, _random.Range(-spread, spread));
    // One of two guns draws its speed before its aim goes astray, a single gun after.
    const auto drawSpeed = [&] {
        return _random.Range(_weapon.doubleTapSpeedBonusMin, _weapon.doubleTapSpeedBonusMax);
    };
    // Moving this draw would hand the same random numbers to different uses, and so change the
    // shot for a given seed.
    const float dualSpeedBonus = _dualWield ? drawSpeed() : 0;
    const Vec2 aim = Deviate(muzzle.aim);
    const float speedBonus = _dualWield ? dualSpeedBonus : drawSpeed();
    // It rolls no diagonals of its own, but repeats those of the gun's last shot.
    const DoubleTapComponent::Shot& last = _doubleTaps.guns[gun];
    ShootWithDiagonals(muzzle.position, aim, {last.diagonalAngle, last.diagonalDamageBonus}, speedBonus);
}

void WeaponTrigger::ShootWithDiagonals(Vec2 position, Vec2 direction, const DiagonalShots& diagonals,
                                       float speedBonus) {
    // The middle bullet gets no damage bonus, which goes to the diagonals alone, while the speed
    // bonus goes to all.
    _sink.Shoot(SpawnDirectionalBulletRequest{_projectileId, position, direction, 0, speedBonus});
    diagonals.ForEachBeside(direction, [&](Vec2 beside) {
        _sink.Shoot(SpawnDirectionalBulletRequest{_projectileId, position, beside, diagonals.damageBonus, speedBonus});
    });
}

void WeaponTrigger::ArmDoubleTap(std::size_t gun, float delay) {
    // Leaves the slot's stored diagonals alone, as the second shot needs them.
    _doubleTaps.guns[gun].active = true;
    _doubleTaps.guns[gun].timer = delay;
}

WeaponTrigger::Muzzle WeaponTrigger::SingleMuzzle() const {
    const Vec2 offset = _world.Get<GunDirectionComponent>(_owner).offset;
    return {_world.Get<MovementComponent>(_owner).worldPosition + offset, _sink.AimFrom(offset)};
}

WeaponTrigger::Muzzle WeaponTrigger::DualMuzzle(const DualWieldComponent::Gun& gun) const {
    return {_world.Get<MovementComponent>(_owner).worldPosition + gun.fireOffset, gun.direction};
}

Vec2 WeaponTrigger::Deviate(Vec2 perfectAim) const {
    return AccuracyDeviationResolver::Resolve(perfectAim, _world, _owner, _config.maxAccuracyDeviationAngle, _random);
}

} // namespace vg
