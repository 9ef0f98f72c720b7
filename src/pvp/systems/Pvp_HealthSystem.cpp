/*
 * Applies the step's damage first, then heals by amount, then heals by percentage, so a heal of
 * the same step comes too late to prevent a death. Health is kept as a fraction from 0 to 1, and
 * heals by amount are converted to it. When damage leaves no health, TryRevive spends a revival if
 * it can; otherwise Die tags the fighter and raises the killed event. The killer comes from the
 * last attacker that Pvp_DamageAmplifySystem recorded.
 */
#include "pvp/systems/Pvp_HealthSystem.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/signals/Router.h"
#include "combat/components/Damage.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "combat/damage/HeroVitals.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Messages.h"

namespace vg {

void Pvp_HealthSystem::OnUpdate(float) {
    for (const DamageRequest& request : _world.Consume<DamageRequest>()) TakeDamage(request);
    for (const Pvp_HealByAmountRequest& heal : _world.Consume<Pvp_HealByAmountRequest>()) {
        if (!CanBeHealed(heal.target)) continue;
        auto& health = _world.Get<HealthStatComponent>(heal.target);
        // Guards the division below against a maximum of zero.
        if (health.effectiveMax < 1) continue;
        // The bonus is applied to the amount before it becomes a fraction: 50 after the bonus, on
        // a maximum of 200, restores 0.25.
        Restore(heal.target, health,
                ApplyHpEffectivenessBonus(heal.target, heal.amount) / static_cast<float>(health.effectiveMax));
    }
    for (const Pvp_HealByPercentageRequest& heal : _world.Consume<Pvp_HealByPercentageRequest>())
        if (CanBeHealed(heal.target))
            Restore(heal.target, _world.Get<HealthStatComponent>(heal.target),
                    ApplyHpEffectivenessBonus(heal.target, heal.percentage));
}

bool Pvp_HealthSystem::CanBeHealed(Entity target) const {
    // Reviving fighters aren't excluded here, so they can be healed during their downtime,
    // although TakeDamage ignores hits on them.
    return _world.Has<HealthStatComponent>(target) && !_world.Has<IsDeadTagComponent>(target);
}

void Pvp_HealthSystem::Restore(Entity target, HealthStatComponent& health, float fraction) {
    // The surplus is lost: 0.9 plus 0.25 ends at 1. The old value decides on the effect, so a
    // fighter already at full health shows none.
    const float before = std::exchange(health.current, Clamp01(health.current + fraction));
    if (before < 1) PublishHealVfx(target);
}

float Pvp_HealthSystem::ApplyHpEffectivenessBonus(Entity entity, float healAmount) const {
    return HeroVitals::ApplyHpEffectivenessBonus(_world, entity, healAmount);
}

void Pvp_HealthSystem::PublishHealVfx(Entity target) { _router.Publish(PlayerHealEvent{target}); }

void Pvp_HealthSystem::TakeDamage(const DamageRequest& request) {
    const Entity target = request.targetEntity;
    auto* health = _world.Find<HealthStatComponent>(target);
    if (!health || _world.Has<IsDeadTagComponent>(target) || _world.Has<Pvp_RevivingTagComponent>(target)) return;

    const DamageContext& hit = request.damageContext;
    const HeroVitals::Wound wound = HeroVitals::TakeDamage(_world, target, hit.finalDamage);
    // Hits that come down to zero damage show no number.
    if (const auto* movement = _world.Find<MovementComponent>(target); movement && hit.finalDamage > 0) {
        const auto* team = _world.Find<Pvp_TeamComponent>(target);
        _world.Publish(DamageNumberRequest{hit, movement->worldPosition, team && team->teamId == 0});
    }
    // The wound carries a value here when the bulwark is to protect the fighter. The time set is
    // what Pvp_DamageMitigationSystem checks and counts down, and the event gets the same scaled
    // length.
    if (wound.bulwarkSeconds) {
        const float seconds = *wound.bulwarkSeconds * _bulwarkMultiplier;
        _world.Get<BulwarkComponent>(target).invulnerabilityRemaining = seconds;
        _router.Publish(InvulnerabilityTriggeredEvent{seconds, target});
    }
    // TryRevive runs only at zero health or below, because calling it can spend a charge. When it
    // succeeds it has already set the new health, so Die must be skipped.
    if (health->current > 0 || TryRevive(target, *health)) return;
    Die(target, *health, hit.isCritical);
}

bool Pvp_HealthSystem::TryRevive(Entity target, HealthStatComponent& health) {
    auto* revival = _world.Find<RevivalComponent>(target);
    if (!revival) return false;
    auto& state = _world.Get<Pvp_ReviveStateComponent>(target);
    bool ankh = false;
    if (revival->remainingAnkhReviveChanceCount > 0) {
        --revival->remainingAnkhReviveChanceCount; // A failed roll uses up the charge all the same.
        // The roll's result is set outside this method and is reset on reading, so one success
        // can't serve two revivals.
        ankh = std::exchange(state.ankhRollSucceeded, false);
    }
    RevivalSource source = RevivalSource::Ankh;
    float restored = revival->ankhFullHpRevive ? 1.f : 0.5f;
    // The armour is the fallback when the Ankh has no charge or its roll failed. With one Ankh
    // charge, a failed roll and one armour revival, both counts drop to 0 and the fighter returns
    // at full health. Without the armour revival the method returns false, and TakeDamage goes on
    // to Die.
    if (!ankh) {
        if (revival->remainingSanctuaryArmorReviveCount < 1) return false;
        --revival->remainingSanctuaryArmorReviveCount;
        source = RevivalSource::SanctuaryArmor;
        restored = 1;
    }
    ++revival->revivalCount;
    health.current = restored;
    state.downtimeRemaining = ReviveDowntimeSeconds;
    state.lastSource = source;
    // While this tag is on, both Pvp_DamageMitigationSystem and TakeDamage drop hits on the
    // fighter, and the movement system leaves it out.
    _world.Add<Pvp_RevivingTagComponent>(target);
    const auto& team = _world.Get<Pvp_TeamComponent>(target);
    GameLogger::Log("PVP", "[PvpHealth] Fighter revived via {0}: team={1} heroIndex={2} hp={3}%",
                    source == RevivalSource::Ankh ? "Ankh" : "SanctuaryArmor", team.teamId, team.heroIndex,
                    static_cast<int>(restored * 100));
    return true;
}

void Pvp_HealthSystem::Die(Entity target, HealthStatComponent& health, bool wasCritical) {
    health.current = 0;
    _world.Add<IsDeadTagComponent>(target);
    Entity killer;
    int killerTeam = -1;
    // If the last attacker no longer exists, the event carries an empty killer and team -1, even
    // though a team was recorded. The dead tag isn't tested, so an attacker that died but still
    // exists is credited.
    if (const auto* last = _world.Find<Pvp_LastAttackerComponent>(target); last && _world.IsAlive(last->attacker)) {
        killer = last->attacker;
        killerTeam = last->teamId;
    }
    _world.Raise(Pvp_FighterKilledEvent{target, killer, killerTeam, wasCritical});
    const Pvp_MatchComponent* match = _match.Single();
    const auto& team = _world.Get<Pvp_TeamComponent>(target);
    // The match serves just the log line here, so a death is handled without one too, with tick 0.
    GameLogger::Log("PVP", "[PvpHealth] Fighter died: team={0} heroIndex={1} tick={2} killer={3}", team.teamId,
                    team.heroIndex, match ? match->tick : 0, killer ? static_cast<std::int64_t>(killer.index) : -1);
}

} // namespace vg
