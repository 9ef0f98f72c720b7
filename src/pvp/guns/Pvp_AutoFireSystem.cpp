/*
 * Turns weapon aims into published requests for bullets, volleys and swings; it neither picks
 * targets nor creates bullets. At each step a weapon first settles a pending extra shot, then its
 * regular timer, and Fire chooses the path by weapon type. A gun's path plays the effects once,
 * finds the muzzle, bends the aim, stores the true aim for the shadow and then publishes, each
 * shot followed by its shadow copy where there is one. The stored aim is shared state that each
 * firing overwrites, so it must be set before anything is published. Chances come from the match's
 * generator, so changing the order of the draws changes the rest of the match.
 */
#include "pvp/guns/Pvp_AutoFireSystem.h"

#include "base/math/PortableTurns.h"
#include "base/signals/Router.h"
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/shots/Aim.h"
#include "combat/shots/BulletIds.h"
#include "config/tuning/GameplayConfig.h"
#include "core/messages/AudioMessages.h"
#include "pvp/components/CombatMessages.h"

namespace vg {
namespace {

constexpr float WeaponSoundVolume = 0.2f;
/// An aim shorter than this has no point to aim the shadow at.
constexpr float LeastShadowAim = 1e-4f;

SfxId ShotSound(std::string_view bulletId) {
    if (bulletId == BulletIds::Laser) return SfxId::WeaponLaser;
    if (bulletId == BulletIds::Arc) return SfxId::WeaponArc;
    return SfxId::WeaponShoot;
}

/// The shadow's copy of a shot is that much stronger or weaker than the shot itself.
float ShadowBonus(float damageBonus, float bulletMultiplier) { return (damageBonus + 1) * bulletMultiplier - 1; }

} // namespace

void Pvp_AutoFireSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    // Outside a running round no timer moves, so a pending extra shot waits too.
    if (!match || match->state != Pvp_MatchState::Running) return;
    RandomSource& random = match->rng;

    for (auto [entity, weapon] : _weapons) {
        const Entity owner = weapon.owner;
        // Both timers hold their values while the owner is dead, frozen, shocked or reviving, and
        // go on from there afterwards. The test also comes before the owner's components are
        // fetched.
        if (!_world.IsAlive(owner) || _world.Has<IsDeadTagComponent>(owner) || IsIncapacitated(owner)) continue;
        const auto& config = _world.Get<WeaponComponent>(owner);

        if (weapon.doubleTapActive) {
            // Unlike the regular timer, this wait also runs without a target. It is handled first,
            // so a weapon may let off its extra shot and a regular one in the same step, with the
            // extra shot's draws coming first.
            weapon.doubleTapTimer -= deltaTime;
            if (weapon.doubleTapTimer <= 0) {
                weapon.doubleTapActive = false;
                // One that comes due with nothing to shoot at is lost.
                if (HasDirection(weapon.aimDirection)) FireDeferredShot(weapon, config, random);
            }
        }
        // The regular timer keeps its remainder while there is nothing to aim at, so losing a
        // target neither reloads the weapon nor resets it.
        if (!HasDirection(weapon.aimDirection)) continue;

        weapon.fireTimer -= deltaTime;
        if (weapon.fireTimer > 0) continue;
        const bool isBat = config.weaponType == WeaponType::BaseballBat;
        // The rate is in shots per second for the whole fighter; the bat takes its own multiplier.
        const float rate = (isBat ? config.meleeFireRateMultiplier : config.bulletFireRateMultiplier) *
                           _world.Get<FireRateStatComponent>(owner).effective;
        // Without a rate the timer runs on below zero, so the weapon fires as soon as it has one again.
        if (rate <= 0) continue;
        // Two guns take turns, so the fighter as a whole fires at its rate. What the step overshot is not made up.
        weapon.fireTimer = static_cast<float>(weapon.weaponCount) / rate;
        // The timer already holds the next full interval. With 2 guns and a rate of 4, each waits
        // 2 / 4 = 0.5 s, which makes 4 shots a second together. A weapon fires at most one regular
        // shot a step, however high the rate.
        Fire(weapon, config, random);
    }
}

// A shock or freeze counts only while it has time left, so a component at zero does not block the
// weapon. Reviving counts by the tag alone.
bool Pvp_AutoFireSystem::IsIncapacitated(Entity owner) const {
    const auto* shock = _world.Find<ShockingComponent>(owner);
    const auto* freeze = _world.Find<FreezingComponent>(owner);
    return (shock && shock->timeRemaining > 0) || (freeze && freeze->timeRemaining > 0) ||
           _world.Has<Pvp_RevivingTagComponent>(owner);
}

void Pvp_AutoFireSystem::Fire(Pvp_WeaponInstanceComponent& weapon, const WeaponComponent& config,
                              RandomSource& random) {
    switch (config.weaponType) {
    case WeaponType::Pistol: return FirePistol(weapon, config, random);
    case WeaponType::Shotgun: return FireShotgun(weapon, config, random);
    case WeaponType::SMG: return FireSmg(weapon, config, random);
    case WeaponType::BaseballBat:
        // A swing needs no muzzle, bullet or deviation here, and draws nothing from the generator.
        _world.Publish(Pvp_StartMeleeAttackRequest{weapon.owner});
        _router.Publish(PlaySfxEvent{SfxId::BaseballSwing, WeaponSoundVolume});
        return;
    case WeaponType::RailGun:
    case WeaponType::ArcRifle: return FireDirectional(weapon, 0, random);
    }
    // Reached only by a value that matches no case above; it fires a plain shot.
    FireDirectional(weapon, 0, random);
}

void Pvp_AutoFireSystem::FirePistol(Pvp_WeaponInstanceComponent& weapon, const WeaponComponent& config,
                                    RandomSource& random) {
    // The shot's own draws, for deviation and diagonals, come before the double tap's. A chance of
    // 0 draws nothing at all.
    FireDirectional(weapon, 0, random);
    // A second win restarts the wait of a shot that is already pending.
    if (config.doubleTapChance > 0 && random.Chance(config.doubleTapChance)) {
        weapon.doubleTapActive = true;
        weapon.doubleTapTimer = config.doubleTapDelay;
    }
}

void Pvp_AutoFireSystem::FireSmg(Pvp_WeaponInstanceComponent& weapon, const WeaponComponent& config,
                                 RandomSource& random) {
    // Counts regular shots only; the extra shot goes through FireDeferredShot and leaves the
    // counter alone.
    ++weapon.burstShotCounter;
    FireDirectional(weapon, 0, random);
    // With an interval of 3, shots 3, 6 and 9 each ask for an extra one. If one is still pending
    // at shot 6, that turn is skipped and the next comes at shot 9. The test for at least 1
    // switches the feature off and also keeps the remainder from dividing by zero.
    if (config.smgBurstShotInterval >= 1 && weapon.burstShotCounter % config.smgBurstShotInterval == 0 &&
        !weapon.doubleTapActive) {
        weapon.doubleTapActive = true;
        weapon.doubleTapTimer = config.smgBurstDelay;
    }
}

void Pvp_AutoFireSystem::FireDirectional(Pvp_WeaponInstanceComponent& weapon, float speedBonus, RandomSource& random) {
    const std::string bulletId = PublishRangedWeaponEffects(weapon.owner);
    const Vec2 position = MuzzleOf(weapon);
    const Vec2 direction = Deviate(weapon.owner, weapon.aimDirection, random);
    // Takes the true aim, not the bent direction: the shadow needs the difference between the two
    // to repeat the deviation.
    CacheShadowAim(weapon);
    const DiagonalShots diagonals = RuneDiagonalRoller::TryRoll(_world, weapon.owner, random);
    // Kept on the weapon because a deferred shot repeats this pair instead of rolling again.
    weapon.diagonalAngle = diagonals.angle;
    weapon.diagonalDamageBonus = diagonals.damageBonus;
    PublishDirectional(weapon, bulletId, position, direction, 0, speedBonus);
    PublishDiagonalPair(weapon, bulletId, position, direction, diagonals.angle, diagonals.damageBonus, speedBonus);
}

void Pvp_AutoFireSystem::FireShotgun(Pvp_WeaponInstanceComponent& weapon, const WeaponComponent& config,
                                     RandomSource& random) {
    const std::string bulletId = PublishRangedWeaponEffects(weapon.owner);
    const Vec2 position = MuzzleOf(weapon);
    const Vec2 direction = Deviate(weapon.owner, weapon.aimDirection, random);
    CacheShadowAim(weapon);
    PublishShotgun(weapon, bulletId, position, direction, config, 0);
    // The volley's diagonals are not kept for a later shot.
    const DiagonalShots diagonals = RuneDiagonalRoller::TryRoll(_world, weapon.owner, random);
    // The volleys beside start from the already bent direction, so the whole pull shares one
    // deviation.
    diagonals.ForEachBeside(direction, [&](Vec2 beside) {
        PublishShotgun(weapon, bulletId, position, beside, config, diagonals.damageBonus);
    });
}

void Pvp_AutoFireSystem::FireDeferredShot(Pvp_WeaponInstanceComponent& weapon, const WeaponComponent& config,
                                          RandomSource& random) {
    const std::string bulletId = PublishRangedWeaponEffects(weapon.owner);
    const Vec2 position = MuzzleOf(weapon);
    // The aim of this moment, not of the shot that scheduled it, so the extra shot follows a
    // target that has moved.
    Vec2 aim = weapon.aimDirection;
    if (const float spread = config.doubleTapSpreadAngle; spread > 0)
        aim = PortableMath::Rotated(aim, random.Range(-spread, spread));
    // The deviation comes on top of the spread. The shadow's reference stays the unspread aim, so
    // its copy repeats both turns.
    const Vec2 direction = Deviate(weapon.owner, aim, random);
    CacheShadowAim(weapon);
    const float speedBonus = random.Range(config.doubleTapSpeedBonusMin, config.doubleTapSpeedBonusMax);
    PublishDirectional(weapon, bulletId, position, direction, 0, speedBonus);
    // It rolls no diagonals of its own, but repeats those of the weapon's last shot.
    PublishDiagonalPair(weapon, bulletId, position, direction, weapon.diagonalAngle, weapon.diagonalDamageBonus,
                        speedBonus);
}

std::string Pvp_AutoFireSystem::PublishRangedWeaponEffects(Entity owner) {
    std::string bulletId = _world.Get<ProjectileShapeComponent>(owner).projectileId;
    _router.Publish(BulletFiredEvent{bulletId, owner});
    _router.Publish(PlaySfxEvent{ShotSound(bulletId), WeaponSoundVolume});
    return bulletId;
}

// Worked out from the aim in the step, never read from the fighter's animated rig: how a fighter is drawn must not
// change where its shots start.
Vec2 Pvp_AutoFireSystem::MuzzleOf(const Pvp_WeaponInstanceComponent& weapon) const {
    // The reach follows the true aim, so neither spread nor deviation shifts the starting point.
    return _world.Get<MovementComponent>(weapon.owner).worldPosition + weapon.pivotOffset +
           MuzzleFromHand({.reach = _muzzleReach}, weapon.aimDirection);
}

Vec2 Pvp_AutoFireSystem::Deviate(Entity owner, Vec2 perfectAim, RandomSource& random) const {
    return AccuracyDeviationResolver::Resolve(perfectAim, _world, owner, _gameplay.maxAccuracyDeviationAngle, random);
}

void Pvp_AutoFireSystem::CacheShadowAim(const Pvp_WeaponInstanceComponent& weapon) {
    // The limit is compared with the squared length, so 1e-4 stands for an aim 0.01 long. Below it
    // the older values stay in place, but the flag keeps them from being read.
    _hasShadowAimTarget = SqrLength(weapon.aimDirection) > LeastShadowAim;
    if (!_hasShadowAimTarget) return;
    _shadowRefAim = weapon.aimDirection;
    // The aim runs from the hand to the target, so hand plus aim is the target's own position.
    _shadowTargetPos =
        _world.Get<MovementComponent>(weapon.owner).worldPosition + weapon.pivotOffset + weapon.aimDirection;
}

void Pvp_AutoFireSystem::PublishDirectional(const Pvp_WeaponInstanceComponent& weapon, const std::string& bulletId,
                                            Vec2 position, Vec2 direction, float damageBonus, float speedBonus) {
    _world.Publish(Pvp_SpawnBulletRequest{weapon.owner, weapon.weaponIndex, bulletId, position, direction, damageBonus,
                                          speedBonus, 0, false});
    Shadow shadow;
    if (!TryGetShadow(weapon.owner, shadow)) return;
    // Overwrites the local position and direction, so it must follow the owner's request.
    ApplyShadowAim(shadow.offset, position, direction);
    // The multiplier scales the whole damage factor, not just the bonus: a bonus of 0.5 with a
    // multiplier of 0.4 gives 1.5 × 0.4 − 1 = −0.4, a factor of 0.6. The speed bonus passes
    // unchanged.
    _world.Publish(Pvp_SpawnBulletRequest{weapon.owner, weapon.weaponIndex, bulletId, position, direction,
                                          ShadowBonus(damageBonus, shadow.bulletMultiplier), speedBonus, 0, true});
}

void Pvp_AutoFireSystem::PublishDiagonalPair(const Pvp_WeaponInstanceComponent& weapon, const std::string& bulletId,
                                             Vec2 position, Vec2 aim, float angle, float damageBonus,
                                             float speedBonus) {
    const DiagonalShots diagonals{angle, damageBonus};
    // Going through PublishDirectional gives each shot beside a shadow copy of its own.
    diagonals.ForEachBeside(
        aim, [&](Vec2 beside) { PublishDirectional(weapon, bulletId, position, beside, damageBonus, speedBonus); });
}

void Pvp_AutoFireSystem::PublishShotgun(const Pvp_WeaponInstanceComponent& weapon, const std::string& bulletId,
                                        Vec2 position, Vec2 direction, const WeaponComponent& config,
                                        float damageBonus) {
    _world.Publish(Pvp_SpawnShotgunBulletRequest{weapon.owner, weapon.weaponIndex, bulletId, position, direction,
                                                 config.shotgunBulletCount, config.shotgunSpreadAngle, damageBonus,
                                                 false});
    Shadow shadow;
    if (!TryGetShadow(weapon.owner, shadow)) return;
    ApplyShadowAim(shadow.offset, position, direction);
    // The copy has the same pellet count and spread; only its place, direction and damage differ.
    _world.Publish(Pvp_SpawnShotgunBulletRequest{weapon.owner, weapon.weaponIndex, bulletId, position, direction,
                                                 config.shotgunBulletCount, config.shotgunSpreadAngle,
                                                 ShadowBonus(damageBonus, shadow.bulletMultiplier), true});
}

bool Pvp_AutoFireSystem::TryGetShadow(Entity owner, Shadow& shadow) const {
    const auto* mode = _world.Find<ShadowModeComponent>(owner);
    if (!mode || !mode->isActive) return false;
    // An active mode whose entity has no shadow component counts as no shadow, and the output is
    // left untouched.
    const auto* clone = _world.Find<ShadowComponent>(mode->shadowEntity);
    if (!clone) return false;
    // The offset runs from fighter to shadow, so adding it to a muzzle keeps the hand and reach:
    // from (1, 2) to (−1, 2) it is (−2, 0).
    shadow = {clone->position - _world.Get<MovementComponent>(owner).worldPosition, mode->bulletMultiplier};
    return true;
}

void Pvp_AutoFireSystem::ApplyShadowAim(Vec2 shadowOffset, Vec2& position, Vec2& direction) const {
    const Vec2 muzzle = position + shadowOffset;
    // With the aim point at (4, 0), a shot from (1, 0) and an offset of (0, 3), the shadow's
    // muzzle is (1, 3) and its line to the point is (3, −3). A shot turned 20 degrees from the
    // owner's aim is turned 20 degrees from that line. Without an aim point, or with the muzzle
    // practically on it, the copy flies parallel to the owner's shot.
    if (_hasShadowAimTarget) {
        const Vec2 toAimPoint = _shadowTargetPos - muzzle;
        // Left at its length: the spawner takes only its direction.
        if (SqrLength(toAimPoint) > LeastShadowAim)
            direction = PortableMath::Rotated(toAimPoint, PortableMath::SignedAngle(_shadowRefAim, direction));
    }
    position = muzzle;
}

} // namespace vg
