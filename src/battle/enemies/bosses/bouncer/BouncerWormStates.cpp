/*
 * Carries a worm through its life: it rises, crawls, dashes when the hero lines up with it, crawls
 * again, and dies. A state asks for a change by returning another state from Update; the view then
 * calls Exit on the old one and Enter on the new one within the same frame. Death alone comes from
 * outside, through the view's Die, and can cut in on any other state. The crawl and the dash share
 * the speed and heading in the worm's motion component, so each takes over the speed that the
 * other left or sets its own on entry.
 */
#include "battle/enemies/bosses/bouncer/BouncerWormStates.h"

#include "base/math/Random.h"
#include "battle/enemies/bosses/bouncer/BouncerWormView.h"

namespace vg::BouncerWorm {
namespace {

/// It turns no way in which it has less room than this beyond the buffer.
constexpr float RoomToCrawl = 1;
/// A hero as near as this isn't noticed, and a dash as near as this to its end is over.
constexpr float CloseBy = 0.5f;

void EaseSpeed(BouncerWormComponent& motion, float goalSpeed, float rate, float deltaTime) {
    // Each call covers a share of what is still missing, so the speed nears its goal ever more
    // slowly. From 2 towards 6 at rate 5 and a frame of 0.1 the share is 0.5: the speed becomes 4,
    // then 5. The clamp keeps a long frame from overshooting the goal.
    motion.currentSpeed += (goalSpeed - motion.currentSpeed) * Clamp01(rate * deltaTime);
}

} // namespace

// Spawn

void WormSpawnState::Enter(BouncerWormView& worm) {
    _animationTimer = 0;
    // Paired with the release in Exit, which also runs when death cuts the rise short; without it
    // the spawning lock would stay on beside the death lock.
    worm.AcquireColliderLock(ColliderLockType::Spawning);
    worm.PlaySpawnAnimation();
}

void WormSpawnState::Exit(BouncerWormView& worm) { worm.ReleaseColliderLock(ColliderLockType::Spawning); }

IBouncerWormState* WormSpawnState::Update(BouncerWormView& worm) {
    _animationTimer += worm.DeltaTime();
    return _animationTimer >= worm.SpawnAnimationLength() ? worm.WalkState() : this;
}

// Walk

void WalkState::Enter(BouncerWormView& worm) {
    // Chosen before it is set, so that the worm doesn't go back the way it crawled before.
    _targetDirection = GetRandomCardinalDirection(worm);
    _directionTimer = 0;
    // Starting from 0 after each dash, this timer forces a spell of crawling before the next one.
    _intersectionCheckTimer = 0;
    BouncerWormComponent& motion = worm.Motion();
    motion.currentDirection = _targetDirection;
    motion.isRunning = false;
    motion.currentSpeed = worm.Config().walkSpeed;
    worm.PlayWalkAnimation();
}

IBouncerWormState* WalkState::Update(BouncerWormView& worm) {
    const float deltaTime = worm.DeltaTime();
    UpdateMovement(worm, deltaTime);
    // The facing follows the way chosen last, which may be a turn made at the edge in this very
    // frame; the motion takes that turn up in the next one.
    worm.UpdateFacing(_targetDirection);
    return IsPlayerIntersecting(worm, deltaTime) ? worm.RunState() : this;
}

void WalkState::OnDamage(BouncerWormView& worm, const DamageContext&) { worm.PlayDamageAnimation(); }

void WalkState::Pause(BouncerWormView& worm) {
    // Keeps the eased speed rather than the configured one, so that a thawed worm goes on at the
    // pace it had.
    _savedSpeed = worm.Motion().currentSpeed;
    worm.Motion().currentSpeed = 0;
}

void WalkState::Resume(BouncerWormView& worm) { worm.Motion().currentSpeed = _savedSpeed; }

void WalkState::UpdateMovement(BouncerWormView& worm, float deltaTime) {
    const BouncerWormConfig& config = worm.Config();
    BouncerWormComponent& motion = worm.Motion();
    _directionTimer += deltaTime;
    // Copied before the reset below, so on a turning frame the component shows the full interval
    // and not 0.
    motion.walkDirectionTimer = _directionTimer;
    if (_directionTimer >= config.directionChangeInterval) {
        _targetDirection = GetRandomCardinalDirection(worm);
        _directionTimer = 0;
    }
    motion.currentDirection = _targetDirection;
    EaseSpeed(motion, config.walkSpeed, config.speedLerpRate, deltaTime);
    if (worm.ApplyMovementWithBounds(deltaTime)) {
        // The edge cut the move short, so a new way is drawn at once, and the timer restarts to
        // give that way a full interval.
        _targetDirection = GetRandomCardinalDirection(worm);
        _directionTimer = 0;
    }
}

Vec2 WalkState::GetRandomCardinalDirection(BouncerWormView& worm) {
    const Rect arena = worm.GetPlayAreaBounds();
    // Wider than the buffer at which movement stops, so a worm held at that line counts as walled
    // in there. With the arena's right edge at 10 and a buffer of 2, movement stops at x = 8, but
    // right is ruled out from x = 7 on.
    const float room = worm.Config().boundaryBuffer + RoomToCrawl;
    const Vec2 at = worm.Position();
    _directionsToChooseFrom.clear();
    for (const Vec2& direction : _cardinalDirections) {
        const bool isWalled =
            (direction.x < 0 && at.x <= arena.min.x + room) || (direction.x > 0 && at.x >= arena.max.x - room) ||
            (direction.y < 0 && at.y <= arena.min.y + room) || (direction.y > 0 && at.y >= arena.max.y - room);
        // The exact comparison works because the current way is itself one of the four or the
        // negative of one.
        if (direction != -_targetDirection && !isWalled) _directionsToChooseFrom.push_back(direction);
    }
    // Boxed in on three sides, it turns back.
    return _directionsToChooseFrom.empty() ? -_targetDirection : worm.Draws().Pick(_directionsToChooseFrom);
}

bool WalkState::IsPlayerIntersecting(BouncerWormView& worm, float deltaTime) {
    _intersectionCheckTimer += deltaTime;
    const BouncerWormConfig& config = worm.Config();
    // The timer isn't set back here: once the interval is over, the hero is looked for in every
    // frame until the crawl is entered anew.
    if (_intersectionCheckTimer < config.directionChangeInterval) return false;
    const Vec2 offset = worm.PlayerPosition() - worm.Position();
    const float dx = std::abs(offset.x);
    const float dy = std::abs(offset.y);
    const auto isNoticed = [&config](float along, float across) {
        return along > CloseBy && along < config.playerDetectionRange && across < config.playerAlignmentTolerance;
    };
    // First the column, then the row. With a range of 6 and a tolerance of 0.5, a hero at an
    // offset of (0.3, 4) is noticed on the column: 4 lies along it and 0.3 across.
    return isNoticed(dy, dx) || isNoticed(dx, dy);
}

// Run

void RunState::Enter(BouncerWormView& worm) {
    // The target is worked out from this direction, so it has to be set first.
    _runDirection = CalculateRunDirection(worm);
    _targetPosition = CalculateTargetPosition(worm);
    BouncerWormComponent& motion = worm.Motion();
    // The dash sets off at the crawl's speed.
    motion.isRunning = true;
    motion.currentDirection = _runDirection;
    worm.UpdateFacing(_runDirection);
    worm.PlayRunAnimation();
}

void RunState::Exit(BouncerWormView& worm) { worm.Motion().isRunning = false; }

IBouncerWormState* RunState::Update(BouncerWormView& worm) {
    return UpdateRunMovement(worm, worm.DeltaTime()) ? worm.WalkState() : this;
}

void RunState::OnDamage(BouncerWormView& worm, const DamageContext&) { worm.PlayDamageAnimation(); }

void RunState::Pause(BouncerWormView& worm) {
    _savedSpeed = worm.Motion().currentSpeed;
    worm.Motion().currentSpeed = 0;
}

void RunState::Resume(BouncerWormView& worm) { worm.Motion().currentSpeed = _savedSpeed; }

Vec2 RunState::CalculateRunDirection(const BouncerWormView& worm) const {
    const float tolerance = worm.Config().playerAlignmentTolerance;
    const Vec2 offset = worm.PlayerPosition() - worm.Position();
    const Vec2 right{1, 0}, left{-1, 0}, up{0, 1}, down{0, -1};
    // The row is tested first, so a hero within the tolerance on both axes is charged sideways.
    if (std::abs(offset.y) < tolerance) return offset.x > 0 ? right : left;
    if (std::abs(offset.x) < tolerance) return offset.y > 0 ? up : down;
    // Reached only when the hero is off both the row and the column; the dash then takes the
    // longer axis, and up or down on a tie.
    const Vec2 toHero = Normalized(offset);
    if (std::abs(toHero.x) > std::abs(toHero.y)) return toHero.x > 0 ? right : left;
    return toHero.y > 0 ? up : down;
}

Vec2 RunState::CalculateTargetPosition(const BouncerWormView& worm) const {
    const BouncerWormConfig& config = worm.Config();
    // The same shrunken arena limits the movement, so the target is a place the worm may stand.
    // From x = 5 with a run of 8, a right edge at 10 and a buffer of 2, the target is x = 8 and
    // not 13.
    return worm.GetPlayAreaBounds()
        .Expanded(-config.boundaryBuffer)
        .ClosestPoint(worm.Position() + Normalized(_runDirection) * config.runDistance);
}

bool RunState::UpdateRunMovement(BouncerWormView& worm, float deltaTime) {
    // Tested before the move, so the arrival ends the dash in the update after the one that
    // brought the worm there.
    if (Distance(worm.Position(), _targetPosition) <= CloseBy) return true;
    const BouncerWormConfig& config = worm.Config();
    BouncerWormComponent& motion = worm.Motion();
    EaseSpeed(motion, config.runSpeed, config.speedLerpRate, deltaTime);
    // The heading bends towards the target at half the rate of the speed-up.
    motion.currentDirection += (Normalized(_targetPosition - worm.Position()) - motion.currentDirection) *
                               Clamp01(config.speedLerpRate * 0.5f * deltaTime);
    // The move normalizes the heading, so a blended one that is shorter than 1 changes the way and
    // not the pace.
    return worm.ApplyMovementWithBounds(deltaTime);
}

// Death

void BouncerWormDeathState::Enter(BouncerWormView& worm) {
    _deathTimer = 0;
    BouncerWormComponent& motion = worm.Motion();
    motion.currentSpeed = 0;
    motion.isRunning = false;
    worm.AcquireColliderLock(ColliderLockType::Death);
    worm.PlayDeathAnimation();
}

void BouncerWormDeathState::Exit(BouncerWormView& worm) { worm.ReleaseColliderLock(ColliderLockType::Death); }

IBouncerWormState* BouncerWormDeathState::Update(BouncerWormView& worm) {
    _deathTimer += worm.DeltaTime();
    // The state stays current after this, and GiveUp does nothing on a repeated call.
    if (_deathTimer >= worm.Config().deathDuration) worm.GiveUp();
    return this;
}

} // namespace vg::BouncerWorm
