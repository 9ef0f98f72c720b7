/*
 * Runs the jumper's fight as a state machine. Fight and Die drive Advance frame by frame; it
 * updates the current state and hands the answer to TransitionTo, which exits the old state before
 * entering the new one. While the pause flag is set Advance does nothing, so a fall waits as well.
 */
#include "battle/enemies/bosses/jumper/JumperBossView.h"

#include "battle/context/IPlayableAreaService.h"

namespace vg {

void JumperBossView::Deinitialize() {
    if (_currentState) _currentState->Exit(*this);
    _currentState = nullptr;
    _isPaused = false;
    CrushingBoss::Deinitialize();
}

Task<> JumperBossView::Fight() {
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

Task<> JumperBossView::Die() {
    TransitionTo(&_deathState);
    if (_deathState.HasGivenUpTheBoss()) co_return;
    co_await EachFrame([this] {
        Advance();
        return !_deathState.HasGivenUpTheBoss();
    });
}

void JumperBossView::Advance() {
    if (_isPaused || !_currentState) return;
    TransitionTo(_currentState->Update(*this));
    // Asked of the state just entered, if there was a change, not of the one that gave way.
    if (_currentState->AllowFacingUpdate()) WatchHero();
}

void JumperBossView::TransitionTo(IJumperState* newState) {
    // An attack that chooses itself again has already called its own Enter in Update, so entering
    // it here would start it twice.
    if (newState == _currentState) return;
    if (_currentState) _currentState->Exit(*this);
    // Every state of the jumper is made on the base of its states.
    _currentState = static_cast<JumperStateBase*>(newState);
    if (_currentState) _currentState->Enter(*this);
}

void JumperBossView::Pause() {
    _isPaused = true;
    if (_currentState) _currentState->Pause(*this);
}

void JumperBossView::Resume() {
    _isPaused = false;
    if (_currentState) _currentState->Resume(*this);
}

void JumperBossView::ShowJumpIndicator(Vec2 worldPosition, float fillSeconds) {
    _jumpIndicator.Show(worldPosition, Radius(), fillSeconds);
}

void JumperBossView::StandDown() {
    CrushingBoss::StandDown();
    _dashVfx.SetActive(false);
}

Vec2 JumperBossView::SpotTowardsHero(float distance) const {
    // Near the edge the clamp can leave the spot closer than the distance asked for.
    return Area().ClampPosition(Position() + TowardsHero() * distance, _config.bossRectInset);
}

} // namespace vg
