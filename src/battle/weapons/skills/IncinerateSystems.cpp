/*
 * Spends charges on cones of flame and burns the enemies caught in them. The casting system
 * recharges, fires for each cast let through, and then copies the next charge's state to the gate,
 * so that the gate follows the charges and not a cooldown of its own. Each cone is an entity that
 * the second system ticks and finally destroys, measured from where the hero stands now and not
 * from where it was cast.
 */
#include "battle/weapons/skills/IncinerateSystems.h"

#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "battle/context/EnemyFinder.h"
#include "battle/projectiles/IProjectileDirectionProvider.h"
#include "combat/areas/AoeCrowdBonus.h"
#include "combat/components/Damage.h"
#include "combat/components/HeroEvents.h"
#include "combat/shots/Aim.h"
#include "combat/skills/Incinerate.h"
#include "config/tuning/GameplayConfig.h"
#include "core/messages/AudioMessages.h"

namespace vg {

void IncinerateSystem::OnUpdate(float deltaTime) {
    const auto hero = _trigger.Poll();
    if (!hero) return;
    IncinerateAbility& ability = hero->ability;
    Incinerate::Recharge(ability, deltaTime);

    // The charge is held by reference, so the assignment puts that very charge on cooldown. It is
    // picked anew for each cast. Without a target Fire returns false and the charge stays ready.
    for (std::size_t cast = 0; cast < hero->casts; ++cast)
        if (float& charge = Incinerate::NextCharge(ability); charge <= 0 && Fire(*hero))
            charge = ability.incinerateCooldown;

    hero->gate.cooldown = ability.incinerateCooldown;
    // Replaces the timer that the last press left behind. If another charge is at 0, the next
    // press passes at once.
    hero->gate.timer = Incinerate::NextCharge(ability);
}

bool IncinerateSystem::Fire(const SkillCaster& hero) {
    const Vec2 toTarget = _deps.targets.GetClosestTargetDirection({});
    if (!HasDirection(toTarget)) return false;

    const BlazeConeComponent cone =
        Incinerate::Cast(_world, _deps.random, hero.entity, hero.ability, hero.position + toTarget, _deps.gameplay);
    _world.CreateWith(cone);
    _deps.router.Publish(IncinerateCastEvent{hero.position, cone.cachedEnemyPos, cone.arc, cone.range, cone.lifetime});
    _deps.router.Publish(PlaySfxEvent{SfxId::BlazeIncinerate});
    return true;
}

void IncinerateConeSystem::OnUpdate(float deltaTime) {
    const MovementComponent* hero = _hero.Single();
    // Without a hero the cones neither burn nor age; they wait as they are.
    if (!hero) return;
    for (auto [entity, cone] : _cones) {
        // A long update may hold several ticks, and each searches for enemies again. The ticks
        // come before the lifetime check, so those due in a cone's last update still hit.
        for (int ticks = Incinerate::Advance(cone, deltaTime); ticks > 0; --ticks)
            ApplyConeHit(cone, hero->worldPosition);
        if (cone.elapsed >= cone.lifetime) _world.Destroy(entity);
    }
}

// The crowd bonus depends on how many are caught, so the cone is searched twice rather than listed: a crowd bigger
// than any before would grow a list. Both searches meet the same enemies in the same order.
void IncinerateConeSystem::ApplyConeHit(const BlazeConeComponent& cone, Vec2 origin) {
    const auto forEachCaught = [&](auto visit) {
        _enemies.ForEachWithin(origin, cone.range, [&](const Target& enemy) {
            if (Incinerate::IsInCone(cone, origin, enemy.position)) visit(enemy.entity);
        });
    };
    int caught = 0;
    forEachCaught([&caught](Entity) { ++caught; });

    // Everyone caught gets the same hit, so the count must be complete first. With nobody caught,
    // the second search publishes nothing.
    const DamageContext hit = AoeCrowdBonus::Apply(cone.damage, caught, _world, _hero.First());
    forEachCaught([&](Entity enemy) { _world.Publish(BulletHitRequest{.damageContext = hit, .targetEntity = enemy}); });
}

} // namespace vg
