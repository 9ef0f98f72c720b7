#include "battle/enemies/bosses/robot/RobotBossView.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"
#include "core/text/Loc.h"

namespace vg {
namespace {

/// Turns back along each axis on which `position` is outside and heading further out.
Vec2 KeptInside(Vec2 heading, Vec2 position, const Rect& bounds) {
    const Vec2 outwards = position - bounds.ClosestPoint(position);
    return {heading.x * outwards.x > 0 ? -heading.x : heading.x, heading.y * outwards.y > 0 ? -heading.y : heading.y};
}

} // namespace

Task<> RobotBossView::Fight() {
    _maySplit = _isReviving = false;
    OpenHealthPool(1 - _config.bodyPhase2HealthRatio, false);
    co_await AwaitEntrance();
    co_await PlayThrough("Robobot_Spawn");
    _maySplit = true;
    const RobotBossConfig& c = _config;
    co_await Cycle({{[this] { return Chase(); }, {c.chaseToChase, c.chaseToShootSingle, c.chaseToShootMulti}},
                    {[this] { return ShootSingle(); },
                     {c.shootSingleToChase, c.shootSingleToShootSingle, c.shootSingleToShootMulti}},
                    {[this] { return ShootMulti(); },
                     {c.shootMultiToChase, c.shootMultiToShootSingle, c.shootMultiToShootMulti}}});
}

Task<> RobotBossView::Die() {
    Play("Robobot_Body_Death");
    return Wait(_config.bodyDeathAnimationDuration);
}

void RobotBossView::Review() {
    if (!_maySplit || !_world.Has<IsDeadTagComponent>(_sharedHealthEntity)) return;
    _maySplit = false;
    Interrupt();
    Spawn(Split());
}

Task<> RobotBossView::Chase() {
    Play("Robobot_Walk");
    return WalkAtHero(_config.chaseSpeed, _config.chaseDuration);
}

Task<> RobotBossView::ShootSingle() {
    return Shoot({.shot = {.bulletId = _config.singleBulletId,
                           .damage = Damage(_config.singleDamageMultiplier),
                           .speed = _config.singleBulletSpeed,
                           .maxBounces = _config.singleBulletMaxBounces},
                  .windup = _config.singleWindup,
                  .endDelay = _config.singleEndDelay,
                  .lineWidth = _config.indicatorScaleX});
}

Task<> RobotBossView::ShootMulti() {
    return Shoot({.shot = {.bulletId = _config.multiBulletId,
                           .damage = Damage(_config.multiDamageMultiplier),
                           .speed = _config.multiBulletSpeed,
                           .maxBounces = _config.multiBulletMaxBounces},
                  .isFan = true,
                  .count = _config.multiBulletCount,
                  .spread = _config.multiBulletSpreadAngle,
                  .windup = _config.multiWindup,
                  .endDelay = _config.multiEndDelay,
                  .lineWidth = _config.multiIndicatorScaleX});
}

Task<> RobotBossView::Shoot(Volley volley) {
    PlayStretched("Robobot_Attack", _config.attackAnimationRefLength, volley.windup);
    // The wind-up and the end delay run on one clock: the boss aims until the shot is due, fires in that frame, and
    // moves on once the end delay is over, counted from when the shot was due.
    bool hasFired = false;
    co_await During(volley.windup + volley.endDelay, [&](Moment now) {
        if (hasFired) return;
        const std::vector<Vec2> fan =
            volley.isFan ? FanDirections(TowardsHero(), volley.count, volley.spread) : std::vector{TowardsHero()};
        if (now.elapsed < volley.windup) {
            const float length = Distance(Position(), HeroPosition()) + _config.indicatorEdgeOffset;
            for (std::size_t index = 0; index < fan.size(); ++index) {
                LineAt(index).SetWidth(volley.lineWidth);
                LineAt(index).Aim(_config, now.elapsed, fan[index], length);
            }
            return;
        }
        hasFired = true;
        for (const Vec2& direction : fan) Fire(volley.shot, direction);
        for (AimLine* line : _aimLines) line->FadeOut(_config.indicatorFadingDuration);
    });
    // Whatever comes next, this attack's lines go with it, even those still fading.
    for (AimLine* line : _aimLines) line->Hide();
}

Task<> RobotBossView::Split() {
    AcquireColliderLock(ColliderLockType::Death);
    Play("Robobot_Split");
    GameLogger::Log("BOSS", "[RobotBoss] Phase 2 split started");
    co_await Wait(ClipLength("Robobot_Split"));

    const std::int64_t health = OpenHealthPool(_config.bodyPhase2HealthRatio, true);
    _world.Publish(BossBarRenameRequest{GetEntity(), Loc::Get(_config.phase2BossName)});
    ReleaseColliderLock(ColliderLockType::Death);
    GameLogger::Log("BOSS", "[RobotBoss] Phase 2 started, pool health: {0}", health);
    _world.Publish(SpawnEnemyRequest{.enemyId = _config.headEnemyId,
                                     .position = Area().GetCurrentAreaBounds().Center(),
                                     .metadata = PieceMetadata()});

    _isReviving = true;
    co_await PlayThrough("Robobot_Body_Revive");
    _isReviving = false;
    co_await Roam();
}

Task<> RobotBossView::Roam() {
    Play("Robobot_Body_Walk 1");
    const Rect bounds = Area().GetCurrentAreaBounds().Expanded(-Radius());
    float sinceShot = 0;
    for (;;) {
        Vec2 heading = _random.Direction();
        const float seconds = _random.Range(_config.bodyMoveDirChangeMinTime, _config.bodyMoveDirChangeMaxTime);
        co_await During(seconds, [&](Moment now) {
            heading = KeptInside(heading, Position(), bounds);
            SetPosition(Position() + heading * (_config.bodyMoveSpeed * now.delta));
            Face(heading);

            sinceShot += now.delta;
            if (sinceShot < _config.bodyShootCooldown) return;
            sinceShot = 0;
            Fire({.bulletId = _config.bodyBulletId,
                  .damage = Damage(_config.bodyDamageMultiplier),
                  .speed = _config.bodyBulletSpeed,
                  .maxBounces = _config.bodyBulletMaxBounces},
                 _random.Direction());
        });
    }
}

std::int64_t RobotBossView::OpenHealthPool(float share, bool isLast) {
    const auto maxHealth = static_cast<double>(Get<InitialHealthComponent>().maxHealth);
    const auto health = SaturatingCast<std::int64_t>(std::ceil(maxHealth * static_cast<double>(share)));
    _world.Destroy(_sharedHealthEntity);
    _sharedHealthEntity = _world.CreateWith(HealthComponent{health}, InitialHealthComponent{health});
    Set(DamageRedirectComponent{.target = _sharedHealthEntity, .shouldKillSourceOnDeath = isLast});
    return health;
}

void RobotBossView::Fire(SpawnRigidbodyBulletRequest shot, Vec2 direction) {
    shot.position = Position();
    shot.direction = direction;
    shot.ownerEntityId = GetEntity();
    _world.Publish(std::move(shot));
}

AimLine& RobotBossView::LineAt(std::size_t index) {
    while (_aimLines.size() <= index) _aimLines.push_back(&AddMarker<AimLine>("views/parts/aim_line"));
    return *_aimLines[index];
}

} // namespace vg
