/*
 * Keeps the zones moving and striking. The periodic system counts each zone's timer down and
 * publishes a damage or a pulse request; two further systems consume these, find the opponents in
 * the circle and publish a hit and the zone's statuses for each. The binding system moves a zone
 * with its target, which sets the centre those searches use.
 */
#include "pvp/arsenal/zones/Pvp_ZoneSystems.h"

#include "combat/areas/AoeCrowdBonus.h"
#include "combat/areas/PulsingZone.h"
#include "combat/components/Areas.h"
#include "combat/components/Damage.h"
#include "combat/components/Movement.h"
#include "combat/components/Runes.h"
#include "config/tuning/GameplayConfig.h"
#include "pvp/components/Fighters.h"
#include "pvp/rules/Pvp_CritRoll.h"
#include "pvp/rules/Pvp_EffectTargeting.h"
#include "pvp/rules/Pvp_StatusRequests.h"

#include <span>

namespace vg {
namespace {

/// The zone's owner, when the zone and its owner are both still in the world.
template <class Kind> Entity LiveOwner(const World& world, Entity zone) {
    // A request names its zone only by entity, and the zone or its owner may be gone when it is
    // read. Kind is the piece the caller reads next, so a zone without it is refused too.
    if (!zone || !world.IsAlive(zone) || !world.Has<Kind>(zone)) return {};
    const Entity owner = world.Get<Pvp_BulletOwnerComponent>(zone).owner;
    return owner && world.IsAlive(owner) ? owner : Entity{};
}

// Fills the front of targets and returns how many; entries past that count are not part of the
// result.
int Affected(const World& world, PvpFighterBodies& fighters, Entity zone, std::span<FighterBody> targets) {
    return Pvp_EffectTargeting::GetAffected(fighters, world.Get<Pvp_PositionComponent>(zone).position,
                                            world.Get<Pvp_AoeCircleComponent>(zone).radius,
                                            world.Get<Pvp_BulletOwnerComponent>(zone).teamId, targets);
}

} // namespace

void Pvp_BindPositionSystem::OnUpdate(float) {
    for (auto [zone, at, bound] : _bound) {
        // A zone whose target is gone stays at its last place.
        if (!bound.target || !_world.IsAlive(bound.target)) continue;
        at.position = _world.Get<MovementComponent>(bound.target).worldPosition;
        // The area component holds its own copy of the centre, so both must move together.
        if (auto* area = _world.Find<AreaOfEffectComponent>(zone)) area->position = at.position;
    }
}

void Pvp_PeriodicEffectSystem::OnUpdate(float deltaTime) {
    for (auto [zone, periodic] : _zones) {
        periodic.timer -= deltaTime;
        if (periodic.timer > 0) continue;
        // Starts a full period again and drops the overshoot, so a zone fires at most once a step.
        // With a period of 0.25 and steps of 0.1 it fires on every third step.
        periodic.timer = periodic.period;
        // The stored hit goes first: a zone with both pieces never pulses.
        if (_world.Has<Pvp_DamageEffectComponent>(zone))
            _world.Publish(Pvp_DamageRequest{zone});
        else if (_world.Has<Pvp_PulseComponent>(zone))
            _world.Publish(Pvp_PulseRequest{zone});
    }
}

void Pvp_AoeDamageRequestSystem::OnUpdate(float) {
    const Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    const bool isRunning = match->state == Pvp_MatchState::Running;
    // Requests are consumed even when the match is not Running, so that none is left to strike
    // later.
    for (const Pvp_DamageRequest& request : _world.Consume<Pvp_DamageRequest>()) {
        const Entity zone = request.source;
        const Entity owner = isRunning ? LiveOwner<Pvp_DamageEffectComponent>(_world, zone) : Entity{};
        if (!owner) continue;
        const int count = Affected(_world, _fighters, zone, _targets);
        // The bonus goes into a fresh hit and the stored one stays as it was, so it does not build
        // up from pulse to pulse.
        const DamageContext hit =
            AoeCrowdBonus::Apply(_world.Get<Pvp_DamageEffectComponent>(zone).damageContext, count, _world, owner);
        for (const FighterBody& target : std::span(_targets).first(static_cast<std::size_t>(count))) {
            _world.Publish(BulletHitRequest{hit, target.entity, owner});
            PublishStatuses(_world, zone, owner, target.entity, hit);
        }
    }
}

// Clearing comes before the pulses, which set the weakness again for those still inside. A fighter
// that has left the aura thus loses it.
void Pvp_PulseRequestSystem::OnUpdate(float) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    const bool isRunning = match->state == Pvp_MatchState::Running;
    // The inside-aura weakness counts for the hits of the step of its pulse.
    if (isRunning)
        for (auto [fighter, weakened] : _weakened) weakened.purgeDamageAddition = 0;
    for (const Pvp_PulseRequest& request : _world.Consume<Pvp_PulseRequest>()) {
        const Entity zone = request.source;
        const Entity owner = isRunning ? LiveOwner<Pvp_PulseComponent>(_world, zone) : Entity{};
        if (owner) ProcessPulse(zone, owner, match->rng);
    }
}

void Pvp_PulseRequestSystem::ProcessPulse(Entity zone, Entity owner, Pvp_SeededRng& rng) {
    auto& pulse = _world.Get<Pvp_PulseComponent>(zone);
    ++pulse.pulseCount;
    // The full-pulse counters live in the pulse piece; they are copied out for the shared rule and
    // must be written back, or the state would never advance.
    FullPulseStateComponent state{pulse.activeTicksRemaining, pulse.cooldownTicksRemaining};
    const bool isFull = PulsingZone::ResolveFullPulseState(state, _world.Find<CoreRuneComponent>(owner), rng);
    pulse.activeTicksRemaining = state.activeTicksRemaining;
    pulse.cooldownTicksRemaining = state.cooldownTicksRemaining;
    if (auto* shown = _world.Find<FullPulseStateComponent>(zone)) *shown = state;

    const int base = PulsingZone::CalculatePurgeDamage(_world, owner, isFull, _gameplay);
    const int count = Affected(_world, _fighters, zone, _targets);
    StampAuraVulnerability(owner, count);
    // The crowd multiplier is applied before the crit rolls: a base of 40 at 1.5 gives 60 for each
    // opponent's roll.
    const int damage = ScaleDamage(base, AoeCrowdBonus::GetMultiplier(count, _world, owner));
    for (const FighterBody& target : std::span(_targets).first(static_cast<std::size_t>(count))) {
        // Each opponent is rolled for on its own.
        DamageContext hit = Pvp_CritRoll::Roll(_world, damage, owner, rng);
        // Set after the roll, which hands back a whole new hit.
        hit.isPurge = true;
        hit.isAoe = true;
        _world.Publish(BulletHitRequest{hit, target.entity, owner});
        PublishStatuses(_world, zone, owner, target.entity, hit);
    }
}

// Reads the targets left by the Affected call just before, so it must run before they are
// refilled. The value is assigned, not added: of several auras over one fighter, the last to pulse
// counts.
void Pvp_PulseRequestSystem::StampAuraVulnerability(Entity owner, int count) {
    const auto* rune = _world.Find<CoreRuneComponent>(owner);
    if (!rune || rune->insideAuraDamageAddition <= 0) return;
    for (const FighterBody& target : std::span(_targets).first(static_cast<std::size_t>(count)))
        if (auto* weakened = _world.Find<WeakenedComponent>(target.entity))
            weakened->purgeDamageAddition = rune->insideAuraDamageAddition;
}

} // namespace vg
