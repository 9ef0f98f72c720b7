/*
 * Carries a melee swing from request to finish: it is aimed at the nearest opponent, sweeps its
 * arc over several steps, and strikes each opponent once as the blade reaches it. Every strike
 * also sends out one tooth projectile, or three when the diagonal roll succeeded. The swing's
 * state lives in the fighter's MeleeAttackComponent, whose presence marks the fighter as busy,
 * while a separate entity shows the swing and carries its effects. Running swings advance before
 * requests are taken. All random draws come from the match's generator, so changing their order
 * changes the results.
 */
#include "pvp/arsenal/melee/Pvp_MeleeAttackSystem.h"

#include "base/math/Math.h"
#include "base/math/PortableTurns.h"
#include "combat/common/IEntitySpawner.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Gear.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/melee/MeleeRules.h"
#include "combat/melee/MeleeSwings.h"
#include "combat/shots/Aim.h"
#include "config/tuning/GameplayConfig.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/rules/Pvp_CritRoll.h"

#include <algorithm>

namespace vg {
namespace {

/// An opponent this close, squared, gives no direction to swing in.
constexpr float LeastAimSqr = 0.0001f;

} // namespace

void Pvp_MeleeAttackSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    RandomSource& random = match->rng;

    if (match->state != Pvp_MatchState::Running) {
        // Outside a running match each swing is ended at once, which gives back its hit list and
        // marks its view for removal.
        for (auto [fighter, team, swing] : _swinging) FinishSwing(fighter, swing);
        // Requests are consumed and dropped, so none of them starts a swing when the match runs
        // again.
        _world.Consume<Pvp_StartMeleeAttackRequest>();
        return;
    }
    for (auto [fighter, team, swing] : _swinging) AdvanceSwing(fighter, swing, deltaTime, random);
    // A swing that ended just now makes room for the next one at once; a second request in one step finds it busy.
    for (const auto& request : _world.Consume<Pvp_StartMeleeAttackRequest>())
        if (IsStartable(request.owner)) StartSwing(request.owner, random);
}

// The last condition protects a swing in progress: a second one would overwrite the component
// together with its hit list.
bool Pvp_MeleeAttackSystem::IsStartable(Entity fighter) const {
    return fighter && _world.IsAlive(fighter) && !_world.Has<IsDeadTagComponent>(fighter) &&
           !_world.Has<MeleeAttackComponent>(fighter);
}

float Pvp_MeleeAttackSystem::CalculateSwingDuration(const World& world, Entity fighter, const WeaponComponent& weapon) {
    const float rate = world.Get<FireRateStatComponent>(fighter).effective * weapon.meleeFireRateMultiplier;
    // A rate of 3 gives an interval of about 0.33. A rate of 0 or less takes the minimum interval,
    // which avoids the division.
    const float interval =
        std::max(rate > 0 ? 1 / rate : MeleeRules::MinFireRateInterval, MeleeRules::MinFireRateInterval);
    const float cap = weapon.meleeFullCircle ? weapon.meleeSwingDuration360 : weapon.meleeSwingDuration;
    // The weapon's own duration is an upper limit: with a cap of 0.25, an interval of 0.33 becomes
    // 0.25, while one of 0.2 stays. It is applied last, so it also wins over the minimum interval.
    return interval < cap ? interval : cap;
}

void Pvp_MeleeAttackSystem::StartSwing(Entity fighter, RandomSource& random) {
    const Vec2 from = _world.Get<MovementComponent>(fighter).worldPosition;
    const int team = _world.Get<Pvp_TeamComponent>(fighter).teamId;
    Vec2 direction;
    // With nobody to aim at, the request is spent and no swing starts.
    if (!TryGetClosestOpponentDirection(from, team, direction)) return;

    const auto& weapon = _world.Get<WeaponComponent>(fighter);
    // Range, arc, direction and damage are fixed here for the whole swing. The critical roll
    // happens once, so all opponents struck by this swing share its outcome.
    MeleeAttackComponent swing{
        .swingDuration = CalculateSwingDuration(_world, fighter, weapon),
        .arcAngle =
            weapon.meleeFullCircle ? MeleeRules::FullCircleArc : MeleeRules::CalculateArcAngle(_world, fighter, weapon),
        .range = MeleeRules::CalculateMeleeRange(_world, fighter, weapon),
        .innerRadius = weapon.meleeInnerRadius,
        .knockbackMultiplier = weapon.meleeKnockbackMultiplier,
        .swingDirection = direction,
        .damageContext = CalculateDamageContext(fighter, weapon, random),
        .isLeftSide = direction.x < 0,
        .bulletDamageMultiplier = weapon.pvpBulletDamageMultiplier,
        .hitDamageBonus = weapon.meleeHitDamageBonus,
        .hitDamageMinCap = weapon.meleeHitDamageMinCap,
    };
    swing.hitEntity = SpawnSwingView(fighter, weapon, swing);
    swing.hitEnemyIds = RentHitList();

    // Also rolled once per swing, after the critical roll. The result holds for each opponent the
    // swing strikes.
    swing.diagonalProcced = TryRollDiagonal(fighter, random, swing.diagonalAngle, swing.diagonalDamageBonus);
    // The rented hit list moves into the component here, and FinishSwing takes it out again.
    _world.Set(fighter, std::move(swing));
}

bool Pvp_MeleeAttackSystem::TryGetClosestOpponentDirection(Vec2 fromPosition, int ownerTeamId, Vec2& direction) {
    // Cleared first, so a caller that gets false still has a defined, zero direction.
    direction = {};
    // A fighter coming back to life is aimed at too, though the blade passes through it.
    const auto nearest = _bodies.Gather().Nearest(
        {.from = fromPosition, .team = ownerTeamId, .includeReviving = true, .minSqrDistance = LeastAimSqr});
    if (!nearest) return false;
    direction = Normalized(nearest->position - fromPosition);
    return true;
}

void Pvp_MeleeAttackSystem::StampSwingOwner(Entity swing, Entity owner, int ownerTeamId) {
    _world.Set(swing, Pvp_BulletOwnerComponent{owner, ownerTeamId});
}

void Pvp_MeleeAttackSystem::AddEffectComponents(Entity swing, Entity owner, const WeaponComponent& weapon) {
    // The elements go first. The slow and the splash below are added only where the swing does not
    // have them yet, so an effect already set by the elements is kept.
    _elements.Apply(owner, swing);
    if (weapon.meleeSlowDownPercent > 0 && weapon.meleeSlowDownDuration > 0 &&
        !_world.Has<SlowDownEffectComponent>(swing))
        _world.Set(swing, SlowDownEffectComponent{weapon.meleeSlowDownPercent, weapon.meleeSlowDownDuration});
    if (_world.Has<SplashConfigComponent>(owner) && !_world.Has<SplashOnHitComponent>(swing))
        _world.Set(swing, SplashOnHitComponent{1});
}

// Both outputs are written whether or not the roll succeeds. An angle of 0 means no diagonals.
bool Pvp_MeleeAttackSystem::TryRollDiagonal(Entity owner, RandomSource& random, float& angle, float& damageBonus) {
    const DiagonalShots diagonals = RuneDiagonalRoller::TryRoll(_world, owner, random);
    angle = diagonals.angle;
    damageBonus = diagonals.damageBonus;
    return diagonals.angle > 0;
}

DamageContext Pvp_MeleeAttackSystem::CalculateDamageContext(Entity fighter, const WeaponComponent& weapon,
                                                            RandomSource& random) const {
    const auto damage = static_cast<float>(_world.Get<DamageStatComponent>(fighter).effective);
    // Rounded up before the critical roll: a multiplier of 1.5, damage of 7 and weapon damage of
    // 1.1 make 11.55, hence 12.
    const int base =
        CeilToInt(weapon.pvpMeleeDamageMultiplier * damage * _world.Get<WeaponDamageStatComponent>(fighter).effective);
    DamageContext context = CriticalRoll::RollHitContext(_world, random, base, fighter);
    context.isBaseballBat = true;
    return context;
}

Entity Pvp_MeleeAttackSystem::SpawnSwingView(Entity fighter, const WeaponComponent& weapon,
                                             const MeleeAttackComponent& swing) {
    const std::string_view viewId = weapon.meleeFullCircle ? MeleeSwings::FullCircleViewId : MeleeSwings::ArcViewId;
    const Vec2 position = _world.Get<MovementComponent>(fighter).worldPosition;
    const Entity entity = _views.SpawnEntity(viewId, position);
    // StartSwing stores the empty handle and starts the swing all the same, without a view.
    if (!entity) return {};

    // The view gets both the range this swing really has and a base range, made from the stat's
    // baseValue and the weapon's multiplier.
    _world.Set(entity, MeleeSwingComponent{.position = position,
                                           .direction = swing.swingDirection,
                                           .meleeRange = swing.range,
                                           .baseMeleeRange = _world.Get<RangeStatComponent>(fighter).baseValue *
                                                             weapon.meleeRangeMultiplier,
                                           .arcAngle = swing.arcAngle,
                                           .isFullCircle = weapon.meleeFullCircle});
    StampSwingOwner(entity, fighter, _world.Get<Pvp_TeamComponent>(fighter).teamId);
    _world.Set(entity, BulletConfigComponent{.configId = viewId});
    AddEffectComponents(entity, fighter, weapon);
    // Told only after shape, owner and effects are in place, so the view finds a complete swing.
    NotifyViewInitialized(_world, entity);
    return entity;
}

void Pvp_MeleeAttackSystem::AdvanceSwing(Entity fighter, MeleeAttackComponent& swing, float deltaTime,
                                         RandomSource& random) {
    if (swing.swingProgress >= 1) return;
    // Read anew each step: the arc travels with the fighter, while its direction stays as it was
    // at the start.
    const Vec2 position = _world.Get<MovementComponent>(fighter).worldPosition;
    // The blade moves before hits are looked for, so the stretch covered in the final step is
    // still struck before the swing is finished below.
    MeleeRules::Advance(swing, deltaTime);
    // Only a swing entity that is still this swing's: once cleanup has taken it back, it may be someone else's.
    if (_world.IsAlive(swing.hitEntity))
        if (auto* shown = _world.Find<MeleeSwingComponent>(swing.hitEntity)) {
            shown->position = position;
            // A long step can carry the progress past 1; only the value shown is clamped.
            shown->visualProgress = Clamp01(swing.swingProgress);
        }
    HitEnemiesInSweptArea(fighter, swing, position, random);
    if (swing.swingProgress >= 1) FinishSwing(fighter, swing);
}

void Pvp_MeleeAttackSystem::FinishSwing(Entity fighter, MeleeAttackComponent& swing) {
    // The view may already be gone or marked for removal, and the tag is added only when neither
    // is so.
    if (swing.hitEntity && _world.IsAlive(swing.hitEntity) && !_world.Has<IsDestroyedComponent>(swing.hitEntity))
        _world.Add<IsDestroyedComponent>(swing.hitEntity);
    // The list must leave before the component is removed, because swing refers to that very
    // component.
    ReturnHitList(std::move(swing.hitEnemyIds));
    _world.Remove<MeleeAttackComponent>(fighter);
}

// An empty pool yields a new list, which joins the pool when its swing finishes. After that, later
// swings can use it again.
Pvp_MeleeAttackSystem::HitList Pvp_MeleeAttackSystem::RentHitList() {
    HitList list;
    if (!_hitListPool.empty()) {
        list = std::move(_hitListPool.back());
        _hitListPool.pop_back();
    }
    list.clear();
    return list;
}

void Pvp_MeleeAttackSystem::ReturnHitList(HitList list) {
    list.clear();
    _hitListPool.push_back(std::move(list));
}

// Works in two passes: it first gathers and sorts the opponents the blade has newly covered, then
// strikes them. The order matters because the damage factor changes with each hit and each strike
// may draw random numbers.
void Pvp_MeleeAttackSystem::HitEnemiesInSweptArea(Entity fighter, MeleeAttackComponent& swing, Vec2 fighterPosition,
                                                  RandomSource& random) {
    const int team = _world.Get<Pvp_TeamComponent>(fighter).teamId;
    const int count = _bodies.Gather().Touching({.from = fighterPosition, .team = team}, swing.range, _candidates);
    int swept = 0;
    for (const FighterBody& candidate : std::span(_candidates).first(static_cast<std::size_t>(count))) {
        // Keeps a swing to one hit per opponent, though the same opponent can stay within the
        // swept arc for several steps.
        if (swing.hitEnemyIds.contains(candidate.entity)) continue;
        const Vec2 toTarget = candidate.position - fighterPosition;
        // An opponent in range but not yet swept is not recorded, so a later step of the same
        // swing can still strike it.
        if (!MeleeRules::IsSwept(swing, toTarget)) continue;
        ArcHit hit{candidate, Normalized(toTarget), MeleeRules::AngleFromStart(swing, toTarget), SqrLength(toTarget)};
        // A stable insertion in blade order, the nearer first among equal angles.
        int place = swept++;
        // Opponents found at angles 40, 10 and 25 end as 10, 25, 40. Equal angle and distance stop
        // the shift, so the one found first stays first.
        for (; place > 0; --place) {
            const ArcHit& before = _arcHits[static_cast<std::size_t>(place - 1)];
            if (before.angleKey < hit.angleKey || (before.angleKey == hit.angleKey && before.distSq <= hit.distSq))
                break;
            _arcHits[static_cast<std::size_t>(place)] = before;
        }
        _arcHits[static_cast<std::size_t>(place)] = hit;
    }
    for (const ArcHit& hit : std::span(_arcHits).first(static_cast<std::size_t>(swept)))
        HitEnemy(fighter, swing, hit, random);
}

void Pvp_MeleeAttackSystem::HitEnemy(Entity fighter, MeleeAttackComponent& swing, const ArcHit& hit,
                                     RandomSource& random) {
    swing.hitEnemyIds.push_back(hit.target.entity);
    // The factor follows the hits already made. A bonus of 0.2 gives 1, 1.2, 1.4; a bonus of -0.3
    // with a minimum of 0.5 gives 1, 0.7, 0.5, the last raised from 0.4.
    const float grown = swing.hitDamageBonus * static_cast<float>(swing.hitCount) + 1;
    const DamageContext damage = swing.damageContext.WithMultiplier(std::max(swing.hitDamageMinCap, grown));
    // Counted after the factor is worked out, so the first opponent takes the hit with no bonus.
    // The count runs on across the steps of a swing.
    ++swing.hitCount;

    // Two messages leave for one strike: this one names the fighter as the source, the next names
    // the swing entity and adds the hit point, direction and knockback.
    _world.Publish(BulletHitRequest{damage, hit.target.entity, fighter});
    _world.Publish(EnemyHitRequest{.fromEntity = swing.hitEntity,
                                   .targetEntity = hit.target.entity,
                                   .hitPoint = hit.target.position,
                                   .damageContext = damage,
                                   .direction = hit.direction,
                                   .knockbackMultiplier = swing.knockbackMultiplier});

    // Built from the damage of this hit, so the factors stack: a hit grown to 1.4 with a bullet
    // multiplier of 0.5 makes a tooth of 0.7 times the swing's damage, leaving rounding aside.
    const DamageContext tooth = damage.WithMultiplier(swing.bulletDamageMultiplier);
    // The deviation is drawn once per struck opponent. The side teeth turn from this deviated aim,
    // so they stay symmetric around the middle one.
    const Vec2 aim =
        AccuracyDeviationResolver::Resolve(hit.direction, _world, fighter, _gameplay.maxAccuracyDeviationAngle, random);
    PublishTooth(fighter, hit.target, aim, tooth, swing.bulletDamageMultiplier);
    if (!swing.diagonalProcced) return;
    // Both side teeth go, like the aimed one, also along no direction for an opponent on the fighter's own spot.
    const DamageContext diagonal = tooth.WithMultiplier(swing.diagonalDamageBonus + 1);
    for (const float turn : {swing.diagonalAngle, -swing.diagonalAngle})
        PublishTooth(fighter, hit.target, PortableMath::Rotated(aim, turn), diagonal, swing.bulletDamageMultiplier);
}

void Pvp_MeleeAttackSystem::PublishTooth(Entity fighter, const FighterBody& target, Vec2 aim,
                                         const DamageContext& damage, float weaponDamageModifier) {
    Pvp_SpawnBaseballBulletRequest request;
    request.owner = fighter;
    // The tooth starts where the struck opponent stands, not at the fighter, which is why that
    // same opponent is named below as excluded.
    request.position = target.position;
    request.normalizedDirection = aim;
    request.damageContext = damage;
    request.excludedEntityId = target.entity;
    request.projectileId = _world.Get<ProjectileShapeComponent>(fighter).projectileId;
    request.weaponDamageModifier = weaponDamageModifier;
    _world.Publish(std::move(request));
}

} // namespace vg
