/*
 * Calls lightning down on opponents, lands it when its fuse burns out and lets its beams call
 * more. Item and rune timers, beam hits and delayed repeats all end in SpawnStrikeView, which
 * creates the strike entity and lights its fuse. When the fuse runs out, ProcessImpact hurts
 * whoever is in the radius, sends out beams and may queue a repeat. Beam hits come back as events
 * and start strikes one generation higher, with a ring of counters holding down how many one
 * strike can cause. The steps share the match's random generator, so changing their order changes
 * the results of a seeded match.
 */
#include "pvp/arsenal/strikes/Pvp_LightningStrikeSystem.h"

#include "combat/areas/StrikeFuse.h"
#include "combat/areas/StrikeScheduler.h"
#include "combat/common/AreaIds.h"
#include "combat/common/IEntitySpawner.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/shots/BulletIds.h"
#include "config/tuning/GameplayConfig.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Messages.h"
#include "pvp/components/PvpModeConfig.h"

#include <algorithm>
#include <limits>

namespace vg {

// The spawner, gameplay config and element applier are kept by reference and must outlive the
// system. The two times are copied, so later changes to the mode config do not reach them.
Pvp_LightningStrikeSystem::Pvp_LightningStrikeSystem(World& world, IEntitySpawner& views,
                                                     const GameplayConfig& gameplay, ElementalEffectApplier& elements,
                                                     const PvpModeConfig& mode)
    : System(world),
      _views(views),
      _gameplay(gameplay),
      _elements(elements),
      _impactSeconds(mode.lightningImpactSeconds),
      _lifetimeSeconds(mode.lightningLifetimeSeconds),
      _targets(world, mode.fighterColliderRadius) {}

void Pvp_LightningStrikeSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    const bool isRunning = match->state == Pvp_MatchState::Running;
    // Outside a running round the queued repeats and the beam counters are thrown away, so nothing
    // from one round carries over into the next.
    if (!isRunning) {
        _pendingStrikes.Clear();
        _parentSpawns = {};
        _parentSpawnWriteIndex = 0;
    } else {
        TickCasters(deltaTime, match->rng);
        TickRuneTimers(deltaTime, match->rng);
        ProcessEnemyHitEvents(match->rng);
        // Queued repeats carry damage rolled earlier, so they go straight to SpawnStrikeView;
        // going through FireStrikeAtPosition would roll it again. A repeat whose owner has left
        // the world is dropped.
        _pendingStrikes.Advance(deltaTime, [&](const PendingStrike& strike) {
            if (strike.owner && _world.IsAlive(strike.owner)) SpawnStrikeView(strike, match->rng);
        });
    }
    // A strike lands when its fuse of the match's steps has run out, however it is drawn.
    for (auto [strike, fuse, lightning, ownership] : _falling) {
        // The burn is tested first so that fuses go on burning outside a running round; a strike
        // that lands then does nothing.
        if (!StrikeFuse::Burn(_world, strike, fuse, deltaTime) || !isRunning) continue;
        if (ownership.owner && _world.IsAlive(ownership.owner))
            ProcessImpact(strike, lightning, ownership.owner, match->rng);
    }
}

void Pvp_LightningStrikeSystem::TickCasters(float deltaTime, Pvp_SeededRng& rng) {
    for (auto [caster, item, team] : _itemCasters) {
        // For a dead caster, or with no opponent left standing, the timer is held and not reset,
        // so the wait resumes where it stopped.
        if (_world.Has<IsDeadTagComponent>(caster) || !_targets.HasLivingOpponent(team.teamId)) continue;
        item.timer -= deltaTime;
        if (item.timer > 0) continue;
        const float fireRate = _world.Get<FireRateStatComponent>(caster).effective;
        // Without a fire rate the timer stays run out, so the strike falls in the first step in
        // which the rate is positive again.
        if (fireRate <= 0) continue;
        // A rate of 2 with a multiplier of 0.25 gives a strike every 1 / 0.5 = 2 seconds. The
        // timer is set and not added to, so a long step yields one strike and its overshoot is
        // lost.
        item.timer = 1 / (fireRate * _gameplay.lightningBeamFireRateMultiplier);
        FireStrike(caster, team.teamId, rng);
    }
}

void Pvp_LightningStrikeSystem::TickRuneTimers(float deltaTime, Pvp_SeededRng& rng) {
    for (auto [caster, rune, team] : _runeCasters) {
        // An interval of 0 or less means the rune calls no strikes; without this test the timer
        // would fire in each step.
        if (_world.Has<IsDeadTagComponent>(caster) || rune.lightningStrikeTimerInterval <= 0 ||
            !_targets.HasLivingOpponent(team.teamId))
            continue;
        rune.thunderStrikeTimer -= deltaTime;
        if (rune.thunderStrikeTimer > 0) continue;
        rune.thunderStrikeTimer = rune.lightningStrikeTimerInterval;
        FireStrike(caster, team.teamId, rng);
    }
}

void Pvp_LightningStrikeSystem::FireStrike(Entity owner, int ownerTeam, Pvp_SeededRng& rng) {
    const Entity target = _targets.TryPickRandomOpponent(ownerTeam, rng);
    if (!target) return;
    // The position is taken now and the strike does not follow, so a target that moves before the
    // fuse runs out can escape it.
    FireStrikeAtPosition({owner, ownerTeam, _world.Get<MovementComponent>(target).worldPosition}, rng);
    // The shadow calls a strike of its own, on an opponent of its own.
    const auto* shadow = _world.Find<ShadowModeComponent>(owner);
    if (!shadow || !shadow->isActive) return;
    // The second draw knows nothing of the first, so both strikes may fall on the same opponent.
    if (const Entity other = _targets.TryPickRandomOpponent(ownerTeam, rng))
        FireStrikeAtPosition({.owner = owner,
                              .ownerTeam = ownerTeam,
                              .position = _world.Get<MovementComponent>(other).worldPosition,
                              .fromShadow = true},
                             rng);
}

void Pvp_LightningStrikeSystem::FireStrikeAtPosition(const PendingStrike& strike, Pvp_SeededRng& rng) {
    PendingStrike rolled = strike;
    // Whatever damage the caller passed is replaced here, which is why the callers leave that
    // field out.
    rolled.damageContext = StrikeScheduler(StrikeType::Lightning, _world, rng, _gameplay).RollDamage(strike.owner);
    SpawnStrikeView(rolled, rng);
}

void Pvp_LightningStrikeSystem::SpawnStrikeView(const PendingStrike& strike, Pvp_SeededRng& rng) {
    const Entity entity = _views.SpawnEntity(AreaIds::Lightning, strike.position);
    // When no entity could be made the strike is lost, though its damage has already been rolled.
    if (!entity) return;
    // The strike is the view's own; what it hits is the view's to say.
    auto& lightning = _world.Get<LightningStrikeComponent>(entity);
    lightning.position = strike.position;
    lightning.radius = StrikeScheduler(StrikeType::Lightning, _world, rng, _gameplay).Radius(strike.owner);
    lightning.damageContext = strike.damageContext;
    lightning.fromShadow = strike.fromShadow;
    _world.Set(entity, GenerationComponent{strike.generation, {}});
    // The impact pass finds strikes by their fuse, lightning and owner components together, so a
    // strike without this one would never land.
    _world.Set(entity, Pvp_BulletOwnerComponent{strike.owner, strike.ownerTeam});
    _elements.Apply(strike.owner, entity);
    StrikeFuse::Light(_world, entity, _impactSeconds, _lifetimeSeconds);
    // The notice goes out last, when the strike's data, effects and fuse are all in place.
    NotifyViewInitialized(_world, entity);
}

Pvp_LightningStrikeSystem::ParentSpawn& Pvp_LightningStrikeSystem::GetOrRegisterParentSpawn(Entity parent) {
    // By index, as the hits name their strike: a strike on an index that an earlier one had goes on with its count
    // for as long as the ring holds it.
    for (ParentSpawn& spawn : _parentSpawns)
        if (spawn.lightningId.index == parent.index) return spawn;
    // A full ring forgets its oldest.
    ParentSpawn& spawn = _parentSpawns[_parentSpawnWriteIndex];
    // The index wraps from 63 back to 0, so slots are reused in the order they were filled. A
    // strike pushed out of the ring starts again from a count of 0 at its next beam hit.
    _parentSpawnWriteIndex = (_parentSpawnWriteIndex + 1) % _parentSpawns.size();
    spawn = {parent, 0};
    return spawn;
}

void Pvp_LightningStrikeSystem::ProcessEnemyHitEvents(Pvp_SeededRng& rng) {
    const std::vector<float>& chances = _gameplay.lightningStrikeGenerationChanceMultipliers;
    if (chances.empty()) return;
    for (const Pvp_EnemyHitEvent& hit : _world.Events<Pvp_EnemyHitEvent>()) {
        if (hit.sourceBulletConfigId != BulletIds::Beam || !hit.owner || !_world.IsAlive(hit.owner)) continue;
        const auto* rune = _world.Find<PhaseRuneComponent>(hit.owner);
        // The size test also guards the index used below. With three multipliers, beams of
        // generations 0 to 2 can call a strike, so generation 3 is the last.
        if (!rune || rune->lightningStrikeChainTriggerChance <= 0 || hit.sourceBulletGeneration >= chances.size())
            continue;
        ParentSpawn& spawn = GetOrRegisterParentSpawn(hit.sourceBulletParentEntityId);
        // Each strike that beams of the same strike have already called scales the next one's chance down once more:
        // the factor is raised to that count first, and only then multiplies the chance.
        double repeated = 1;
        for (int repeat = 0; repeat < spawn.count; ++repeat)
            repeated *= _gameplay.lightningStrikeRepeatedSpawnMultiplier;
        // With a trigger chance of 0.4, a generation multiplier of 0.5, a repeat multiplier of 0.5
        // and two strikes already called, the chance is 0.4 * 0.5 * 0.25 = 0.05.
        const float chance = rune->lightningStrikeChainTriggerChance * chances[hit.sourceBulletGeneration] *
                             static_cast<float>(repeated);
        if (chance <= 0 || !rng.Chance(chance)) continue;
        // The count rises as soon as the roll succeeds, so a strike that then finds no place to
        // land still lowers the next chance.
        ++spawn.count;
        Vec2 landing;
        if (!_targets.TryFollow(hit.targetEntity, hit.ownerTeamId, rng, landing)) continue;
        FireStrikeAtPosition({.owner = hit.owner,
                              .ownerTeam = hit.ownerTeamId,
                              .position = landing,
                              .generation = static_cast<std::uint8_t>(hit.sourceBulletGeneration + 1)},
                             rng);
    }
}

void Pvp_LightningStrikeSystem::ProcessImpact(Entity strike, const LightningStrikeComponent& lightning, Entity owner,
                                              Pvp_SeededRng& rng) {
    const int team = _world.Get<Pvp_BulletOwnerComponent>(strike).teamId;
    const std::span<const FighterBody> hit =
        _targets.Strike(strike, owner, lightning.position, lightning.radius, lightning.damageContext,
                        _gameplay.lightningKnockbackMultiplier);
    // A strike that hits nobody sends no beams and cannot repeat.
    if (hit.empty()) return;
    LaunchBeams(strike, owner, team, hit, lightning.damageContext);
    const auto* iron = _world.Find<IronRuneComponent>(owner);
    if (!iron || iron->lightningStrikeDoubleChance <= 0 || !rng.Chance(iron->lightningStrikeDoubleChance)) return;
    // The repeat keeps this strike's place and damage but starts at generation 0, so its beams
    // have the full chances again. It lands through this same method and may repeat in turn. As
    // the queue has already advanced in this update, its delay starts counting in the next.
    _pendingStrikes.Add({owner, team, lightning.position, lightning.damageContext, 0, lightning.fromShadow},
                        rng.Range(iron->lightningStrikeDelayMin, iron->lightningStrikeDelayMax));
}

void Pvp_LightningStrikeSystem::LaunchBeams(Entity strike, Entity owner, int ownerTeam,
                                            std::span<const FighterBody> hit, const DamageContext& damage) {
    EntityList excluded;
    // All struck fighters are left out, both as aims for the beams and, through the request, as
    // targets along the beams' way.
    for (const FighterBody& body : hit) excluded.push_back(body.entity);
    _claimedTargetIds.clear();
    const auto* iron = _world.Find<IronRuneComponent>(owner);
    const auto* generation = _world.Find<GenerationComponent>(strike);
    const DamageContext beam = damage.WithMultiplier(_gameplay.lightningBulletDamageMultiplier);
    // The list is rebuilt for each impact, so the beams aim by current positions and skip the dead
    // and the reviving.
    _bodies.clear();
    for (auto [fighter, team, movement] : _living)
        _bodies.push_back({fighter, movement.worldPosition, 0, team.teamId, team.heroIndex});
    for (const FighterBody& from : hit) {
        // To the nearest opponent that the strike missed and no other beam has claimed, however far.
        EntityList passedOver = excluded;
        for (const Entity claimed : _claimedTargetIds) passedOver.push_back(claimed);
        const auto next =
            OpponentQuery(_bodies).Nearest({.from = from.position, .team = ownerTeam, .excluded = passedOver});
        // If a strike hits two opponents and misses one, the first beam claims the third fighter
        // and the second struck fighter sends none.
        if (!next) continue;
        _claimedTargetIds.push_back(next->entity);
        // The generation and the strike's entity travel with the beam so that
        // ProcessEnemyHitEvents can scale the chance and count against the right strike.
        _world.Publish(
            Pvp_SpawnBeamBulletRequest{.owner = owner,
                                       .position = from.position,
                                       .direction = Normalized(next->position - from.position),
                                       .speed = _gameplay.lightningBeamSpeedAtMinZoom,
                                       .damageContext = beam,
                                       .excludedEntityIds = excluded,
                                       .extraChains = iron ? iron->lightningStrikeExtraChains : 0,
                                       .generation = generation ? generation->generationIndex : std::uint8_t{0},
                                       .parentEntityId = strike});
    }
}

// The first wait is a fixed time; from the first strike on, TickCasters sets the timer from the
// fire rate.
void Pvp_LightningStrikeSystem::Arm(World& world, Entity fighter) {
    world.Add<LightningBulletsComponent>(fighter).timer = Pvp_StrikeTargets::FirstStrikeSeconds;
}

} // namespace vg
