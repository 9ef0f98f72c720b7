/*
 * Steps the shooter's current state once a frame and carries out the change of state that its
 * update asks for. Fight enters the spawn state and steps it at once, and Die switches to the
 * death state and steps that until it has given up the boss.
 */
#include "battle/enemies/bosses/shooter/ShooterBossView.h"

#include "base/math/Random.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"

namespace vg {

void ShooterBossView::Deinitialize() {
    if (_currentState) _currentState->Exit(*this);
    _currentState = nullptr;
    _isPaused = false;
    Boss::Deinitialize();
}

Task<> ShooterBossView::Fight() {
    _isPaused = false;
    // Set directly because TransitionTo would skip Enter if the spawn state were already the
    // current one.
    _currentState = &_spawnState;
    _currentState->Enter(*this);
    // The arena may be ready for it already, as the fight begins.
    Advance();
    co_await EachFrame([this] {
        Advance();
        return true;
    });
}

Task<> ShooterBossView::Die() {
    WatchHero();
    TransitionTo(&_deathState);
    // Entering the death state clears this flag, so it holds here only if that state was already
    // current and had finished.
    if (_deathState.HasGivenUpTheBoss()) co_return;
    co_await EachFrame([this] {
        Advance();
        return !_deathState.HasGivenUpTheBoss();
    });
}

void ShooterBossView::Advance() {
    if (_isPaused || !_currentState) return;
    TransitionTo(_currentState->Update(*this));
}

void ShooterBossView::TransitionTo(IShooterState* newState) {
    if (newState == _currentState) return;
    if (_currentState) _currentState->Exit(*this);
    _currentState = newState;
    if (_currentState) _currentState->Enter(*this);
}

IShooterState* ShooterBossView::GetNextState(float prob1, float prob2, float prob3, IShooterState* state1,
                                             IShooterState* state2, IShooterState* state3) {
    const float weights[] = {prob1, prob2, prob3};
    // In the same order as the weights, since the drawn index picks from here.
    IShooterState* const states[] = {state1, state2, state3};
    return states[PickByWeight(weights, _random.Value())];
}

void ShooterBossView::Pause() {
    _isPaused = true;
    if (_currentState) _currentState->Pause(*this);
}

void ShooterBossView::Resume() {
    _isPaused = false;
    if (_currentState) _currentState->Resume(*this);
}

} // namespace vg
