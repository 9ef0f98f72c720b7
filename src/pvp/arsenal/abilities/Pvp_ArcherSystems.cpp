/*
 * Runs the archers that fight beside a hero in a match. A cast spawns them and stamps each with
 * its fighter and team; by that stamp the follow system knows whom to walk about, and the attack
 * system whose stats to shoot with and which team to spare. Shots leave as bullet requests in the
 * fighter's name. Apart from archers already vanishing, all of it stands still unless the match is
 * running, and random draws come from the match's own generator.
 */
#include "pvp/arsenal/abilities/Pvp_ArcherSystems.h"

#include "base/signals/Router.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Stats.h"
#include "combat/shots/Aim.h"
#include "combat/skills/Companions.h"
#include "combat/skills/Summons.h"
#include "config/tuning/GameplayConfig.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/rules/Pvp_AbilityGate.h"

#include <algorithm>
#include <limits>
#include <span>

namespace vg {
namespace {

// Gives an empty entity when the owner is unset or gone from the world, so callers have one test
// to make. It doesn't look at the dead tag.
Entity LiveOwner(const World& world, const Pvp_BulletOwnerComponent& ownership) {
    return ownership.owner && world.IsAlive(ownership.owner) ? ownership.owner : Entity{};
}

Pvp_MatchComponent* RunningMatch(const Filter<Pvp_MatchComponent>& match) {
    Pvp_MatchComponent* state = match.Single();
    return state && state->state == Pvp_MatchState::Running ? state : nullptr;
}

// The arena is centred on the origin: with a half width of 5, an x of 7 becomes 5 and one of -7
// becomes -5.
Vec2 ClampToArena(Vec2 position, const Pvp_MatchComponent& match) {
    return {Clamp(position.x, -match.arenaHalfWidth, match.arenaHalfWidth),
            Clamp(position.y, -match.arenaHalfHeight, match.arenaHalfHeight)};
}

} // namespace

void Pvp_ElvenArcherSummonSystem::OnUpdate(float deltaTime) {
    // Comes before the match check, so archers that were dismissed go on vanishing after the match
    // stops running.
    Summons::AdvanceVanishing(_world, _vanishing, deltaTime);
    Pvp_MatchComponent* match = RunningMatch(_match);
    if (!match) return;
    // The gate is asked last, so the skill of a dead or reviving fighter isn't ticked at all.
    for (auto [fighter, team, ability, skill] : _fighters)
        if (ability.elvenArchersEnabled && !_world.Has<IsDeadTagComponent>(fighter) &&
            !_world.Has<Pvp_RevivingTagComponent>(fighter) && Pvp_AbilityGate::TickAndFire(skill, deltaTime))
            Cast(fighter, ability, match->rng);
    TickDurations(deltaTime);
}

// Gathers the archers the fighter still has, then spawns only what is missing: with 3 left and 5
// wanted, slots 3 and 4 are filled. A band already at or above the wanted size gets no new
// archers, but its time and places are still renewed.
void Pvp_ElvenArcherSummonSystem::Cast(Entity owner, HeroAbilityComponent& ability, Pvp_SeededRng& rng) {
    std::size_t band = 0;
    for (auto [archer, companion, ownership] : _archers) {
        if (ownership.owner != owner) continue;
        if (band == _formation.size()) break;
        _formation[band++] = archer;
    }
    // Clamped while still signed, as a negative count would turn into a huge one in the cast. The
    // upper bound keeps the writes to `_formation` within its 8 places.
    const auto wanted = static_cast<std::size_t>(std::clamp(ability.elvenArchersCount, 0, static_cast<int>(MaxBand)));
    const int team = _world.Get<Pvp_TeamComponent>(owner).teamId;
    const Vec2 at = _world.Get<MovementComponent>(owner).worldPosition;
    for (std::size_t slot = band; slot < wanted; ++slot) {
        const Entity archer = Companions::SpawnArcher(_world, _views, rng, ability, static_cast<int>(slot), at);
        // A failed spawn leaves no gap, since `band` moves on only for an archer that exists.
        if (!archer) continue;
        _world.Set(archer, Pvp_BulletOwnerComponent{owner, team});
        _formation[band++] = archer;
    }
    // The time starts afresh and isn't added to what was left. A multiplier below 1 doesn't
    // shorten it: 10 seconds at 0.5 stay 10, at 1.5 they become 15.
    ability.elvenArchersTimer = ability.elvenArchersDuration * std::max(ability.elvenArchersDurationMult, 1.f);
    // Old and new alike take fresh places, all on one turn of the ring.
    Companions::ReindexSectors(_world, std::span(_formation).first(band), at, rng);
    _router.Publish(ElvenArchersCastEvent{owner});
}

// A band is dismissed once, in the update in which its timer crosses 0; a timer already at 0 or
// below is passed over. The timer of a dead fighter stands still.
void Pvp_ElvenArcherSummonSystem::TickDurations(float deltaTime) {
    for (auto [fighter, team, ability, skill] : _fighters) {
        if (_world.Has<IsDeadTagComponent>(fighter) || !ability.elvenArchersEnabled || ability.elvenArchersPermanent ||
            ability.elvenArchersTimer <= 0)
            continue;
        ability.elvenArchersTimer -= deltaTime;
        if (ability.elvenArchersTimer > 0) continue;
        for (auto [archer, companion, ownership] : _archers)
            if (ownership.owner == fighter) Summons::Dismiss(_world, archer);
    }
}

void Pvp_CompanionFollowSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = RunningMatch(_match);
    if (!match) return;
    std::size_t separated = 0;
    for (auto [entity, companion, ownership] : _companions) {
        const Entity owner = LiveOwner(_world, ownership);
        if (!owner) continue;
        const Vec2 at = _world.Get<MovementComponent>(owner).worldPosition;
        const auto* speed = _world.Find<MovementSpeedStatComponent>(owner);
        const Vec2 step =
            Companions::NextStep(companion, at, speed ? speed->effective : FallbackMoveSpeed, match->rng, deltaTime);
        Companions::WalkTo(companion, ClampToArena(step, *match));
        // Companions past the 16th still walk, but are neither pushed apart nor counted as
        // neighbours.
        if (separated < _separation.size()) {
            _separation[separated] = &companion;
            _separationOwners[separated++] = owner;
        }
    }
    const auto band = std::span(_separation).first(separated);
    // A second pass, so that spacing starts after all of them have taken their step. The band
    // holds the companions of every fighter together. The result is clamped again, as a push could
    // lead out of the arena.
    for (std::size_t i = 0; i < separated; ++i) {
        const Vec2 owner = _world.Get<MovementComponent>(_separationOwners[i]).worldPosition;
        Companions::PushTo(*band[i], ClampToArena(Companions::Separated(*band[i], owner, band), *match));
    }
}

void Pvp_CompanionAttackSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = RunningMatch(_match);
    if (!match) return;
    for (auto [entity, companion, attack, ownership] : _companions) {
        const Entity owner = LiveOwner(_world, ownership);
        if (!owner) continue;
        const Vec2 toTarget = NearestOpponentDirection(companion.position, ownership.teamId);
        const float fireRate = _world.Get<FireRateStatComponent>(owner).effective;
        // Aim is worked out only for a shot that is due, so a companion still waiting takes no
        // deviation from the match's generator.
        if (!Companions::TickAttack(companion, attack, toTarget, fireRate, deltaTime)) continue;
        const Vec2 aim = AccuracyDeviationResolver::Resolve(toTarget, _world, owner,
                                                            _gameplay.maxAccuracyDeviationAngle, match->rng);
        // The shot starts from the aim and the tuning, whatever the bow's pose on screen.
        companion.bulletOffset = MuzzleFromHand({.reach = _muzzleReach}, aim);
        const SpawnDirectionalBulletRequest shot = Companions::Shot(companion, attack, aim);
        _world.Publish(Pvp_SpawnBulletRequest{.owner = owner,
                                              .bulletId = shot.bulletId,
                                              .position = shot.position,
                                              .direction = shot.direction,
                                              .damageBonus = shot.damageBonus,
                                              .rangeBonus = shot.rangeBonus});
    }
}

// Returns the whole offset to the target, not a unit vector, and zero when no opponent is left.
// From (0, 0), opponents at (3, 4) and (6, 0) compare as 25 and 36, so the result is (3, 4).
Vec2 Pvp_CompanionAttackSystem::NearestOpponentDirection(Vec2 from, int ownerTeam) const {
    // Of equals, the first met.
    Vec2 best;
    float bestSqr = std::numeric_limits<float>::max();
    for (auto [fighter, team, movement] : _living) {
        if (team.teamId == ownerTeam) continue;
        const float sqr = SqrDistance(from, movement.worldPosition);
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = movement.worldPosition - from;
        }
    }
    return best;
}

PvpAbilityLoadout Pvp_ElvenArcherSummonSystem::Loadout(const HeroAbilityComponent& ability) {
    return {ability.elvenArchersEnabled, ability.elvenArchersCooldown, ability.elvenArchersPermanent};
}

} // namespace vg
