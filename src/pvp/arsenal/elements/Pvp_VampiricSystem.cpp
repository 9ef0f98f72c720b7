/*
 * Turns the damage and kill events of a running match into heal requests and changes no health
 * itself.
 */
#include "pvp/arsenal/elements/Pvp_VampiricSystem.h"

#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "pvp/components/Messages.h"

namespace vg {

void Pvp_VampiricSystem::OnUpdate(float) {
    const Pvp_MatchComponent* match = _match.Single();
    if (!match || match->state != Pvp_MatchState::Running) return;
    for (const Pvp_FighterDamagedEvent& damaged : _world.Events<Pvp_FighterDamagedEvent>()) {
        const Entity attacker = damaged.attacker;
        // The attacker may be gone by the time its event is read, so it must be alive before its
        // component is looked up.
        const auto* vampire = attacker && _world.IsAlive(attacker) ? _world.Find<VampireComponent>(attacker) : nullptr;
        if (!vampire || vampire->healMultiplier <= 0) continue;
        // The heal stays fractional: a multiplier of 0.05 on 30 damage asks for 1.5.
        const float heal = vampire->healMultiplier * static_cast<float>(damaged.finalDamage);
        if (heal > 0) _world.Publish(Pvp_HealByAmountRequest{attacker, heal});
    }
    for (const Pvp_FighterKilledEvent& kill : _world.Events<Pvp_FighterKilledEvent>()) {
        const Entity killer = kill.killer;
        // A kill that was not critical gives nothing here, whatever the gloves.
        if (!kill.wasCritical || !killer || !_world.IsAlive(killer)) continue;
        const auto* gloves = _world.Find<GlovesComponent>(killer);
        if (gloves && gloves->vampiricCritKillHealPercent > 0)
            _world.Publish(Pvp_HealByPercentageRequest{killer, gloves->vampiricCritKillHealPercent});
    }
}

} // namespace vg
