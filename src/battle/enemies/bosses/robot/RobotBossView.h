#pragma once

#include "battle/enemies/bosses/kit/Boss.h"
#include "battle/enemies/bosses/robot/RobotBossConfig.h"
#include "battle/enemies/bosses/robot/RobotBossStates.h"

namespace vg {

/// The boss with two phases, each fought against a health pool of its own. Whole, it chases the hero and fires bouncing
/// shots along aim lines. Then it loses its head, and the body roams and fires blindly while the head hunts.
///
/// It fights as a machine of eight states, which it updates on its own clock: the clock stands still while it is
/// frozen. An emptied pool, and a fall, take over from a state before that state's update, and the state that they
/// bring counts that frame already.
class RobotBossView final : public Boss {
public:
    using Boss::Boss;

    /// A hit only colours the robot: its body doesn't squash.
    void OnDamage(const DamageContext& damage) override { FlashHit(damage); }

    // For its states
    [[nodiscard]] const RobotBossConfig& Config() const { return _config; }
    [[nodiscard]] IRobotBossState* SpawnState() { return &_spawnState; }
    [[nodiscard]] IRobotBossState* ChaseState() { return &_chaseState; }
    [[nodiscard]] IRobotBossState* ShootSingleState() { return &_shootSingleState; }
    [[nodiscard]] IRobotBossState* ShootMultiState() { return &_shootMultiState; }
    [[nodiscard]] IRobotBossState* DeathSplitState() { return &_deathSplitState; }
    [[nodiscard]] IRobotBossState* ReviveState() { return &_reviveState; }
    [[nodiscard]] IRobotBossState* MoveShootState() { return &_moveShootState; }
    [[nodiscard]] IRobotBossState* BodyDeathState() { return &_bodyDeathState; }
    void ChangeState(IRobotBossState* newState);
    /// Draws the state to follow by the three weights, which need not add up to 1; the first when they are all 0.
    [[nodiscard]] IRobotBossState* GetNextState(float prob1, float prob2, float prob3, IRobotBossState* state1,
                                                IRobotBossState* state2, IRobotBossState* state3);
    /// Where the hero is; where the robot is while there is none.
    [[nodiscard]] Vec2 GetPlayerPosition() const { return HeroPosition(); }
    using Boss::ContactDamage;
    [[nodiscard]] Entity SharedHealthEntity() const { return _sharedHealthEntity; }
    /// Replaces the pool that takes the robot's hits by one with a share of its health; the last one's emptying kills
    /// the body.
    std::int64_t OpenHealthPool(float share, bool isLast);
    using Boss::AcquireColliderLock;
    using Boss::ReleaseColliderLock;
    using Boss::SetBossVisualsActive;
    /// The body looks that way, and stays so, whatever the hero does.
    void SetFacingOverride(Vec2 direction) { Face(direction); }
    void ClearFacingOverride() { WatchHero(); }
    void Pause() override;
    void Resume() override;

    /// The aim line of a volley's shot of that number, made when first needed.
    AimLine& LineAt(std::size_t index);
    void HideAimLines();
    void FadeOutAimLines(float seconds);
    void Fire(SpawnRigidbodyBulletRequest shot, Vec2 direction);
    using Behaviour::DeltaTime;
    using Boss::Area;
    using Boss::ClipLength;
    using Boss::Damage;
    using Boss::HeroPosition;
    using Boss::PieceMetadata;
    using Boss::Play;
    using Boss::PlayStretched;
    using Boss::Position;
    using Boss::Radius;
    using Boss::SetClipSpeed;
    using Boss::SetPosition;
    using Boss::StepAtHero;
    using Boss::TowardsHero;
    template <class Request> void Publish(Request request) { _world.Publish(std::move(request)); }
    [[nodiscard]] Random& Draws() { return _random; }
    [[nodiscard]] bool IsBossSpawnPhaseComplete() const { return Get<BossSpawnPhaseComponent>().spawnPhaseComplete; }
    /// Once: the battle then gives the boss back.
    void MarkAsDestroyed() { AddAll<IsDestroyedComponent>(); }

private:
    Task<> Fight() override;
    Task<> Die() override;
    /// An emptied pool kills the body at once, but the revival plays out before it falls.
    [[nodiscard]] bool IsDefeated() const override {
        return _currentState && _currentState != &_reviveState && Boss::IsDefeated();
    }
    [[nodiscard]] NoHero WithoutHero() const override { return NoHero::Itself; }
    /// The split begins in the first frame of a chase or an attack after the first pool has gone.
    void Review() override;
    void Deinitialize() override;
    void Advance();
    /// The first pool holds what the second one leaves of the robot's health; its emptying kills only the pool.
    void CreatePhase1Pool() { OpenHealthPool(1 - _config.bodyPhase2HealthRatio, false); }

    const RobotBossConfig& _config = Service<RobotBossConfig>();
    std::vector<AimLine*> _aimLines;
    Entity _sharedHealthEntity;
    RobotBossSpawnState _spawnState;
    RobotBossChaseState _chaseState;
    RobotBossShootSingleState _shootSingleState;
    RobotBossShootMultiState _shootMultiState;
    RobotBossDeathSplitState _deathSplitState;
    RobotBodyReviveState _reviveState;
    RobotBodyMoveShootState _moveShootState;
    RobotBodyDeathState _bodyDeathState;
    IRobotBossState* _currentState = nullptr;
    bool _isPaused = false;
};

} // namespace vg
