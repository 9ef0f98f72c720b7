#pragma once

#include "battle/enemies/bosses/kit/CrushingBoss.h"
#include "battle/enemies/bosses/robot/RobotBossConfig.h"
#include "battle/enemies/bosses/robot/RobotHeadStates.h"

namespace vg {

/// The robot's head, on its own: it chases the hero and drops on them from the sky. Its hits are paid from the body's
/// health pool, and it goes when that is empty.
///
/// It fights as a machine of four states, which it updates on its own clock: the clock stands still while it is
/// frozen. A fall takes over from any state before that state's update, and the fall counts that frame already.
class RobotHeadView final : public CrushingBoss {
public:
    using CrushingBoss::CrushingBoss;

    /// A hit only colours the head: it doesn't squash.
    void OnDamage(const DamageContext& damage) override { FlashHit(damage); }

    // For its states
    [[nodiscard]] const RobotBossConfig& Config() const { return _config; }
    [[nodiscard]] IRobotHeadState* SpawnState() { return &_spawnState; }
    [[nodiscard]] IRobotHeadState* ChaseState() { return &_chaseState; }
    [[nodiscard]] IRobotHeadState* CrushState() { return &_crushState; }
    [[nodiscard]] IRobotHeadState* DeathState() { return &_deathState; }
    void ChangeState(IRobotHeadState* newState);
    /// Draws one of two states by their weights; the first when both are 0.
    [[nodiscard]] IRobotHeadState* GetNextState(float prob1, float prob2, IRobotHeadState* state1,
                                                IRobotHeadState* state2);
    using Boss::AcquireColliderLock;
    using Boss::ContactDamage;
    using Boss::ReleaseColliderLock;
    /// Once: the battle then gives the head back.
    void MarkAsDestroyed() { AddAll<IsDestroyedComponent>(); }
    void Pause() override;
    void Resume() override;

    using Behaviour::DeltaTime;
    using Boss::ClipLength;
    using Boss::Play;
    using Boss::StepAtHero;
    using CrushingBoss::Leap;
    using CrushingBoss::Recover;
    [[nodiscard]] Random& Draws() { return _random; }

private:
    Task<> Fight() override;
    Task<> Die() override;
    [[nodiscard]] bool IsDefeated() const override;
    [[nodiscard]] NoHero WithoutHero() const override { return NoHero::Itself; }
    void SetAirborne(bool isAirborne) override;
    void Deinitialize() override;

    void AdoptHealthPool();
    void Advance();

    const RobotBossConfig& _config = Service<RobotBossConfig>();
    RobotHeadSpawnState _spawnState;
    RobotHeadChaseState _chaseState;
    RobotHeadCrushState _crushState;
    RobotHeadDeathState _deathState;
    IRobotHeadState* _currentState = nullptr;
    bool _isPaused = false;
};

} // namespace vg
