/*
 * Shares damage between linked fighters of one side and keeps the links' time. Each running step
 * reads the damage events first, then applies new links, then counts the links down. So a link
 * made in this step takes no part in the damage just read, and one that ends in this step still
 * shares it.
 */
#include "pvp/arsenal/statuses/Pvp_LinkedSystem.h"

#include "combat/components/Damage.h"
#include "combat/components/Gear.h"
#include "combat/components/Lifecycle.h"
#include "pvp/components/Messages.h"

namespace vg {

void Pvp_LinkedSystem::OnUpdate(float deltaTime) {
    // Outside a running round the requests wait.
    const Pvp_MatchComponent* match = _match.Single();
    if (!match || match->state != Pvp_MatchState::Running) return;
    ProcessDamagedEvents();
    ProcessApplyLinkRequests();
    TickTimers(deltaTime);
}

void Pvp_LinkedSystem::ProcessDamagedEvents() {
    for (const Pvp_FighterDamagedEvent& damaged : _world.Events<Pvp_FighterDamagedEvent>()) {
        const Entity victim = damaged.victim;
        // A victim tagged dead is not ruled out, so a killing hit is still shared if the link is
        // there.
        const auto* link = victim && _world.IsAlive(victim) ? _world.Find<Pvp_LinkedComponent>(victim) : nullptr;
        if (!link || link->damageShare <= 0) continue;
        // The share is not divided among the receivers: at 0.25, a hit of 40 passes 10 to each of
        // them.
        const int amount = ScaleDamage(damaged.finalDamage, link->damageShare);
        if (amount < 1) continue;
        const auto* team = _world.Find<Pvp_TeamComponent>(victim);
        SpreadTo(victim, team ? team->teamId : -1, amount);
    }
}

void Pvp_LinkedSystem::SpreadTo(Entity source, int sourceTeam, int amount) {
    DamageContext spread = DamageContext::Default(amount);
    spread.isLinkSpread = true;
    for (auto [fighter, link, team] : _linked)
        if (fighter != source && team.teamId == sourceTeam && !_world.Has<IsDeadTagComponent>(fighter))
            _world.Publish(DamageRequest{fighter, spread});
}

void Pvp_LinkedSystem::ProcessApplyLinkRequests() {
    for (const Pvp_ApplyLinkRequest& request : _world.Consume<Pvp_ApplyLinkRequest>()) {
        const Entity target = request.targetEntity;
        if (!target || !_world.IsAlive(target) || _world.Has<IsDeadTagComponent>(target)) continue;
        const Entity attacker = request.attacker;
        const auto* gloves = attacker && _world.IsAlive(attacker) ? _world.Find<GlovesComponent>(attacker) : nullptr;
        // The gloves are read when the request is handled, and the link keeps their values from
        // then on.
        if (!gloves || gloves->linkDuration <= 0) continue;
        // A second link starts the time afresh.
        _world.Set(target, Pvp_LinkedComponent{gloves->linkDuration, gloves->linkDamageShare});
    }
}

void Pvp_LinkedSystem::TickTimers(float deltaTime) {
    // Reviving fighters are outside the filter, so their links do not run down.
    for (auto [fighter, link, team] : _linked)
        if ((link.timeRemaining -= deltaTime) <= 0) _world.Remove<Pvp_LinkedComponent>(fighter);
}

} // namespace vg
