#pragma once

#include "base/math/Rect.h"
#include "base/math/Vec2.h"
#include "battle/enemies/bosses/robot/IRobotBossState.h"
#include "combat/components/BulletRequests.h"

namespace vg {

/// Hidden and untouchable until the arena is ready for it, then rising, then on to its chase.
class RobotBossSpawnState final : public RobotBossStateBase {
public:
    void Enter(RobotBossView& boss) override;
    void Exit(RobotBossView&) override {}
    IRobotBossState* Update(RobotBossView& boss) override;

private:
    float _animationTimer = 0;
    bool _hasSpawnAnimationStarted = false;
};

/// Walks at the hero.
class RobotBossChaseState final : public RobotBossStateBase {
public:
    void Enter(RobotBossView& boss) override;
    void Exit(RobotBossView&) override {}
    IRobotBossState* Update(RobotBossView& boss) override;
    void Pause(RobotBossView&) override { _isPaused = true; }
    void Resume(RobotBossView&) override { _isPaused = false; }

private:
    float _timer = 0;
    bool _isPaused = false;
};

/// What the single shot and the fan share: aim lines that follow the hero through the wind-up, the volley as it ends,
/// and an end delay, all on one clock counted from the attack's start.
class RobotBossShootState : public RobotBossStateBase {
public:
    void Enter(RobotBossView& boss) override;
    /// Its lines go with it, even those still fading.
    void Exit(RobotBossView& boss) override;
    IRobotBossState* Update(RobotBossView& boss) final;
    void Pause(RobotBossView&) final { _isPaused = true; }
    void Resume(RobotBossView&) final { _isPaused = false; }

protected:
    struct Volley {
        SpawnRigidbodyBulletRequest shot;
        /// A fan spreads its shots around the aim; a single shot goes along the aim itself, which is nothing while the
        /// robot stands on the hero or there is no hero.
        bool isFan = false;
        int count = 1;
        float spread = 0;
        float windup = 0;
        float endDelay = 0;
        float lineWidth = 1;
    };

private:
    [[nodiscard]] virtual Volley GetVolley(RobotBossView& boss) const = 0;
    [[nodiscard]] virtual IRobotBossState* DecideNextState(RobotBossView& boss) = 0;

    Volley _volley;
    float _timer = 0;
    bool _isPaused = false;
    bool _hasFired = false;
};

/// One bouncing shot along an aim line.
class RobotBossShootSingleState final : public RobotBossShootState {
    Volley GetVolley(RobotBossView& boss) const override;
    IRobotBossState* DecideNextState(RobotBossView& boss) override;
};

/// A fan of bouncing shots, one aim line for each.
class RobotBossShootMultiState final : public RobotBossShootState {
    Volley GetVolley(RobotBossView& boss) const override;
    IRobotBossState* DecideNextState(RobotBossView& boss) override;
};

/// Loses its head: a new pool for the rest of the fight, a new name, and the head in the middle of the arena.
class RobotBossDeathSplitState final : public RobotBossStateBase {
public:
    void Enter(RobotBossView& boss) override;
    void Exit(RobotBossView&) override {}
    IRobotBossState* Update(RobotBossView& boss) override;

private:
    static void ReviveAsBody(RobotBossView& boss);
    static void SpawnHead(RobotBossView& boss);

    float _timer = 0;
    bool _hasSpawned = false;
};

/// The body gets up; it can't fall before it has.
class RobotBodyReviveState final : public RobotBossStateBase {
public:
    void Enter(RobotBossView& boss) override;
    void Exit(RobotBossView&) override {}
    IRobotBossState* Update(RobotBossView& boss) override;

private:
    float _timer = 0;
};

/// Roams the arena in straight lines that turn back at its edges, firing a bouncing shot now and then, anywhere.
class RobotBodyMoveShootState final : public RobotBossStateBase {
public:
    void Enter(RobotBossView& boss) override;
    void Exit(RobotBossView&) override {}
    IRobotBossState* Update(RobotBossView& boss) override;
    void Pause(RobotBossView&) override { _isPaused = true; }
    void Resume(RobotBossView&) override { _isPaused = false; }

private:
    void ChangeDirection(RobotBossView& boss);
    /// Any way round, evenly.
    static Vec2 RandomDir(RobotBossView& boss);

    float _shootTimer = 0;
    float _dirChangeTimer = 0;
    float _dirChangeDuration = 0;
    Vec2 _moveDir;
    bool _isPaused = false;
    /// The arena as the roaming began, shrunk by the body's own size.
    Rect _arenaBounds;
};

/// Plays the body's fall and then gives the boss up. It never leaves by itself.
class RobotBodyDeathState final : public RobotBossStateBase {
public:
    void Enter(RobotBossView& boss) override;
    void Exit(RobotBossView&) override {}
    IRobotBossState* Update(RobotBossView& boss) override;

    [[nodiscard]] bool HasGivenUpTheBoss() const { return _destroyedAdded; }

private:
    float _timer = 0;
    bool _destroyedAdded = false;
};

} // namespace vg
