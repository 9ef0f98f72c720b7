/*
 * Filters the hits on the hero and keeps the times during which none can land. A request has to
 * pass the cooldowns and then the dodge roll before its reduced damage goes on as a DamageRequest.
 * The two systems meet in DamageCooldownComponent: a taken hit may make the belt ask for
 * invulnerability, InvulnerabilitySystem turns that into invulnerabilityTimer, and
 * PlayerDodgeSystem reads the timer to ignore later hits.
 */
#include "battle/damage/DefenceSystems.h"

#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "combat/components/Enemies.h"
#include "combat/components/Gear.h"
#include "combat/components/HeroEvents.h"
#include "combat/damage/HeroVitals.h"
#include "config/tuning/GameplayConfig.h"
#include "config/tuning/PlayerConfig.h"
#include "core/device/HapticsManager.h"

#include <algorithm>

namespace vg {

void InvulnerabilitySystem::OnUpdate(float deltaTime) {
    // Without a hero the requests wait.
    const Entity hero = _heroes.First();
    if (!hero) return;
    auto& cooldown = _world.Get<DamageCooldownComponent>(hero);
    const float remaining = std::max(cooldown.invulnerabilityTimer - deltaTime, 0.f);
    float window = remaining;
    for (const auto& request : _world.Consume<ApplyInvulnerabilityRequest>())
        window = std::max(window, request.duration);

    cooldown.invulnerabilityTimer = window;
    // Only a window that grew is announced. With 0.4 seconds left, a request for 1.5 gives 1.5 and
    // an event, while one for 0.3 changes nothing.
    if (window > remaining) _router.Publish(InvulnerabilityTriggeredEvent{window});
    SyncBerserkState(hero, window > 0);
}

void InvulnerabilitySystem::SyncBerserkState(Entity hero, bool shouldBeActive) {
    auto* belt = _world.Find<BeltComponent>(hero);
    // berserkActive lets the multiplier in once and out once, however often this is called. The
    // test for a positive multiplier also keeps the division below from meeting zero.
    if (!belt || belt->berserkDamageMultiplier <= 0 || belt->berserkActive == shouldBeActive) return;
    belt->berserkActive = shouldBeActive;
    auto& weapon = _world.Get<WeaponComponent>(hero);
    const float m = belt->berserkDamageMultiplier;
    // The bonus is worked into the weapon's own values, so it can be taken out only with the same
    // multiplier: 1.2 times 1.5 gives 1.8, and 1.8 divided by 1.5 gives 1.2 again.
    for (float* damage : {&weapon.bulletDamageMultiplier, &weapon.meleeDamageMultiplier})
        *damage = shouldBeActive ? *damage * m : *damage / m;
}

void PlayerDodgeSystem::OnUpdate(float deltaTime) {
    // The hit cooldown runs on below zero, since only its sign is asked; the other two stop once they have run out.
    const auto countDownWhileRunning = [deltaTime](float& timer) {
        if (timer > 0) timer -= deltaTime;
    };
    for (auto [hero, cooldown] : _heroes) {
        cooldown.hitCooldownTimer -= deltaTime;
        if (auto* belt = _world.Find<BeltComponent>(hero))
            countDownWhileRunning(belt->invulnerabilityCooldownRemaining);
        if (auto* bulwark = _world.Find<BulwarkComponent>(hero)) countDownWhileRunning(bulwark->cooldownRemaining);
    }

    for (const PlayerDamageRequest& request : _world.Consume<PlayerDamageRequest>()) {
        // Passing starts the cooldown before the dodge is rolled, so a dodged hit also shields the
        // hero from those that follow, even in the same frame.
        if (!TryPassCooldown(request.targetEntity)) continue;
        if (HeroVitals::RollDodge(_world, _deps.random, request.targetEntity))
            _world.Publish(DamageUpdateRequest{request.targetEntity, DamageContext(0, 0, false, true, false)});
        else
            Take(request);
    }
}

bool PlayerDodgeSystem::TryPassCooldown(Entity hero) {
    auto* cooldown = _world.Find<DamageCooldownComponent>(hero);
    // A target without the component has no cooldown, and every hit on it passes.
    if (!cooldown) return true;
    if (cooldown->hitCooldownTimer > 0 || cooldown->invulnerabilityTimer > 0) return false;
    cooldown->hitCooldownTimer = _deps.player.DamageCooldownTime;
    return true;
}

void PlayerDodgeSystem::Take(const PlayerDamageRequest& request) {
    const auto& [hero, hit, attacker] = request;
    _deps.haptics.Play(HapticPattern::Failure);
    _world.Publish(DamageRequest{hero, HeroVitals::Reduce(_world, hero, hit, _deps.gameplay.maxPlayerDamageReduction)});
    _world.Raise(PlayerDamagedEvent{attacker});

    // DamageSystem names the attacker for contacts but not for shots, so thorns answer a touch.
    // The answer goes out as a BulletHitRequest and gets the attacker's weaknesses counted like
    // any shot.
    if (_world.Has<EnemyTagComponent>(attacker))
        if (const auto thorns = HeroVitals::RollThorns(_world, _deps.random, hero))
            _world.Publish(BulletHitRequest{*thorns, attacker});

    // The window opens only after this hit has been sent on, so it guards against later ones. The
    // belt's own cooldown starts with the request, not when the window ends.
    auto* belt = _world.Find<BeltComponent>(hero);
    if (belt && belt->invulnerabilityDuration > 0 && belt->invulnerabilityCooldownRemaining <= 0) {
        belt->invulnerabilityCooldownRemaining = belt->invulnerabilityCooldown;
        _world.Publish(ApplyInvulnerabilityRequest{belt->invulnerabilityDuration});
    }
}

} // namespace vg
