/*
 * Drives the charger's state machine: Advance updates the current state, and TransitionTo swaps it
 * for the one that the update returns, with Exit before Enter. Fight sets the spawn state
 * directly, while Die goes through TransitionTo, so that the attack it cuts short still cleans up.
 */
#include "battle/enemies/bosses/charger/ChargerBossView.h"

#include "base/math/Random.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"

namespace vg {

void ChargerBossView::Deinitialize() {
    // Comes before the base's teardown, since a state's Exit still uses the boss to release locks
    // and hide markers.
    if (_currentState) _currentState->Exit(*this);
    _currentState = nullptr;
    _isPaused = false;
    Boss::Deinitialize();
}

Task<> ChargerBossView::Fight() {
    _isPaused = false;
    _currentState = &_spawnState;
    _currentState->Enter(*this);
    // The arena may be ready for it already, as the fight begins.
    Advance();
    co_await EachFrame([this] {
        Advance();
        return true;
    });
}

Task<> ChargerBossView::Die() {
    TransitionTo(&_deathState);
    if (_deathState.HasGivenUpTheBoss()) co_return;
    co_await EachFrame([this] {
        Advance();
        return !_deathState.HasGivenUpTheBoss();
    });
}

void ChargerBossView::Advance() {
    if (_isPaused || !_currentState) return;
    TransitionTo(_currentState->Update(*this));
    // Asked after the change, so a state that was just entered already decides whether the charger
    // turns.
    if (_currentState->AllowFacingUpdate()) WatchHero();
}

void ChargerBossView::TransitionTo(IChargerState* newState) {
    if (newState == _currentState) return;
    if (_currentState) _currentState->Exit(*this);
    _currentState = newState;
    if (_currentState) _currentState->Enter(*this);
}

IChargerState* ChargerBossView::GetNextState(float prob1, float prob2, float prob3) {
    const float weights[] = {prob1, prob2, prob3};
    // In the order of the weights, as the picked index serves for both.
    IChargerState* const states[] = {&_chaseState, &_chargeState, &_stompState};
    return states[PickByWeight(weights, _random.Value())];
}

void ChargerBossView::Pause() {
    _isPaused = true;
    if (_currentState) _currentState->Pause(*this);
}

void ChargerBossView::Resume() {
    _isPaused = false;
    if (_currentState) _currentState->Resume(*this);
}

} // namespace vg
