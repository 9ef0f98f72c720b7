/*
 * The first system decides when a shadow exists, and the second makes it follow and copy its
 * owner. The fighter's ShadowModeComponent holds the link to the clone and whether it is active,
 * while the clone's ShadowComponent holds the time left. Each step ages the shadow and updates the
 * mode before a new cast is tried, then copies the active flag to the owner's zones. The mimic
 * system finds the owner through the Pvp_BulletOwnerComponent that the cast puts on the clone.
 */
#include "pvp/arsenal/abilities/Pvp_ShadowSystems.h"

#include "base/signals/Router.h"
#include "combat/common/IEntitySpawner.h"
#include "combat/components/Gear.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "combat/skills/ShadowClone.h"
#include "combat/skills/Summons.h"
#include "core/messages/AudioMessages.h"
#include "pvp/rules/Pvp_AbilityGate.h"

#include <algorithm>

namespace vg {

void Pvp_ShadowSummonSystem::OnUpdate(float deltaTime) {
    const Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    const bool isRunning = match->state == Pvp_MatchState::Running;
    for (auto [fighter, mode, skill, team, ability] : _fighters) {
        const ShadowAbility& shadow = ability;
        // Runs in every match state. Outside a running match the step counts as 0, so the shadow
        // does not age, but one that has been lost is still noticed.
        ShadowClone::UpdateMode(mode, shadow, TickShadowLifetime(shadow, mode, isRunning ? deltaTime : 0));
        if (!isRunning || !shadow.shadowEnabled || _world.Has<IsDeadTagComponent>(fighter) ||
            _world.Has<Pvp_RevivingTagComponent>(fighter))
            continue;
        if (Pvp_AbilityGate::TickAndFire(skill, deltaTime)) Cast(fighter, shadow, mode);
    }
    // After every cast and every end: the owner's zones show its shadow as it is now.
    for (auto [zone, mode, ownership] : _ownedZones)
        if (ownership.owner && _world.IsAlive(ownership.owner))
            if (const auto* owner = _world.Find<ShadowModeComponent>(ownership.owner)) mode.isActive = owner->isActive;
}

// A kept handle counts only while its entity is alive, is still a shadow and is neither dead nor
// marked for removal. Both ageing and casting rely on this before they touch the clone's timer.
bool Pvp_ShadowSummonSystem::IsOut(Entity clone) const {
    return clone && _world.IsAlive(clone) && _world.Has<ShadowComponent>(clone) &&
           !_world.Has<IsDeadTagComponent>(clone) && !_world.Has<IsDestroyedComponent>(clone);
}

bool Pvp_ShadowSummonSystem::TickShadowLifetime(const ShadowAbility& ability, ShadowModeComponent& mode,
                                                float deltaTime) {
    if (IsOut(mode.shadowEntity)) {
        // A permanent shadow returns before its timer is read, so only losing the clone ends it.
        if (ability.shadowPermanent) return true;
        float& timer = _world.Get<ShadowComponent>(mode.shadowEntity).timer;
        timer -= deltaTime;
        if (timer > 0) return true;
        Summons::Dismiss(_world, mode.shadowEntity);
    }
    // Reached both when the time ran out and when the clone was lost, so the mode never keeps a
    // handle to a shadow that is over.
    mode.shadowEntity = {};
    return false;
}

void Pvp_ShadowSummonSystem::Cast(Entity fighter, const ShadowAbility& ability, ShadowModeComponent& mode) {
    // A multiplier below 1 counts as 1: a duration of 8 stays 8 at 0.5 and becomes 12 at 1.5.
    const float lifetime = ability.shadowDuration * std::max(ability.shadowDurationMult, 1.f);
    if (IsOut(mode.shadowEntity)) {
        // The time is reset, not added: with 3 left of 8, a new cast gives 8, not 11.
        _world.Get<ShadowComponent>(mode.shadowEntity).timer = lifetime;
        return;
    }
    // A fighter walks where the steering takes it and aims elsewhere: its shadow comes up behind its walk.
    const Entity clone =
        ShadowClone::Spawn(_world, _views, fighter, ability, _world.Get<MovementComponent>(fighter).direction.x);
    if (!clone) return;
    _world.Get<ShadowComponent>(clone).timer = lifetime;
    _world.Set(clone, Pvp_BulletOwnerComponent{fighter, _world.Get<Pvp_TeamComponent>(fighter).teamId});
    mode.shadowEntity = clone;
    // UpdateMode has already run for this fighter in this step, so the flag is set here for the
    // zones to read it right after the casts.
    mode.isActive = true;
    // The view comes up once its clone has its owner and its time.
    NotifyViewInitialized(_world, clone);
    _router.Publish(ShadowCastEvent{fighter});
    _router.Publish(PlaySfxEvent{SfxId::YukiShadow, 1});
}

void Pvp_ShadowMimicSystem::OnUpdate(float deltaTime) {
    Summons::AdvanceVanishing(_world, _vanishing, deltaTime);
    for (auto [clone, shadow, ownership] : _clones) {
        const Entity owner = ownership.owner;
        if (!owner || !_world.IsAlive(owner)) continue;
        ShadowClone::Trail(shadow, _world.Get<MovementComponent>(owner), deltaTime);
        // The clone holds what its owner holds, and aims as it does; in the arena it never swings.
        if (const auto* aim = _world.Find<GunDirectionComponent>(owner)) _world.Set(clone, *aim);
        if (const auto* weapon = _world.Find<WeaponComponent>(owner)) _world.Set(clone, *weapon);
        // Each hand aims as its weapon does.
        shadow.gun0Direction = shadow.gun1Direction = {};
        for (auto [weapon, instance] : _weapons)
            if (instance.owner == owner)
                (instance.weaponIndex == 0 ? shadow.gun0Direction : shadow.gun1Direction) = instance.aimDirection;
    }
}

PvpAbilityLoadout Pvp_ShadowSummonSystem::Loadout(const HeroAbilityComponent& ability) {
    return {ability.shadowEnabled, ability.shadowCooldown, ability.shadowPermanent};
}

} // namespace vg
