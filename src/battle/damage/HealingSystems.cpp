/*
 * Turns critical kills and the hero's regeneration into `HealByPercentageRequest`s, which
 * `HealthSystem` consumes.
 */
#include "battle/damage/HealingSystems.h"

#include "combat/components/Damage.h"
#include "combat/damage/HeroVitals.h"

namespace vg {

void VampiricSystem::OnUpdate(float) {
    const GlovesComponent* gloves = _gloves.Single();
    if (!gloves || gloves->vampiricCritKillHealPercent <= 0) return;
    // Each critical kill asks for its own heal: three among the events publish three requests, and
    // other kills publish none.
    for (const EnemyKilledEvent& kill : _world.Events<EnemyKilledEvent>())
        if (kill.damageContext.isCritical) _world.Publish(HealByPercentageRequest{gloves->vampiricCritKillHealPercent});
}

void RegenerationSystem::OnUpdate(float deltaTime) {
    if (const auto fraction = HeroVitals::AdvanceRegeneration(_world, _hero.First(), deltaTime))
        _world.Publish(HealByPercentageRequest{*fraction});
}

} // namespace vg
