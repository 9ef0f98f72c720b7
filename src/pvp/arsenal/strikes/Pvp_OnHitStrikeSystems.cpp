/*
 * Answers hits and kills with area strikes while the match is Running. Neither system hurts anyone
 * directly: one turns a bullet hit into a request for a rot zone, the other turns a kill into a
 * request for an explosion plus one for its splash. The rain's chance and crit come from the
 * match's generator, so every extra or missing draw here shifts the later ones.
 */
#include "pvp/arsenal/strikes/Pvp_OnHitStrikeSystems.h"

#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "combat/shots/BulletIds.h"
#include "config/tuning/GameplayConfig.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Messages.h"
#include "pvp/rules/Pvp_CritRoll.h"

#include <algorithm>

namespace vg {

void Pvp_BulletRainSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match || match->state != Pvp_MatchState::Running) return;
    // Timers run down before the hits are read, so a cooldown that ends in this step already lets
    // a hit of this step call a rain.
    for (auto [fighter, rune] : _runes)
        if (rune.bulletRainCooldownTimer > 0) rune.bulletRainCooldownTimer -= deltaTime;
    for (const Pvp_EnemyHitEvent& hit : _world.Events<Pvp_EnemyHitEvent>()) {
        // Only bullets call a rain; the beam never does.
        if (hit.sourceBulletConfigId.empty() || hit.sourceBulletConfigId == BulletIds::Beam) continue;
        const Entity owner = hit.owner;
        auto* rune = owner && _world.IsAlive(owner) ? _world.Find<PhaseRuneComponent>(owner) : nullptr;
        if (!rune || rune->bulletRainOnHitChance <= 0 || rune->bulletRainCooldownTimer > 0) continue;
        // Drawn after the other tests, so a hit that cannot call a rain uses up no chance draw. A
        // failed draw starts no cooldown, and the next hit may try again.
        if (!match->rng.Chance(rune->bulletRainOnHitChance)) continue;
        // The crit is rolled once, here, and stored in the zone: either all pulses of a rain carry
        // it or none does.
        const int base =
            ScaleDamage(_world.Get<DamageStatComponent>(owner).effective, _gameplay.bulletRainDamageMultiplier);
        Pvp_SpawnBulletRainRotZoneRequest rain;
        rain.owner = owner;
        rain.position = hit.hitPoint;
        rain.radius = _gameplay.bulletRainAreaRadius;
        rain.duration = _gameplay.bulletRainDuration;
        // Turns strikes per second into seconds between strikes: a rate of 4 gives 0.25. The floor
        // keeps a rate of zero from dividing by zero.
        rain.pulsePeriod = 1 / std::max(_gameplay.bulletRainTickRate, 0.0001f);
        rain.damageContext = Pvp_CritRoll::Roll(_world, base, owner, match->rng);
        _world.Publish(rain);
        // Set inside the loop, so further hits by the same owner in this step find the rune
        // cooling down.
        rune->bulletRainCooldownTimer = _gameplay.bulletRainCooldown;
    }
}

void Pvp_CorpseExplosionSystem::OnUpdate(float) {
    const Pvp_MatchComponent* match = _match.Single();
    if (!match || match->state != Pvp_MatchState::Running) return;
    for (const Pvp_FighterKilledEvent& kill : _world.Events<Pvp_FighterKilledEvent>()) {
        const Entity killer = kill.killer;
        const auto* corpse = killer && _world.IsAlive(killer) ? _world.Find<CorpseExplosionComponent>(killer) : nullptr;
        const Entity victim = kill.victim;
        if (!corpse || !victim || !_world.IsAlive(victim) || !_world.Has<MovementComponent>(victim) ||
            !_world.Has<HealthStatComponent>(victim))
            continue;
        // Taken from the victim's maximum, not from what it had left. A share of 0.1 of 255 with
        // an area factor of 1 is 25.5, rounded up to 26; only a product of zero or less fails the
        // test below.
        const int damage = CeilToInt(corpse->damagePercentage *
                                     static_cast<float>(_world.Get<HealthStatComponent>(victim).effectiveMax) *
                                     _world.Get<AoeDamageStatComponent>(killer).effective);
        if (damage < 1) continue;
        const float radius = _gameplay.corpseExplosionAOERadius * _world.Get<AOEStatComponent>(killer).effective;
        const Vec2 position = _world.Get<MovementComponent>(victim).worldPosition;
        DamageContext blast = DamageContext::Default(damage);
        blast.isAoe = true;
        // The victim never takes its own blast, even one that has risen meanwhile.
        _world.Publish(Pvp_ExplosionRequest{.owner = killer,
                                            .position = position,
                                            .radius = radius,
                                            .damageContext = blast,
                                            .excludeEntityId = victim,
                                            .skipBatch = true});
        // Only the picture, with the blast's centre and radius; the harm comes from the explosion
        // request above.
        _world.Publish(Pvp_SpawnCorpseSplashZoneRequest{{killer, position, radius}});
    }
}

// The share is a fraction, so 0.1 means a tenth. An amulet whose value is zero or less counts as
// no amulet.
void Pvp_CorpseExplosionSystem::Arm(World& world, Entity fighter) {
    const auto* amulet = world.Find<AmuletComponent>(fighter);
    const float share =
        amulet && amulet->corpseExplosionDamagePercent > 0 ? amulet->corpseExplosionDamagePercent : 0.1f;
    world.Add<CorpseExplosionComponent>(fighter).damagePercentage = share;
}

} // namespace vg
