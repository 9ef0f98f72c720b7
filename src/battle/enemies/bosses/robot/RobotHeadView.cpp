/*
 * Runs the head's fight as a state machine: a coroutine steps the current state once a frame, and
 * the state that its update returns is the one to be in next. Fight starts from the spawn state,
 * while Die forces the death state and goes on stepping until that state has given up the head.
 * Both go through Advance, which does nothing while the head is paused or has no state.
 */
#include "battle/enemies/bosses/robot/RobotHeadView.h"

#include "base/math/Random.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"

namespace vg {

Task<> RobotHeadView::Fight() {
    _isPaused = false;
    AdoptHealthPool();
    ChangeState(&_spawnState);
    co_await EachFrame([this] {
        Advance();
        return true;
    });
}

Task<> RobotHeadView::Die() {
    // A head that falls while out of sight is gone at once.
    if (_currentState == &_crushState && !_crushState.HasImpactFired()) _deathState.PrepareInstant();
    // The check above reads the state that the head falls from, so it has to come before this line
    // replaces it.
    ChangeState(&_deathState);
    if (_deathState.HasGivenUpTheHead()) co_return;
    co_await EachFrame([this] {
        Advance();
        return !_deathState.HasGivenUpTheHead();
    });
}

bool RobotHeadView::IsDefeated() const {
    const auto* redirect = TryGet<DamageRedirectComponent>();
    // Without a redirect the base class alone decides. With one, a target that no longer exists or
    // is tagged dead defeats the head too.
    return CrushingBoss::IsDefeated() ||
           (redirect && (!_world.IsAlive(redirect->target) || _world.Has<IsDeadTagComponent>(redirect->target)));
}

void RobotHeadView::SetAirborne(bool isAirborne) {
    CrushingBoss::SetAirborne(isAirborne);
    // So that the hero aims at the body meanwhile.
    if (isAirborne)
        AddAll<IsSpawningTag>();
    else
        _world.Remove<IsSpawningTag>(GetEntity());
}

void RobotHeadView::Deinitialize() {
    // Exit is handed this view, so it runs before the base class tears it down.
    if (_currentState) _currentState->Exit(*this);
    _currentState = nullptr;
    CrushingBoss::Deinitialize();
}

void RobotHeadView::AdoptHealthPool() {
    const auto* fresh = TryGet<FreshlySpawnedComponent>();
    const auto* body = fresh ? _world.Find<DamageRedirectComponent>(fresh->metadata.spawnerEntity) : nullptr;
    // Copies the target out of the spawner's own redirect, so that both point at the same entity.
    // When there is no spawner or no redirect to copy, nothing is set.
    if (body) Set(DamageRedirectComponent{.target = body->target});
}

void RobotHeadView::Advance() {
    if (_isPaused || !_currentState) return;
    if (IRobotHeadState* next = _currentState->Update(*this); next != _currentState) ChangeState(next);
}

// Doesn't filter out the current state: passing it again would exit and re-enter it, which is why
// Advance compares first.
void RobotHeadView::ChangeState(IRobotHeadState* newState) {
    if (_currentState) _currentState->Exit(*this);
    _currentState = newState;
    if (_currentState) _currentState->Enter(*this);
}

IRobotHeadState* RobotHeadView::GetNextState(float prob1, float prob2, IRobotHeadState* state1,
                                             IRobotHeadState* state2) {
    const float weights[] = {prob1, prob2};
    return PickByWeight(weights, _random.Value()) == 0 ? state1 : state2;
}

void RobotHeadView::Pause() {
    _isPaused = true;
    if (_currentState) _currentState->Pause(*this);
}

void RobotHeadView::Resume() {
    _isPaused = false;
    if (_currentState) _currentState->Resume(*this);
}

} // namespace vg
