#include "battle/enemies/bosses/bouncer/BouncerStates.h"

#include "battle/context/IPlayableAreaService.h"
#include "battle/enemies/bosses/bouncer/BouncerBossView.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

/// How fast heading and speed come back to the cruise, for each second.
constexpr float TurnRate = 0.5f;
constexpr float SpeedRate = 2;
/// A child is thrown off at this multiple of its cruising speed.
constexpr float ThrowBoost = 1.4f;

float Compounded(float factor, int generation) { return std::pow(factor, static_cast<float>(generation)); }

/// The diagonal nearest to the heading; of two as near, the first counter-clockwise from up and right.
Vec2 FindClosestDiagonal(Vec2 heading) {
    constexpr float Half = 0.70710677f;
    constexpr Vec2 Diagonals[] = {{Half, Half}, {-Half, Half}, {-Half, -Half}, {Half, -Half}};
    return *std::ranges::max_element(Diagonals, std::less{},
                                     [heading](Vec2 diagonal) { return Dot(diagonal, heading); });
}

} // namespace

// The entrance

void BouncerSpawnState::Enter(BouncerBossView& boss) {
    _animationTimer = 0;
    _hasSpawnAnimationStarted = false;
    boss.SetBossVisualsActive(false);
    boss.AcquireColliderLock(ColliderLockType::Spawning);
}

IBouncerState* BouncerSpawnState::Update(BouncerBossView& boss) {
    if (!_hasSpawnAnimationStarted) {
        if (!boss.IsBossSpawnPhaseComplete()) return this;
        boss.SetBossVisualsActive(true);
        boss.PlaySpawnAnimation();
        _hasSpawnAnimationStarted = true;
        // It rises from the next frame on.
        _animationTimer = 0;
        return this;
    }
    _animationTimer += boss.DeltaTime();
    return _animationTimer < boss.SpawnAnimationLength() / 2 ? this : boss.PhysicsMovementState();
}

void BouncerSpawnState::Exit(BouncerBossView& boss) { boss.ReleaseColliderLock(ColliderLockType::Spawning); }

// The flight

void PhysicsMovementState::Enter(BouncerBossView& boss) {
    _damageRendererTimer = 0;
    _showingDamageRenderer = false;
    boss.PlayMoveAnimation();
    // It sets off at once, so that a blob that falls before its first stroke still splits along its way.
    InitializeVelocity(boss);
}

void PhysicsMovementState::InitializeVelocity(BouncerBossView& boss) {
    _targetSpeed = boss.CruisingSpeed();
    boss.SetVelocity(boss.GetBouncerComponent().direction * _targetSpeed);
}

IBouncerState* PhysicsMovementState::Update(BouncerBossView& boss) {
    const float delta = boss.DeltaTime();
    _showingDamageRenderer = _damageRendererTimer > 0;
    if (_showingDamageRenderer)
        boss.ShowDamageRenderers();
    else
        boss.ShowRegularRenderers();
    _damageRendererTimer -= delta;
    if (delta > 0) UpdatePhysicsMovement(boss, delta);
    return this;
}

void PhysicsMovementState::OnDamage(BouncerBossView& boss, const DamageContext&) {
    // Every hit in flight, burns and poison too.
    boss.SquashHit();
    _damageRendererTimer = DAMAGE_RENDERER_DURATION;
}

void PhysicsMovementState::UpdatePhysicsMovement(BouncerBossView& boss, float deltaTime) {
    const Vec2 velocity = boss.Velocity();
    const Vec2 heading = Normalized(velocity);
    Vec2 steered = Normalized(Lerp(heading, FindClosestDiagonal(heading), TurnRate * deltaTime)) *
                   Lerp(Length(velocity), _targetSpeed, SpeedRate * deltaTime);
    if (const KnockbackComponent& knockback = boss.Knockback(); knockback.isKnocking)
        steered += knockback.force * knockback.multiplier;
    boss.SetVelocity(steered);
    boss.Face(steered);
    Fly(boss, deltaTime);
}

void PhysicsMovementState::Fly(BouncerBossView& boss, float deltaTime) {
    Vec2 velocity = boss.Velocity();
    const Vec2 wanted = boss.Position() + velocity * deltaTime;
    const Vec2 allowed = boss.Area().ClampPosition(wanted, boss.Radius());
    const Vec2 normal = Normalized(allowed - wanted);
    if (Dot(velocity, normal) < 0) boss.SetVelocity(Reflect(velocity, normal));
    boss.SetPosition(allowed);
}

// The fall

void BouncerDeathState::Enter(BouncerBossView& boss) {
    _deathTimer = 0;
    _destroyedAdded = _childrenSpawned = false;
    boss.ShowDamageRenderers();
    boss.PlayDeathAnimation();
}

IBouncerState* BouncerDeathState::Update(BouncerBossView& boss) {
    const BouncerBossConfig& config = boss.Config();
    _deathTimer += boss.DeltaTime();
    // Halfway through its death on the one clock it splits, or leaves its worm.
    if (!_childrenSpawned && _deathTimer >= config.deathDuration / 2) {
        _childrenSpawned = true;
        if (CanSpawnChildren(boss))
            SpawnChildBouncers(boss);
        else
            SpawnBouncerWorm(boss);
    }
    if (_deathTimer >= config.deathDuration && !_destroyedAdded) {
        _destroyedAdded = true;
        boss.MarkAsDestroyed();
    }
    return this;
}

void BouncerDeathState::SpawnChildBouncers(BouncerBossView& boss) {
    const BouncerBossConfig& config = boss.Config();
    // A blob splits into two, four or eight; a count that it can't lay out evenly on the eight ways gives none.
    const int count = config.childCount;
    if (count != 2 && count != 4 && count != 8) return;
    const int generation = boss.Generation() + 1;
    const auto parentHealth = static_cast<double>(boss.MaxHealth());
    const auto health =
        SaturatingCast<std::int64_t>(std::ceil(parentHealth * static_cast<double>(config.healthScaleFactor)));
    const Rect room =
        boss.GetPlayAreaBounds().Expanded(-config.bounceRadius * Compounded(config.sizeScaleFactor, generation));

    // Twins part sideways; more than two go all round, the first straight on.
    const Vec2 heading = Normalized(boss.Velocity());
    for (const Vec2& direction : RingDirections(count == 2 ? Perpendicular(heading) : heading, count))
        SpawnSingleChild(boss, generation, direction, health, room);
}

bool BouncerDeathState::CanSpawnChildren(BouncerBossView& boss) { return boss.Generation() < boss.Config().maxSplits; }

void BouncerDeathState::SpawnSingleChild(BouncerBossView& boss, int childGeneration, Vec2 direction,
                                         std::int64_t health, const Rect& room) {
    SpawnEnemyRequest child{.enemyId = boss.EnemyId(),
                            .position = room.ClosestPoint(boss.Position() + direction * boss.Config().childSpawnOffset),
                            .hpMultiplier = 0,
                            .metadata = boss.PieceMetadata()};
    child.metadata.bouncerMetaData = {
        .healthAmount = health, .direction = direction * ThrowBoost, .generation = childGeneration};
    boss.Publish(std::move(child));
}

void BouncerDeathState::SpawnBouncerWorm(BouncerBossView& boss) {
    SpawnEnemyRequest worm{
        .enemyId = "enemy_bouncer_minion", .position = boss.Position() + Vec2{0, -1}, .metadata = boss.PieceMetadata()};
    worm.metadata.bouncerMetaData = {.healthAmount = boss.MaxHealth(), .damageAmount = boss.ContactDamage()};
    boss.Publish(std::move(worm));
}

} // namespace vg
