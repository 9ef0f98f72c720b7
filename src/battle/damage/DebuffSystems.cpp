/*
 * Turns requests for debuffs and links into state on the enemies, and runs that state down each
 * frame. Both systems read the hero's gear or rune anew every frame, so a change of equipment
 * counts at once. WeakenedSystem inflicts before it counts down, while LinkedSystem spreads damage
 * first, then sets new links, then runs them out.
 */
#include "battle/damage/DebuffSystems.h"

#include "combat/components/Damage.h"
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Runes.h"
#include "combat/damage/DebuffRules.h"

namespace vg {

void WeakenedSystem::OnUpdate(float deltaTime) {
    const Entity hero = _hero.First();
    for (const auto& [target] : _world.Consume<ApplyAoeVulnerabilityRequest>())
        for (const Debuff debuff : {Debuff::AoeVulnerability, Debuff::Expose, Debuff::Suppress})
            Inflict(_world, hero, target, debuff);
    for (const auto& [target] : _world.Consume<ApplyImpaleRequest>()) Inflict(_world, hero, target, Debuff::Impale);
    for (const auto& [target] : _world.Consume<ApplyMaimRequest>()) Inflict(_world, hero, target, Debuff::Maim);
    for (const auto& [target] : _world.Consume<ApplyShackleRequest>()) Inflict(_world, hero, target, Debuff::Shackle);

    const auto* rune = _world.Find<CoreRuneComponent>(hero);
    const float poisonReduction = rune ? rune->poisonWeakenDamageReduction : 0;
    // Every enemy has one, and they lie all over memory: each is asked for, both ends, some turns ahead.
    const auto fetch = [](const WeakenedComponent* weakened) {
        __builtin_prefetch(weakened, 1);
        __builtin_prefetch(&weakened->shackleTimeRemaining, 1);
    };
    for (auto [enemy, weakened] : _enemies.Ahead<8>(fetch)) {
        // Set anew each frame and not timed, so it ends as soon as the poison or the rune is gone.
        weakened.poisonDamageReduction =
            poisonReduction != 0 && _world.Has<PoisonComponent>(enemy) ? poisonReduction : 0;
        CountDown(weakened, deltaTime);
    }
}

void LinkedSystem::OnUpdate(float deltaTime) {
    const auto* gloves = _world.Find<GlovesComponent>(_hero.First());
    const float share = gloves ? gloves->linkDamageShare : 0;
    const float duration = gloves ? gloves->linkDuration : 0;

    // New links are set only below, so a hit spreads over those that stood before. Hits that
    // Spread made are left out, or two linked enemies would pass one hit to and fro without end.
    for (const auto& [target, hit] : _world.Events<EnemyDamagedEvent>())
        if (!hit.isLinkSpread && _world.Has<LinkedComponent>(target))
            Spread(target, ScaleDamage(hit.finalDamage, share));

    // Without gloves the duration is 0 and the requests are used up with no link made.
    for (const auto& [target] : _world.Consume<ApplyLinkRequest>())
        if (duration > 0 && _world.IsAlive(target) && !_world.Has<IsDeadTagComponent>(target))
            _world.Set(target, LinkedComponent{duration});

    for (auto [enemy, link] : _linked) {
        link.timeRemaining -= deltaTime;
        if (link.timeRemaining <= 0) _world.Remove<LinkedComponent>(enemy);
    }
}

void LinkedSystem::Spread(Entity source, int damage) {
    if (damage <= 0) return;
    DamageContext spread = DamageContext::Default(damage);
    spread.isLinkSpread = true;
    // Each enemy gets the whole share, not a part of it: 40 damage at a share of 0.25 costs every
    // other linked one 10. The request does not pass through DamageSystem, so no weaknesses are
    // counted there.
    for (auto [enemy, link] : _linked)
        if (enemy != source && !_world.Has<IsDeadTagComponent>(enemy)) _world.Publish(DamageRequest{enemy, spread});
}

} // namespace vg
