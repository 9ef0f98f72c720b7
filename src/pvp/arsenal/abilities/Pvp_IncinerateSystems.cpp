/*
 * One system lays a cone entity for each caster whose ability timer fires, and the other burns
 * opponents from that cone until it ends. They meet only through the cone: the cast stores its
 * shape, owner and team on it, and the cone system reads them back in later steps. Apex and damage
 * are taken from the owner at each pass, so a cone follows its owner's movement and current
 * strength. Hits leave as BulletHitRequest messages, with critical rolls drawn from the match's
 * own generator.
 */
#include "pvp/arsenal/abilities/Pvp_IncinerateSystems.h"

#include "base/signals/Router.h"
#include "combat/areas/AoeCrowdBonus.h"
#include "combat/common/IEntitySpawner.h"
#include "combat/components/Damage.h"
#include "combat/skills/Incinerate.h"
#include "config/tuning/GameplayConfig.h"
#include "core/messages/AudioMessages.h"
#include "pvp/rules/Pvp_AbilityGate.h"
#include "pvp/rules/Pvp_CritRoll.h"
#include "pvp/rules/Pvp_WeaponTarget.h"

#include <span>

namespace vg {

void Pvp_IncinerateSystem::OnUpdate(float deltaTime) {
    const Pvp_MatchComponent* match = _match.Single();
    if (!match || match->state != Pvp_MatchState::Running) return;
    // TickAndFire stands last in the condition, so the timer is not advanced here for a dead
    // caster or one without the ability.
    for (auto [caster, skill, ability, team] : _casters)
        if (ability.incinerateEnabled && !_world.Has<IsDeadTagComponent>(caster) &&
            Pvp_AbilityGate::TickAndFire(skill, deltaTime))
            Cast(caster);
}

void Pvp_IncinerateSystem::Cast(Entity owner) {
    Entity target;
    if (!Pvp_WeaponTarget::TryGet(_world, _weapons, owner, target)) return; // The cooldown is spent all the same.
    const Entity cone = _views.SpawnEntity(Incinerate::ConeViewId, _world.Get<MovementComponent>(owner).worldPosition);
    _world.Set(cone, Incinerate::Shape(_world.Get<HeroAbilityComponent>(owner),
                                       _world.Get<MovementComponent>(target).worldPosition));
    _world.Set(cone, Pvp_BulletOwnerComponent{owner, _world.Get<Pvp_TeamComponent>(owner).teamId});
    // The view is told last, when the cone already has its shape and its owner.
    NotifyViewInitialized(_world, cone);
    _router.Publish(PlaySfxEvent{SfxId::BlazeIncinerate, 1});
}

void Pvp_IncinerateConeSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match || _cones.IsEmpty()) return;
    const bool isRunning = match->state == Pvp_MatchState::Running;
    std::size_t expired = 0;
    for (auto [entity, cone, ownership] : _cones) {
        const Entity owner = ownership.owner;
        const bool hasOwner = owner && _world.IsAlive(owner) && !_world.Has<IsDeadTagComponent>(owner);
        // A cone whose owner is gone or dead, or whose match is not running, gets no pass and
        // drops straight to the expiry queue.
        if (isRunning && hasOwner) {
            // Advance returns how many passes fell due in this step, so a long step can burn more
            // than once.
            for (int passes = Incinerate::Advance(cone, deltaTime); passes > 0; --passes)
                RunDamagePass(cone, owner, match->rng);
            if (cone.elapsed < cone.lifetime) continue;
        }
        // One that finds the queue full ends in a later step, with no more passes.
        if (expired < _expiredBuffer.size()) _expiredBuffer[expired++] = entity;
    }
    // The tag takes a cone out of _cones, so it is added only after the walk over that filter.
    for (const Entity entity : std::span(_expiredBuffer).first(expired)) _world.Add<IsDestroyedComponent>(entity);
}

void Pvp_IncinerateConeSystem::RunDamagePass(const BlazeConeComponent& cone, Entity owner, Pvp_SeededRng& rng) {
    const Vec2 apex = _world.Get<MovementComponent>(owner).worldPosition;
    const int team = _world.Get<Pvp_TeamComponent>(owner).teamId;
    std::size_t count = 0;
    for (auto [fighter, fighterTeam, movement] : _living) {
        if (fighterTeam.teamId == team || !Incinerate::IsInCone(cone, apex, movement.worldPosition)) continue;
        if (count == _targets.size()) break;
        // By hero index, whatever the distance; among equals, the first met first.
        std::size_t place = count;
        // Insertion sort: heroes met as 2, 0, 1 become [2], then [0, 2], then [0, 1, 2]. The order
        // decides which opponent gets which critical draw.
        while (place > 0 && _world.Get<Pvp_TeamComponent>(_targets[place - 1]).heroIndex > fighterTeam.heroIndex) {
            _targets[place] = _targets[place - 1];
            --place;
        }
        _targets[place] = fighter;
        ++count;
    }
    if (count == 0) return;
    const float crowd = AoeCrowdBonus::GetMultiplier(static_cast<int>(count), _world, owner);
    const float damage =
        Incinerate::Damage(_world, owner, _world.Get<HeroAbilityComponent>(owner).incinerateDamageMult, _gameplay);
    // Rounded up once, before the critical rolls, so each target starts from the same base: a
    // crowd factor of 1.5 on 10.1 damage gives 15.15, hence 16.
    const int base = CeilToInt(crowd * damage);
    for (const Entity target : std::span(_targets).first(count)) {
        DamageContext hit = Pvp_CritRoll::Roll(_world, base, owner, rng);
        hit.isBurning = true;
        hit.isAoe = true;
        _world.Publish(BulletHitRequest{hit, target, owner});
    }
}

PvpAbilityLoadout Pvp_IncinerateSystem::Loadout(const HeroAbilityComponent& ability) {
    // A cooldown of 12 with 3 charges reads as 4. With 0 or 1 charge it stays 12, which also keeps
    // the divisor from being 0.
    return {ability.incinerateEnabled,
            ability.incinerateCooldown /
                static_cast<float>(ability.incinerateCharges >= 2 ? ability.incinerateCharges : 1)};
}

} // namespace vg
