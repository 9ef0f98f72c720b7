/*
 * Drives the robot's states and owns what they share: the current state, the health pool and the
 * aim lines. Fight opens the first pool, enters the entrance and then advances the machine once a
 * frame; Review and Die force the two changes that no state decides for itself, the split and the
 * fall. Every change goes through ChangeState, so the state left behind can clean up first.
 */
#include "battle/enemies/bosses/robot/RobotBossView.h"

#include "base/math/Random.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"

#include <cmath>

namespace vg {

Task<> RobotBossView::Fight() {
    _isPaused = false;
    CreatePhase1Pool();
    ChangeState(&_spawnState);
    // The arena may be ready for it already, as the fight begins.
    Advance();
    // Never finishes by itself; the fight lasts until something outside ends this task.
    co_await EachFrame([this] {
        Advance();
        return true;
    });
}

Task<> RobotBossView::Die() {
    ChangeState(&_bodyDeathState);
    if (_bodyDeathState.HasGivenUpTheBoss()) co_return;
    co_await EachFrame([this] {
        Advance();
        return !_bodyDeathState.HasGivenUpTheBoss();
    });
}

void RobotBossView::Review() {
    // Only these states can lead to the split. Once it has begun the check fails, so an emptied
    // pool can't start it twice.
    const bool isWhole =
        _currentState == &_chaseState || _currentState == &_shootSingleState || _currentState == &_shootMultiState;
    if (isWhole && _world.Has<IsDeadTagComponent>(_sharedHealthEntity)) ChangeState(&_deathSplitState);
}

void RobotBossView::Deinitialize() {
    if (_currentState) _currentState->Exit(*this);
    _currentState = nullptr;
    // The pool is an entity of its own, so it has to be destroyed along with the robot. The
    // exchange leaves no stale handle behind.
    _world.Destroy(std::exchange(_sharedHealthEntity, {}));
    Boss::Deinitialize();
}

void RobotBossView::Advance() {
    if (_isPaused || !_currentState) return;
    // One update a frame: a state chosen here gets its first update in the next one.
    if (IRobotBossState* next = _currentState->Update(*this); next != _currentState) ChangeState(next);
}

void RobotBossView::ChangeState(IRobotBossState* newState) {
    if (_currentState) _currentState->Exit(*this);
    // Already set when Enter runs, so the new state sees itself as the current one.
    _currentState = newState;
    if (_currentState) _currentState->Enter(*this);
}

IRobotBossState* RobotBossView::GetNextState(float prob1, float prob2, float prob3, IRobotBossState* state1,
                                             IRobotBossState* state2, IRobotBossState* state3) {
    const float weights[] = {prob1, prob2, prob3};
    IRobotBossState* const states[] = {state1, state2, state3};
    return states[PickByWeight(weights, _random.Value())];
}

void RobotBossView::Pause() {
    _isPaused = true;
    if (_currentState) _currentState->Pause(*this);
}

void RobotBossView::Resume() {
    _isPaused = false;
    if (_currentState) _currentState->Resume(*this);
}

std::int64_t RobotBossView::OpenHealthPool(float share, bool isLast) {
    const auto maxHealth = static_cast<double>(Get<InitialHealthComponent>().maxHealth);
    // Rounded up, so a share above 0 of some health gives at least 1. A maximum of 101 split in
    // halves makes two pools of 51, together one more than the whole.
    const auto health = SaturatingCast<std::int64_t>(std::ceil(maxHealth * static_cast<double>(share)));
    _world.Destroy(_sharedHealthEntity);
    _sharedHealthEntity = _world.CreateWith(HealthComponent{health}, InitialHealthComponent{health});
    // Points hits at the new pool, in place of the one just destroyed.
    Set(DamageRedirectComponent{.target = _sharedHealthEntity, .shouldKillSourceOnDeath = isLast});
    return health;
}

AimLine& RobotBossView::LineAt(std::size_t index) {
    while (_aimLines.size() <= index) _aimLines.push_back(&AddMarker<AimLine>("views/parts/aim_line"));
    // Lines are kept and reused by later volleys. The list holds pointers, so its growth doesn't
    // move a line that a caller already refers to.
    return *_aimLines[index];
}

void RobotBossView::HideAimLines() {
    for (AimLine* line : _aimLines) line->Hide();
}

void RobotBossView::FadeOutAimLines(float seconds) {
    for (AimLine* line : _aimLines) line->FadeOut(seconds);
}

// Takes its own copy and fills in place, direction and owner, so a fan can pass the same request
// for each of its shots.
void RobotBossView::Fire(SpawnRigidbodyBulletRequest shot, Vec2 direction) {
    shot.position = Position();
    shot.direction = direction;
    shot.ownerEntityId = GetEntity();
    _world.Publish(std::move(shot));
}

} // namespace vg
