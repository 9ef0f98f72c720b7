/*
 * Runs the robot's behaviour as states that the view enters, updates once a frame and leaves. An
 * update returns the state to go on with, and returning itself means staying. The whole robot goes
 * from its entrance to a loop of chases and shots joined by weighted draws; the view breaks that
 * loop by entering the split, which leads through the revival to the roaming body. The roaming and
 * the fall have no way out of their own. The state objects are reused, so each Enter has to reset
 * whatever its Update relies on.
 */
#include "battle/enemies/bosses/robot/RobotBossStates.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/enemies/bosses/kit/BossMarkers.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"
#include "battle/enemies/bosses/robot/RobotBossView.h"
#include "core/text/Loc.h"

namespace vg {
namespace {

constexpr std::string_view SpawnClip = "Robobot_Spawn";
constexpr std::string_view SplitClip = "Robobot_Split";
constexpr std::string_view ReviveClip = "Robobot_Body_Revive";

/// Turns back along each axis on which `position` is outside and heading further out.
Vec2 KeptInside(Vec2 heading, Vec2 position, const Rect& bounds) {
    // On an axis where the position is inside, the difference is 0 and the heading stays. With an
    // edge at x = 10, a position of 10.5 and a heading of 0.8, the product is 0.4 and the heading
    // becomes -0.8. If the next frame is still outside, at 10.4, the product is negative and the
    // heading is kept, so the body doesn't flip back and forth beyond the edge.
    const Vec2 outwards = position - bounds.ClosestPoint(position);
    return {heading.x * outwards.x > 0 ? -heading.x : heading.x, heading.y * outwards.y > 0 ? -heading.y : heading.y};
}

} // namespace

// The entrance

void RobotBossSpawnState::Enter(RobotBossView& boss) {
    _animationTimer = 0;
    _hasSpawnAnimationStarted = false;
    boss.SetBossVisualsActive(false);
    // Held until the robot is shown; Update releases the same lock type.
    boss.AcquireColliderLock(ColliderLockType::Spawning);
}

IRobotBossState* RobotBossSpawnState::Update(RobotBossView& boss) {
    if (!_hasSpawnAnimationStarted) {
        // The entrance has no time limit: the robot stays hidden for as long as the spawn phase
        // isn't complete.
        if (!boss.IsBossSpawnPhaseComplete()) return this;
        boss.SetBossVisualsActive(true);
        boss.ReleaseColliderLock(ColliderLockType::Spawning);
        boss.Play(SpawnClip);
        _hasSpawnAnimationStarted = true;
        // It rises from the next frame on.
        _animationTimer = 0;
        return this;
    }
    _animationTimer += boss.DeltaTime();
    return _animationTimer < boss.ClipLength(SpawnClip) ? this : boss.ChaseState();
}

// The chase

void RobotBossChaseState::Enter(RobotBossView& boss) {
    _timer = 0;
    _isPaused = false;
    boss.Play("Robobot_Walk");
}

IRobotBossState* RobotBossChaseState::Update(RobotBossView& boss) {
    if (_isPaused) return this;
    const RobotBossConfig& config = boss.Config();
    const float delta = boss.DeltaTime();
    _timer += delta;
    boss.StepAtHero(config.chaseSpeed * delta);
    if (_timer < config.chaseDuration) return this;
    // The weights and the states must stand in the same order: chase, single shot, fan.
    IRobotBossState* next = boss.GetNextState(config.chaseToChase, config.chaseToShootSingle, config.chaseToShootMulti,
                                              this, boss.ShootSingleState(), boss.ShootMultiState());
    // A chase that follows a chase starts over.
    if (next == this) Enter(boss);
    // The view takes an unchanged pointer as staying and calls neither Exit nor Enter, which is
    // why a repeated chase has to restart itself above. Without that its timer would stay past the
    // limit and every following frame would draw again.
    return next;
}

// The shots

void RobotBossShootState::Enter(RobotBossView& boss) {
    _timer = 0;
    _isPaused = _hasFired = false;
    // Taken before the clip starts, since the wind-up sets how the clip is stretched. Damage,
    // speed and timing are then fixed for this attack; only the aim is read anew.
    _volley = GetVolley(boss);
    boss.PlayStretched("Robobot_Attack", boss.Config().attackAnimationRefLength, _volley.windup);
}

IRobotBossState* RobotBossShootState::Update(RobotBossView& boss) {
    if (_isPaused) return this;
    const RobotBossConfig& config = boss.Config();
    // The wind-up and the end delay run on one clock: the boss aims until the shot is due, fires in that frame, and
    // moves on once the end delay is over, counted from when the shot was due.
    _timer += boss.DeltaTime();
    if (!_hasFired) {
        // Worked out anew each frame, so the lines follow the hero and the volley uses the aim of
        // the frame that fires it. Once it has fired, the aim is no longer needed.
        const std::vector<Vec2> fan = _volley.isFan ? FanDirections(boss.TowardsHero(), _volley.count, _volley.spread)
                                                    : std::vector{boss.TowardsHero()};
        if (_timer < _volley.windup) {
            // The line reaches past the hero by the configured offset.
            const float length = Distance(boss.Position(), boss.HeroPosition()) + config.indicatorEdgeOffset;
            for (std::size_t index = 0; index < fan.size(); ++index) {
                boss.LineAt(index).SetWidth(_volley.lineWidth);
                boss.LineAt(index).Aim(config, _timer, fan[index], length);
            }
        } else {
            // Set so that the frames of the end delay don't fire again.
            _hasFired = true;
            for (const Vec2& direction : fan) boss.Fire(_volley.shot, direction);
            boss.FadeOutAimLines(config.indicatorFadingDuration);
        }
    }
    // With a wind-up of 0.6 and an end delay of 0.5 the fan ends at 1.1 seconds. A single frame
    // long enough to pass both still fires first and then moves on.
    if (_timer < _volley.windup + _volley.endDelay) return this;
    // An attack that follows itself is restarted through Enter alone, without Exit, so lines that
    // are still fading have to be hidden here.
    boss.HideAimLines();
    IRobotBossState* next = DecideNextState(boss);
    if (next == this) Enter(boss);
    return next;
}

void RobotBossShootState::Exit(RobotBossView& boss) {
    // Undoes the stretch, which would otherwise carry over to the next state's clip. This also
    // covers an attack cut short by the split or the fall.
    boss.SetClipSpeed(1);
    boss.HideAimLines();
}

RobotBossShootState::Volley RobotBossShootSingleState::GetVolley(RobotBossView& boss) const {
    const RobotBossConfig& config = boss.Config();
    // Not marked as a fan, so count and spread keep their defaults and Update doesn't read them.
    return {.shot = {.bulletId = config.singleBulletId,
                     .damage = boss.Damage(config.singleDamageMultiplier),
                     .speed = config.singleBulletSpeed,
                     .maxBounces = config.singleBulletMaxBounces},
            .windup = config.singleWindup,
            .endDelay = config.singleEndDelay,
            .lineWidth = config.indicatorScaleX};
}

IRobotBossState* RobotBossShootSingleState::DecideNextState(RobotBossView& boss) {
    const RobotBossConfig& config = boss.Config();
    return boss.GetNextState(config.shootSingleToChase, config.shootSingleToShootSingle, config.shootSingleToShootMulti,
                             boss.ChaseState(), this, boss.ShootMultiState());
}

RobotBossShootState::Volley RobotBossShootMultiState::GetVolley(RobotBossView& boss) const {
    const RobotBossConfig& config = boss.Config();
    return {.shot = {.bulletId = config.multiBulletId,
                     .damage = boss.Damage(config.multiDamageMultiplier),
                     .speed = config.multiBulletSpeed,
                     .maxBounces = config.multiBulletMaxBounces},
            .isFan = true,
            .count = config.multiBulletCount,
            .spread = config.multiBulletSpreadAngle,
            .windup = config.multiWindup,
            .endDelay = config.multiEndDelay,
            .lineWidth = config.multiIndicatorScaleX};
}

IRobotBossState* RobotBossShootMultiState::DecideNextState(RobotBossView& boss) {
    const RobotBossConfig& config = boss.Config();
    return boss.GetNextState(config.shootMultiToChase, config.shootMultiToShootSingle, config.shootMultiToShootMulti,
                             boss.ChaseState(), boss.ShootSingleState(), this);
}

// The split

void RobotBossDeathSplitState::Enter(RobotBossView& boss) {
    _timer = 0;
    _hasSpawned = false;
    // Kept through the whole split, until the second pool is open.
    boss.AcquireColliderLock(ColliderLockType::Death);
    boss.Play(SplitClip);
    GameLogger::Log("BOSS", "[RobotBoss] Phase 2 split started");
}

IRobotBossState* RobotBossDeathSplitState::Update(RobotBossView& boss) {
    _timer += boss.DeltaTime();
    if (_timer < boss.ClipLength(SplitClip) || _hasSpawned) return this;
    _hasSpawned = true;
    // The body gets its new pool before the head is requested, and both happen in the one frame
    // that ends the clip.
    ReviveAsBody(boss);
    SpawnHead(boss);
    return boss.ReviveState();
}

void RobotBossDeathSplitState::ReviveAsBody(RobotBossView& boss) {
    const RobotBossConfig& config = boss.Config();
    // This is the last pool, so emptying it kills the body, unlike the first.
    const std::int64_t health = boss.OpenHealthPool(config.bodyPhase2HealthRatio, true);
    boss.Publish(BossBarRenameRequest{boss.GetEntity(), Loc::Get(config.phase2BossName)});
    // Released only after the pool is in place, so that a hit from now on counts against the new
    // health. The body can therefore lose health while it is still getting up, and the view holds
    // its fall back until the revival is over.
    boss.ReleaseColliderLock(ColliderLockType::Death);
    GameLogger::Log("BOSS", "[RobotBoss] Phase 2 started, pool health: {0}", health);
}

void RobotBossDeathSplitState::SpawnHead(RobotBossView& boss) {
    boss.Publish(SpawnEnemyRequest{.enemyId = boss.Config().headEnemyId,
                                   .position = boss.Area().GetCurrentAreaBounds().Center(),
                                   .metadata = boss.PieceMetadata()});
}

// The revival

void RobotBodyReviveState::Enter(RobotBossView& boss) {
    _timer = 0;
    boss.Play(ReviveClip);
}

IRobotBossState* RobotBodyReviveState::Update(RobotBossView& boss) {
    _timer += boss.DeltaTime();
    return _timer < boss.ClipLength(ReviveClip) ? this : boss.MoveShootState();
}

// The roaming body

void RobotBodyMoveShootState::Enter(RobotBossView& boss) {
    _isPaused = false;
    boss.Play("Robobot_Body_Walk 1");
    // Shrinking by the radius lets the centre alone be tested: an area from -10 to 10 and a radius
    // of 1 keep the centre between -9 and 9. It is read once, so a later change of the area isn't
    // followed.
    _arenaBounds = boss.Area().GetCurrentAreaBounds().Expanded(-boss.Radius());
    _shootTimer = 0;
    // Also draws how long the first heading lasts.
    ChangeDirection(boss);
}

void RobotBodyMoveShootState::ChangeDirection(RobotBossView& boss) {
    const RobotBossConfig& config = boss.Config();
    _moveDir = RandomDir(boss);
    _dirChangeDuration = boss.Draws().Range(config.bodyMoveDirChangeMinTime, config.bodyMoveDirChangeMaxTime);
    _dirChangeTimer = 0;
}

IRobotBossState* RobotBodyMoveShootState::Update(RobotBossView& boss) {
    if (_isPaused) return this;
    const RobotBossConfig& config = boss.Config();
    const float delta = boss.DeltaTime();
    _dirChangeTimer += delta;
    // Tested before the step, so the body can overshoot an edge by one step, 0.1 units at speed 5
    // and a frame of 0.02 seconds, and turns back in the next frame.
    _moveDir = KeptInside(_moveDir, boss.Position(), _arenaBounds);
    boss.SetPosition(boss.Position() + _moveDir * (config.bodyMoveSpeed * delta));
    // It looks where it walks.
    boss.SetFacingOverride(_moveDir);
    _shootTimer += delta;
    if (_shootTimer >= config.bodyShootCooldown) {
        // The excess is dropped, not carried over: with a cooldown of 1.5 and a timer at 1.6 the
        // next shot still waits a full 1.5. Shots are never closer together than the cooldown, and
        // a long frame fires just one.
        _shootTimer = 0;
        // Leaves from the position just stepped to, in a direction of its own that has nothing to
        // do with the heading or the hero.
        boss.Fire({.bulletId = config.bodyBulletId,
                   .damage = boss.Damage(config.bodyDamageMultiplier),
                   .speed = config.bodyBulletSpeed,
                   .maxBounces = config.bodyBulletMaxBounces},
                  RandomDir(boss));
    }
    // A new heading for the next frame, once this one has run its time.
    if (_dirChangeTimer >= _dirChangeDuration) ChangeDirection(boss);
    return this;
}

Vec2 RobotBodyMoveShootState::RandomDir(RobotBossView& boss) { return boss.Draws().Direction(); }

// The body's fall

void RobotBodyDeathState::Enter(RobotBossView& boss) {
    _timer = 0;
    _destroyedAdded = false;
    // It stops turning.
    boss.SetFacingOverride({});
    boss.AcquireColliderLock(ColliderLockType::Death);
    boss.Play("Robobot_Body_Death");
}

IRobotBossState* RobotBodyDeathState::Update(RobotBossView& boss) {
    _timer += boss.DeltaTime();
    if (_timer >= boss.Config().bodyDeathAnimationDuration && !_destroyedAdded) {
        // Marks the boss a single time, however many updates follow, and tells the view's death
        // task that it can end.
        _destroyedAdded = true;
        boss.MarkAsDestroyed();
    }
    return this;
}

} // namespace vg
