/*
 * Counts arc hits on the hero's weapon and turns a full count into a volley, which lives on its
 * own entity and fires its shots one at a time. The volley's angles and diagonals are settled when
 * it is created; its position, accuracy and damage bonus are read anew for each shot.
 */
#include "battle/projectiles/BurstSystem.h"

#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "combat/components/BulletRequests.h"
#include "combat/components/Gear.h"
#include "combat/shots/BulletIds.h"
#include "combat/shots/Cadence.h"
#include "config/tuning/GameplayConfig.h"
#include "core/messages/AudioMessages.h"

#include <algorithm>

namespace vg {

void BurstSystem::OnUpdate(float deltaTime) {
    if (_burstFireCooldown > 0) _burstFireCooldown -= deltaTime;
    // The requests are consumed before the weapon check, so they are taken even when there is no
    // weapon to count them on.
    const std::span<const BurstRequest> hits = _world.Consume<BurstRequest>();
    auto* weapon = _world.Find<WeaponComponent>(_hero.First());
    if (!weapon) return;

    // A threshold below 1 turns the burst off. CountHit would otherwise see it as reached by each
    // hit.
    if (weapon->weaponType == WeaponType::ArcRifle && weapon->arcBurstHitThreshold >= 1)
        for (const BurstRequest& hit : hits)
            if (_world.Has<BulletConfigComponent>(hit.bulletEntity)) CountHit(*weapon);

    // Volleys under way go on even if the weapon is no longer an arc rifle.
    for (auto [entity, burst] : _bursts) {
        if (!TickTimer(burst.timer, deltaTime, _deps.config.arcBurstShotDelay)) continue;
        FireNextShot(burst, weapon->arcBurstDamageBonus);
        if (burst.firedShots == burst.angles.size()) _world.Destroy(entity);
    }
}

void BurstSystem::CountHit(WeaponComponent& weapon) {
    // With a threshold of 5, four hits return here and the fifth goes on.
    if (++weapon.arcBurstHitCounter < weapon.arcBurstHitThreshold) return;
    // A burst's own hits count too. Spending them during the cooldown keeps it from feeding itself without end.
    weapon.arcBurstHitCounter = 0;
    if (_burstFireCooldown > 0) return;
    SpawnBurstEntity(weapon.arcBurstProjectileCount);
    _burstFireCooldown = _deps.config.arcBurstBetweenBurstDelay;
}

void BurstSystem::SpawnBurstEntity(int count) {
    // FireNextShot reads an angle without checking, so a volley must hold at least one.
    if (count < 1) return;
    BurstPendingComponent burst{.diagonals = RuneDiagonalRoller::TryRoll(_world, _hero.First(), _deps.random)};
    for (int shot = 0; shot < count; ++shot) burst.angles.push_back(_deps.random.Range(0.f, 360.f));
    std::ranges::sort(burst.angles);
    _world.CreateWith(std::move(burst));
}

void BurstSystem::FireNextShot(BurstPendingComponent& burst, float damageBonus) {
    const auto shoot = [this](Vec2 direction, float bonus) {
        _world.Publish(SpawnDirectionalBulletRequest{std::string(BulletIds::Arc), _hero.Single()->worldPosition,
                                                     direction, bonus});
    };
    // OnUpdate compares the count raised here with the number of angles to see when the volley is
    // over.
    const Vec2 perfectAim = Rotated({0, 1}, burst.angles[burst.firedShots++]);
    const Vec2 aim = AccuracyDeviationResolver::Resolve(perfectAim, _world, _hero.First(),
                                                        _deps.config.maxAccuracyDeviationAngle, _deps.random);
    shoot(aim, damageBonus);
    // The two bonuses multiply: 0.5 and 0.2 give 1.5 * 1.2 - 1 = 0.8.
    burst.diagonals.ForEachBeside(
        aim, [&](Vec2 beside) { shoot(beside, (damageBonus + 1) * (burst.diagonals.damageBonus + 1) - 1); });
    _deps.router.Publish(PlaySfxEvent{SfxId::WeaponArc, AudioConstants::SfxQuiet});
}

} // namespace vg
