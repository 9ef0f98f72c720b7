#pragma once

#include "base/tasks/Task.h"
#include "battle/enemies/bosses/jumper/IJumperState.h"

#include <optional>

namespace vg {

/// Hidden and untouchable until the arena is ready for it; then straight on to its first attack.
class JumperSpawnState final : public JumperStateBase {
public:
    void Enter(JumperBossView& boss) override;
    void Exit(JumperBossView& boss) override;
    IJumperState* Update(JumperBossView& boss) override;
};

/// What the hops, the crush and the dashes share: a routine that runs on the jumper's clock, a step a frame, started as
/// the state is entered and stopped as it is left; the state that follows is taken up in the frame in which it ends.
class JumperAttackState : public JumperStateBase {
public:
    void Exit(JumperBossView& boss) override;
    IJumperState* Update(JumperBossView& boss) final;
    void Pause(JumperBossView&) final { _isPaused = true; }
    void Resume(JumperBossView&) final { _isPaused = false; }

protected:
    /// Starts the routine afresh.
    void Begin(Task<> routine);

    bool _isExiting = false;
    bool _isPaused = false;

private:
    /// Once the routine has ended: the state to follow; this one to start over.
    [[nodiscard]] virtual IJumperState* DecideNextState(JumperBossView& boss) = 0;

    std::optional<Task<>> _routine;
};

/// A series of hops at the hero, each announced by a mark where it lands.
class JumpState final : public JumperAttackState {
public:
    void Enter(JumperBossView& boss) override;
    void Exit(JumperBossView& boss) override;
    [[nodiscard]] bool AllowFacingUpdate() const override { return !_isJumping; }

private:
    Task<> PerformJumpSeries(JumperBossView* boss);
    Task<> PerformSingleJump(JumperBossView* boss);
    IJumperState* DecideNextState(JumperBossView& boss) override;

    int _currentJumpCount = 0;
    bool _isJumping = false;
};

/// Up out of sight, down on the hero: rot where it lands, and a ring of bullets.
class CrushState final : public JumperAttackState {
public:
    void Enter(JumperBossView& boss) override;

private:
    Task<> PerformCrush(JumperBossView* boss);
    IJumperState* DecideNextState(JumperBossView& boss) override;
};

/// A series of dashes, each prepared by an aim line that grows towards the hero.
class DashState final : public JumperAttackState {
public:
    void Enter(JumperBossView& boss) override;
    void Exit(JumperBossView& boss) override;
    [[nodiscard]] bool AllowFacingUpdate() const override { return !_isDashing; }

private:
    Task<> PerformDashSeries(JumperBossView* boss);
    Task<> PerformSingleDash(JumperBossView* boss);
    IJumperState* DecideNextState(JumperBossView& boss) override;

    int _currentDashCount = 0;
    bool _isDashing = false;
};

/// Plays its fall and then gives the boss up. It never leaves by itself.
class JumperDeathState final : public JumperStateBase {
public:
    void Enter(JumperBossView& boss) override;
    void Exit(JumperBossView&) override {}
    IJumperState* Update(JumperBossView& boss) override;
    /// It falls facing the way it last looked.
    [[nodiscard]] bool AllowFacingUpdate() const override { return false; }

    [[nodiscard]] bool HasGivenUpTheBoss() const { return _destroyedAdded; }

private:
    float _deathTimer = 0;
    float _deathDuration = 0;
    bool _destroyedAdded = false;
};

} // namespace vg
