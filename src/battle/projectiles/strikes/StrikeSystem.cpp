/*
 * The shared half of the strikes. It adds up the casts that are due, finds an enemy for each,
 * rolls the damage and hands the result to the subclass through Cast; when a strike lands, the
 * subclass calls back to hit the circle. Casting reads the hero's components, so callers make sure
 * first that there is a hero.
 */
#include "battle/projectiles/strikes/StrikeSystem.h"

#include "base/math/Random.h"
#include "battle/context/EnemyFinder.h"
#include "battle/context/ICameraBoundsProvider.h"
#include "battle/projectiles/areas/AreaScanner.h"
#include "combat/areas/AoeCrowdBonus.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/HeroSkills.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {
namespace {

constexpr std::size_t MaxTargets = 200;

/// As a share of the view: clear of the edges, and of the bars at the top and the bottom.
constexpr Vec2 ViewportMargin{0.05f, 0.1f};

} // namespace

StrikeSystem::StrikeSystem(Deps deps, StrikeType type)
    : System(deps.world), _deps(deps), _scheduler(type, deps.world, deps.random, deps.config) {}

Vec2 StrikeSystem::PositionOf(Entity enemy) const { return _world.Get<MovementComponent>(enemy).worldPosition; }

void StrikeSystem::CastDueStrikes(float deltaTime, std::size_t requestCount) {
    const int dueCount =
        _scheduler.TickTimers(Hero(), deltaTime, _deps.enemies.AnyAlive()) + static_cast<int>(requestCount);
    for (int strike = 0; strike < dueCount; ++strike) CastOnTarget(PickRandomViewportEnemy());

    // Only blows from something that still carries the enemy tag are answered, and each rolls for
    // itself.
    for (const PlayerDamagedEvent& blow : _world.Events<PlayerDamagedEvent>())
        if (_world.Has<EnemyTagComponent>(blow.fromEntity) && _scheduler.RollRetaliation(Hero()))
            CastOnTarget(blow.fromEntity);
}

void StrikeSystem::CastOnTarget(Entity target, std::uint8_t generation) {
    // Damage is rolled for each cast, so the shadow's strike can differ from the hero's. With no
    // enemy to aim at, the cast is skipped.
    const auto cast = [&](Entity enemy, bool fromShadow) {
        if (enemy) Cast({enemy, PositionOf(enemy), _scheduler.RollDamage(Hero()), generation, fromShadow});
    };
    cast(TargetOrRandomEnemy(target), false);
    if (_world.Get<ShadowModeComponent>(Hero()).isActive) cast(PickRandomViewportEnemy(), true);
}

Entity StrikeSystem::PickRandomViewportEnemy() const {
    const Rect view = _deps.camera.CameraBounds();
    // For a view 20 wide and 10 high, the margins cut 1 unit off every side.
    return _deps.enemies.PickRandom(_deps.random, {view.PointAt(ViewportMargin), view.PointAt(1.f - ViewportMargin)});
}

Entity StrikeSystem::TargetOrRandomEnemy(Entity target) const {
    return _world.Has<MovementComponent>(target) ? target : PickRandomViewportEnemy();
}

std::span<const Entity> StrikeSystem::HitCircle(Entity strike, Vec2 center, float radius, LayerMask layers,
                                                const DamageContext& damage) {
    const std::span<const Entity> targets = _deps.scanner.FindEnemies(center, radius, layers, MaxTargets).targets;
    // The bonus depends on how many enemies were found, at most 200, so it is worked out once
    // before the loop and is the same for all of them.
    const DamageContext hit = AoeCrowdBonus::Apply(damage, static_cast<int>(targets.size()), _world, Hero());
    for (const Entity target : targets) {
        const Vec2 position = PositionOf(target);
        _world.Publish(BulletHitRequest{hit, target});
        // The push points away from the centre: an enemy 3 right and 4 up of it is pushed along
        // (0.6, 0.8).
        _world.Publish(EnemyHitRequest{strike, target, position, hit, Normalized(position - center),
                                       _scheduler.KnockbackMultiplier()});
    }
    return targets;
}

} // namespace vg
