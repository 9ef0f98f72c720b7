/*
 * Runs the severed head as a small machine of states: it comes out, then alternates between
 * chasing and crushing until the fall is forced on it. Each update returns the state to go on
 * with, itself to stay. The crush differs from the others in that its steps run as a coroutine,
 * and its update merely waits for that to complete. Chase and crush read the same config as the
 * body.
 */
#include "battle/enemies/bosses/robot/RobotHeadStates.h"

#include "base/math/Random.h"
#include "battle/enemies/bosses/robot/RobotHeadView.h"

namespace vg {
namespace {

constexpr std::string_view SpawnClip = "Robobot_Head_Spawn";

} // namespace

// The entrance

void RobotHeadSpawnState::Enter(RobotHeadView& head) {
    _timer = 0;
    head.Play(SpawnClip);
}

IRobotHeadState* RobotHeadSpawnState::Update(RobotHeadView& head) {
    _timer += head.DeltaTime();
    return _timer < head.ClipLength(SpawnClip) ? this : head.ChaseState();
}

// The chase

void RobotHeadChaseState::Enter(RobotHeadView& head) {
    _timer = 0;
    _isPaused = false;
    head.Play("Robobot_Head_Walk");
}

IRobotHeadState* RobotHeadChaseState::Update(RobotHeadView& head) {
    if (_isPaused) return this;
    const RobotBossConfig& config = head.Config();
    const float delta = head.DeltaTime();
    _timer += delta;
    head.StepAtHero(config.headChaseSpeed * delta);
    if (_timer < config.headChaseDuration) return this;
    // With 0.2 and 0.8 four chases in five end in a crush.
    IRobotHeadState* next =
        head.GetNextState(config.headChaseToChase, config.headChaseToCrush, this, head.CrushState());
    // A chase that follows a chase starts over.
    if (next == this) Enter(head);
    return next;
}

// The crush

void RobotHeadCrushState::Enter(RobotHeadView& head) {
    _isExiting = _impactFired = false;
    // The old routine has to go first: the argument of emplace is evaluated before emplace clears
    // the old value, so two crushes would exist for a moment.
    _routine.reset();
    _routine.emplace(PerformCrush(&head));
}

IRobotHeadState* RobotHeadCrushState::Update(RobotHeadView& head) {
    if (!_routine || !_routine->IsCompleted()) return this;
    // What went wrong in the crush goes on to the fight.
    std::exchange(_routine, std::nullopt)->Result();
    // The end of every attack takes a draw, this one's too, though the chase always follows it.
    head.Draws().Value();
    return head.ChaseState();
}

void RobotHeadCrushState::Exit(RobotHeadView&) {
    _isExiting = true;
    // Destroying the task stops the crush at whichever step it has reached, such as when the head
    // dies in mid-leap.
    _routine.reset();
}

Task<> RobotHeadCrushState::PerformCrush(RobotHeadView* head) {
    const RobotBossConfig& config = head->Config();
    // Lives in the coroutine's frame, so it lasts through both awaits.
    const CrushPlan plan{.clip = "Robobot_Head_Crush",
                         .referenceLength = config.headCrushAnimationRefLength,
                         .length = config.headCrushAnimationLength,
                         .totalFrames = config.headCrushAnimationTotalFrames,
                         .indicationFrame = config.headCrushIndicationTrigger,
                         .translateFrame = config.headCrushTranslateTrigger,
                         .lockFrame = config.headCrushLockTrigger,
                         .impactFrame = config.headCrushImpactTrigger,
                         .settleTime = config.headCrushSettleTime,
                         .inset = config.headCrushRectInset,
                         .rotId = config.headCrushRotBulletId,
                         .rotRadius = config.headCrushRotRadius,
                         .rotDuration = config.headCrushRotDuration,
                         .rotDamageMultiplier = config.headCrushRotDamageMultiplier};
    const float late = co_await head->Leap(plan);
    // Set only after the leap has run to its end; a crush stopped earlier leaves it false. It
    // stays true until the next crush is entered.
    _impactFired = true;
    co_await head->Recover(plan, late);
}

// The fall

void RobotHeadDeathState::Enter(RobotHeadView& head) {
    _timer = 0;
    _destroyedAdded = false;
    // Used up by this one death, so the request has to come before the state is entered, and a
    // later fall plays its clip again.
    if (std::exchange(_instant, false)) {
        // Given up within Enter already, so the head is finished without a single update, and the
        // test in Update can't mark it again.
        _destroyedAdded = true;
        head.MarkAsDestroyed();
        return;
    }
    head.Play("Robobot_Head_Death");
}

IRobotHeadState* RobotHeadDeathState::Update(RobotHeadView& head) {
    _timer += head.DeltaTime();
    if (_timer >= head.Config().headDeathAnimationDuration && !_destroyedAdded) {
        _destroyedAdded = true;
        head.MarkAsDestroyed();
    }
    return this;
}

} // namespace vg
