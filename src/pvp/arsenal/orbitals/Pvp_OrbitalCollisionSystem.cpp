/*
 * Settles what orbitals touch in a step: hit requests against opponents, status effects from
 * katanas, and destroy marks on the opponents' shots. OnUpdate first refreshes katana elements and
 * places the katana capsules, then, while the round runs, sends each orbital with a live owner
 * down the shield path or the damage path. Both paths take the fighters they strike from
 * ClaimTargets, which records them on the orbital so that they are left out of its next searches.
 * The capsules must be placed first, because ClaimTargets tests fighters against them.
 */
#include "pvp/arsenal/orbitals/Pvp_OrbitalCollisionSystem.h"

#include "base/math/PortableTurns.h"
#include "combat/common/Multipliers.h"
#include "combat/components/Damage.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "combat/orbitals/OrbitalHits.h"
#include "combat/orbitals/OrbitalMotion.h"
#include "combat/shots/BulletHits.h"
#include "combat/targets/HitTests.h"
#include "config/tuning/OrbitalConfig.h"
#include "pvp/rules/Pvp_CritRoll.h"
#include "pvp/rules/Pvp_StatusRequests.h"

#include <algorithm>

namespace vg {
namespace {

// An empty entity stands both for an owner never set and for one that has left the world, so
// callers need a single test.
Entity LiveOwner(const World& world, const Pvp_BulletOwnerComponent& ownership) {
    return ownership.owner && world.IsAlive(ownership.owner) ? ownership.owner : Entity{};
}

} // namespace

void Pvp_OrbitalCollisionSystem::OnUpdate(float) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match || _orbitalSet.IsEmpty()) return;
    // These two run in whatever state the match is in; only blocking and hits wait for a running
    // round.
    SyncKatanaElements(match->rng);
    ResolveKatanaCapsules();
    if (match->state != Pvp_MatchState::Running) return;

    for (auto [orbital, motion, collision, ownership] : _orbitalSet) {
        const Entity owner = LiveOwner(_world, ownership);
        if (!owner) continue;
        // Comes before the checks below, so that a turn completed in this step is settled before
        // ClaimTargets reads whom to leave out.
        CheckRotationCompletion(motion, collision);
        const int team = ownership.teamId;
        if (motion.orbitalEffect == OrbitalEffectType::Shield) {
            CheckBulletBlocking(motion, collision, team);
            // Without spikes a shield only blocks shots. Either way it goes no further than this
            // branch and gets no critical roll.
            if (const auto* spikes = _world.Find<ShieldOrbitalDamageComponent>(orbital))
                CheckShieldFighterCollisions(orbital, motion, collision, owner, team, spikes->damageMult);
            continue;
        }
        const auto* katana = _world.Find<KatanaOrbitalComponent>(orbital);
        CheckCollisions(orbital, motion, collision, owner, team, DamageMultiplier(owner, katana), match->rng);
    }
}

// A spiked shield hits plainly: never critical, and with nothing of the orbitals' own damage.
void Pvp_OrbitalCollisionSystem::CheckShieldFighterCollisions(Entity orbital, const OrbitalComponent& motion,
                                                              OrbitalCollisionComponent& collision, Entity owner,
                                                              int ownerTeamId, float shieldDamageMult) {
    // Leaves before ClaimTargets, so a shield that deals nothing doesn't mark opponents as hit
    // either.
    if (shieldDamageMult <= 0) return;
    const int damage = _world.Get<DamageStatComponent>(owner).effective;
    for (const FighterBody& target : ClaimTargets(orbital, motion, collision, ownerTeamId))
        PublishHit(target.entity, owner, DamageContext::Default(damage).WithMultiplier(shieldDamageMult));
}

void Pvp_OrbitalCollisionSystem::CheckCollisions(Entity orbital, const OrbitalComponent& motion,
                                                 OrbitalCollisionComponent& collision, Entity owner, int ownerTeamId,
                                                 float multiplier, Pvp_SeededRng& rng) {
    const auto* katana = _world.Find<KatanaOrbitalComponent>(orbital);
    const float scale = ShadowMultiplier(_world, owner) * multiplier;
    const int damage = _world.Get<DamageStatComponent>(owner).effective;
    for (const FighterBody& target : ClaimTargets(orbital, motion, collision, ownerTeamId)) {
        // The share is applied before the critical roll: with a shadow of 0.5 and a multiplier of
        // 0.8, a damage of 100 enters the roll as 40. Each target has its own roll from the
        // match's random source, so the order of the targets matters to the outcome.
        const DamageContext hit =
            Pvp_CritRoll::Roll(_world, DamageContext::Default(damage).WithMultiplier(scale).finalDamage, owner, rng,
                               katana ? katana->critBonus : 0);
        PublishHit(target.entity, owner, hit);
        if (katana) PublishKatanaStatus(orbital, owner, target.entity, hit);
    }
}

// The hit comes from the owner, not the orbital.
void Pvp_OrbitalCollisionSystem::PublishHit(Entity target, Entity owner, const DamageContext& hit) {
    _world.Publish(BulletHitRequest{hit, target, owner});
}

// In the arena every orbital but a shield, whatever its element, takes the plain orbitals' share.
float Pvp_OrbitalCollisionSystem::DamageMultiplier(Entity owner, const KatanaOrbitalComponent* katana) const {
    // The component may be missing, so the pointer is followed only once IsReversed has said yes;
    // otherwise the factor is 1. A reversal of 1.5, a stat of 1.2 and a configured share of 0.5
    // make 0.9, and a katana with a damageMult of 2 turns that into 1.8.
    const auto* reverse = _world.Find<ReverseSpinComponent>(owner);
    const float reversal = OrbitalMotion::IsReversed(reverse) ? reverse->damageMultiplier : 1;
    const float multiplier =
        reversal * (_world.Get<OrbitalDamageStatComponent>(owner).effective * _orbitals.damageOrbitalMultiplier);
    return katana ? multiplier * katana->damageMult : multiplier;
}

void Pvp_OrbitalCollisionSystem::SyncKatanaElements(Pvp_SeededRng& rng) {
    OrbitalHits hits({_world, rng, _orbitals, _elements});
    for (auto [orbital, katana, motion, ownership] : _katanas)
        if (const Entity owner = LiveOwner(_world, ownership); owner && katana.applyElements)
            hits.RefreshKatanaElement(owner, orbital);
}

void Pvp_OrbitalCollisionSystem::ResolveKatanaCapsules() {
    // A katana whose owner is gone keeps its last capsule, which goes unread because OnUpdate
    // skips such orbitals.
    for (auto [orbital, katana, motion, ownership] : _katanas)
        if (const Entity owner = LiveOwner(_world, ownership))
            OrbitalMotion::ComputeKatanaCapsule(katana, motion, _world.Get<MovementComponent>(owner).worldPosition,
                                                _orbitals);
}

void Pvp_OrbitalCollisionSystem::CheckBulletBlocking(const OrbitalComponent& orbital,
                                                     const OrbitalCollisionComponent& collision, int team) {
    // By the distance of the centres: a shot is stopped once its centre is inside the shield's circle.
    const float reach = collision.collisionRadius * collision.collisionRadius;
    // Both sides are squared: with a radius of 3 the reach is 9, so a shot 2 across and 2 up (8)
    // is stopped, and one 3 across and 1 up (10) flies on. The test for the mark keeps a shot
    // under two shields from being marked twice.
    for (auto [bullet, shot, ownership, at] : _bullets)
        if (ownership.teamId != team && SqrDistance(at.position, orbital.currentPosition) <= reach &&
            !_world.Has<IsDestroyedComponent>(bullet))
            _world.Add<IsDestroyedComponent>(bullet);
}

// The span points into _targets, which the next call overwrites, so a caller must be done with it
// before claiming for another orbital.
std::span<FighterBody> Pvp_OrbitalCollisionSystem::ClaimTargets(Entity orbital, const OrbitalComponent& motion,
                                                                OrbitalCollisionComponent& collision, int team) {
    const OpponentSearch search{
        .from = motion.currentPosition, .team = team, .excluded = collision.hitEnemiesThisRotation};
    const OpponentQuery fighters = _fighters.Gather();
    std::span<FighterBody> found;
    if (const auto* katana = _world.Find<KatanaOrbitalComponent>(orbital)) {
        const Capsule blade = Capsule::Sized(katana->capsuleCenter, katana->capsuleSize,
                                             PortableMath::FromAngle(katana->capsuleAngle + 90));
        found = std::span(_targets).first(static_cast<std::size_t>(fighters.All(search, _targets)));
        // remove_if keeps the order of those that stay, so the nearest still comes first. With 5
        // candidates and 2 missed, the span shrinks to 3.
        const auto missed = std::ranges::remove_if(
            found, [&blade](const FighterBody& body) { return !HitTests::Overlaps(blade, body.Body()); });
        found = found.first(found.size() - missed.size());
    } else {
        found = std::span(_targets).first(
            static_cast<std::size_t>(fighters.Touching(search, collision.collisionRadius, _targets)));
    }
    // Claiming waits until the span is final, so a fighter that the blade missed stays open to a
    // later hit in the same turn.
    for (const FighterBody& target : found) (void)ClaimHit(collision, target.entity);
    return found;
}

void Pvp_OrbitalCollisionSystem::PublishKatanaStatus(Entity katana, Entity owner, Entity target,
                                                     const DamageContext& hit) {
    // Both effects name the katana as their source, whereas the damage request names the owner.
    PublishStatuses(_world, katana, owner, target, hit);
    EnemyHitRequest slowing;
    slowing.fromEntity = katana;
    slowing.targetEntity = target;
    BulletHits::SlowDown(_world, slowing);
}

} // namespace vg
