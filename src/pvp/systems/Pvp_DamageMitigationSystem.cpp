/*
 * Decides while the round runs what becomes of each PlayerDamageRequest: dropped, dodged, or
 * reduced and published as the DamageRequest that Pvp_HealthSystem consumes. Timers run down
 * before the hits are judged, so a window that ends in this step no longer protects. A landed hit
 * may arm the belt, which blocks later hits and can raise weapon damage until TickDefenseTimers
 * closes its window.
 */
#include "pvp/systems/Pvp_DamageMitigationSystem.h"

#include "base/math/Math.h"
#include "base/signals/Router.h"
#include "combat/components/Damage.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "combat/damage/HeroVitals.h"
#include "pvp/components/Messages.h"
#include "pvp/systems/PvpMatchQueries.h"

namespace vg {
void Pvp_DamageMitigationSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = RunningMatch(_match);
    if (!match) return;
    TickDefenseTimers(deltaTime);
    for (const PlayerDamageRequest& hit : _world.Consume<PlayerDamageRequest>()) Mitigate(hit, *match);
}

void Pvp_DamageMitigationSystem::TickDefenseTimers(float deltaTime) {
    for (auto [fighter, team] : _fighters) {
        if (auto* belt = _world.Find<BeltComponent>(fighter)) {
            // The value may end just below zero, as 0.01 less a step of 0.02 gives -0.01.
            // TryArmSanctuaryBelt tests for > 0, so that counts as ready.
            if (belt->invulnerabilityCooldownRemaining > 0) belt->invulnerabilityCooldownRemaining -= deltaTime;
            if (auto* window = _world.Find<Pvp_BeltInvulnComponent>(fighter); window && window->windowRemaining > 0) {
                window->windowRemaining -= deltaTime;
                // Berserk ends in the very step in which the window runs out. The > 0 test above
                // keeps this from repeating in later steps.
                if (window->windowRemaining <= 0) {
                    window->windowRemaining = 0;
                    SetBerserk(fighter, *belt, false);
                }
            }
        }
        if (auto* bulwark = _world.Find<BulwarkComponent>(fighter)) {
            if (bulwark->cooldownRemaining > 0) bulwark->cooldownRemaining -= deltaTime;
            if (bulwark->invulnerabilityRemaining > 0) bulwark->invulnerabilityRemaining -= deltaTime;
        }
    }
}

void Pvp_DamageMitigationSystem::Mitigate(const PlayerDamageRequest& hit, Pvp_MatchComponent& match) {
    const Entity target = hit.targetEntity;
    // These tests and the two below come before the dodge roll, so a hit stopped by them draws
    // nothing from match.rng. Moving the roll above them would shift the match's later random
    // results.
    if (!_world.IsAlive(target) || _world.Has<IsDeadTagComponent>(target) ||
        _world.Has<Pvp_RevivingTagComponent>(target))
        return;
    if (const auto* bulwark = _world.Find<BulwarkComponent>(target); bulwark && bulwark->invulnerabilityRemaining > 0)
        return;
    if (const auto* window = _world.Find<Pvp_BeltInvulnComponent>(target); window && window->windowRemaining > 0)
        return;
    // Drawn for every target with a dodge stat, even at no chance.
    if (HeroVitals::RollDodge(_world, match.rng, target)) {
        // A dodge publishes at most a number: no DamageRequest, damaged event, flash or belt
        // follows.
        if (const auto* movement = _world.Find<MovementComponent>(target)) {
            const auto* team = _world.Find<Pvp_TeamComponent>(target);
            _world.Publish(DamageNumberRequest{DamageContext(0, 0, false, true, false), movement->worldPosition,
                                               team && team->teamId == 0});
        }
        return;
    }
    const DamageContext landed =
        HeroVitals::Reduce(_world, target, hit.damageContext, _gameplay.maxPlayerDamageReduction);
    _world.Publish(DamageRequest{target, landed});
    _world.Raise(Pvp_FighterDamagedEvent{target, hit.fromEntity, landed.finalDamage});
    // Burning and poison damage counts no flash, though it can still arm the belt below.
    if (!landed.isBurning && !landed.isPoisoned) ++_world.Add<Pvp_HitFlashComponent>(target).hitCount;
    TryArmSanctuaryBelt(target);
}

void Pvp_DamageMitigationSystem::TryArmSanctuaryBelt(Entity target) {
    auto* belt = _world.Find<BeltComponent>(target);
    // The hit has already been published by now, so the one that arms the belt still does its
    // damage.
    if (!belt || belt->invulnerabilityDuration <= 0 || belt->invulnerabilityCooldownRemaining > 0) return;
    const float window = belt->invulnerabilityDuration * _sanctuaryMultiplier;
    _world.Add<Pvp_BeltInvulnComponent>(target).windowRemaining = window;
    // The cooldown starts together with the window, not at its end: with a window of 2 and a
    // cooldown of 10, the belt is ready again 8 after the window closes.
    belt->invulnerabilityCooldownRemaining = belt->invulnerabilityCooldown;
    _router.Publish(InvulnerabilityTriggeredEvent{window, target});
    SetBerserk(target, *belt, true);
}

void Pvp_DamageMitigationSystem::SetBerserk(Entity fighter, BeltComponent& belt, bool active) {
    auto* weapon = _world.Find<WeaponComponent>(fighter);
    // This also keeps the division below from ever meeting a zero multiplier.
    if (!weapon || belt.berserkDamageMultiplier <= 0) return;
    if (active) {
        weapon->pvpBulletDamageMultiplier *= belt.berserkDamageMultiplier;
        weapon->pvpMeleeDamageMultiplier *= belt.berserkDamageMultiplier;
        belt.berserkActive = true;
    } else if (belt.berserkActive) {
        // Dividing, instead of restoring a saved value, keeps other factors applied in the
        // meantime. At a multiplier of 1.5, a weapon value of 2 becomes 3 and returns to 2. The
        // belt's multiplier must therefore stay the same while berserk is active; the flag ensures
        // that nothing is divided that wasn't multiplied first.
        weapon->pvpBulletDamageMultiplier /= belt.berserkDamageMultiplier;
        weapon->pvpMeleeDamageMultiplier /= belt.berserkDamageMultiplier;
        belt.berserkActive = false;
    }
}

} // namespace vg
