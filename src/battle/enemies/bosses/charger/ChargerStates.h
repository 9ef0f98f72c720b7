#pragma once

#include "base/math/Vec2.h"
#include "base/tasks/Task.h"
#include "battle/enemies/bosses/charger/IChargerState.h"

#include <optional>

namespace vg {

/// Hidden and untouchable until the arena is ready for it; then straight on to its first action.
class ChargerSpawnState final : public IChargerState {
public:
    void Enter(ChargerBossView& boss) override;
    void Exit(ChargerBossView& boss) override;
    IChargerState* Update(ChargerBossView& boss) override;
    void Pause(ChargerBossView&) override {}
    void Resume(ChargerBossView&) override {}

private:
    static IChargerState* GetInitialState(ChargerBossView& boss);
};

/// Plods after the hero.
class ChargerChaseState final : public IChargerState {
public:
    void Enter(ChargerBossView& boss) override;
    void Exit(ChargerBossView&) override {}
    IChargerState* Update(ChargerBossView& boss) override;
    void Pause(ChargerBossView&) override { _isPaused = true; }
    void Resume(ChargerBossView&) override { _isPaused = false; }

private:
    void DecideNextState(ChargerBossView& boss);

    float _stateTimer = 0;
    IChargerState* _nextState = nullptr;
    bool _isPaused = false;
};

/// Aims along a growing line, locks a spot a moment before the wind-up ends, rushes at it and bursts there.
class ChargeState final : public IChargerState {
public:
    void Enter(ChargerBossView& boss) override;
    /// Stops the charge wherever it is.
    void Exit(ChargerBossView& boss) override;
    IChargerState* Update(ChargerBossView& boss) override;
    [[nodiscard]] bool AllowFacingUpdate() const override { return !_isCharging; }
    void Pause(ChargerBossView&) override { _isPaused = true; }
    void Resume(ChargerBossView&) override { _isPaused = false; }

private:
    /// Runs on the charger's clock, a step a frame, and ends when the rest after the burst is over.
    Task<> PerformCharge(ChargerBossView* boss);
    /// The wind-up: the line grows towards the hero, and turns only to the spot once that is locked.
    Task<> PreparationPhase(ChargerBossView* boss);
    void LockTarget(ChargerBossView& boss);
    void DecideNextState(ChargerBossView& boss);

    IChargerState* _nextState = nullptr;
    bool _isCharging = false;
    bool _isExiting = false;
    bool _isPaused = false;
    std::optional<Task<>> _coroutine;
    bool _targetLocked = false;
    Vec2 _lockedTargetPosition;
};

/// Stamps, and brings rocks down on the arena one after another, now and then on the hero.
class StompState final : public IChargerState {
public:
    /// The most rocks that one stomp brings down; any beyond them still take their aim, and fall nowhere.
    static constexpr int MAX_ROCKS = 2000;

    void Enter(ChargerBossView& boss) override;
    /// Rocks already falling go on and still hurt.
    void Exit(ChargerBossView& boss) override;
    IChargerState* Update(ChargerBossView& boss) override;
    [[nodiscard]] bool AllowFacingUpdate() const override { return !_isStomping; }
    void Pause(ChargerBossView&) override { _isPaused = true; }
    void Resume(ChargerBossView&) override { _isPaused = false; }

private:
    Task<> PerformStomp(ChargerBossView* boss);
    void SpawnSingleRock(ChargerBossView& boss);
    static Vec2 CalculateRockTargetPosition(ChargerBossView& boss);
    void DecideNextState(ChargerBossView& boss);

    IChargerState* _nextState = nullptr;
    bool _isStomping = false;
    bool _isExiting = false;
    bool _isPaused = false;
    std::optional<Task<>> _coroutine;
    int _activeRockCount = 0;
};

/// Plays its fall and then gives the boss up. It never leaves by itself.
class ChargerDeathState final : public IChargerState {
public:
    void Enter(ChargerBossView& boss) override;
    void Exit(ChargerBossView&) override {}
    IChargerState* Update(ChargerBossView& boss) override;
    /// It falls facing the way it last looked.
    [[nodiscard]] bool AllowFacingUpdate() const override { return false; }
    void Pause(ChargerBossView&) override {}
    void Resume(ChargerBossView&) override {}

    [[nodiscard]] bool HasGivenUpTheBoss() const { return _destroyedAdded; }

private:
    float _deathTimer = 0;
    float _deathDuration = 0;
    bool _destroyedAdded = false;
};

} // namespace vg
