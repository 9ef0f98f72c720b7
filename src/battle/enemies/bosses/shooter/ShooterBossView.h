#pragma once

#include "battle/enemies/bosses/kit/Boss.h"
#include "battle/enemies/bosses/shooter/ShooterBossConfig.h"
#include "battle/enemies/bosses/shooter/ShooterStates.h"

namespace vg {

/// The boss that stands its ground and fills the arena with shots: lines that fly as a front, rings with a turning
/// gap, and a stream at the hero.
///
/// It fights as a machine of five states, which it updates on its own clock: the clock stands still while it is
/// frozen. A fall takes over from any state before that state's update, and the fall counts that frame already.
class ShooterBossView final : public Boss {
public:
    using Boss::Boss;

    // For its states
    [[nodiscard]] const ShooterBossConfig& Config() const { return _config; }
    [[nodiscard]] IShooterState* SpawnState() { return &_spawnState; }
    [[nodiscard]] IShooterState* BouncyWaveState() { return &_bouncyWaveState; }
    [[nodiscard]] IShooterState* RingOfDeathState() { return &_ringOfDeathState; }
    [[nodiscard]] IShooterState* WavyTurretState() { return &_wavyTurretState; }
    [[nodiscard]] IShooterState* DeathState() { return &_deathState; }
    /// The hero's position as of this frame; where it was last seen while there is none.
    [[nodiscard]] Vec2 PlayerPosition() const { return HeroPosition(); }
    using Boss::ContactDamage;
    using Boss::IsVerticalLevel;
    /// Leaves the current state for another one; nothing when it is the same.
    void TransitionTo(IShooterState* newState);
    /// Draws one of three states by their weights, which need not add up to 1; the first when they are all 0.
    [[nodiscard]] IShooterState* GetNextState(float prob1, float prob2, float prob3, IShooterState* state1,
                                              IShooterState* state2, IShooterState* state3);
    using Boss::AcquireColliderLock;
    using Boss::ReleaseColliderLock;
    using Boss::SetBossVisualsActive;
    /// Once: the battle then gives the boss back.
    void MarkAsDestroyed() { AddAll<IsDestroyedComponent>(); }
    void Pause() override;
    void Resume() override;

    using Behaviour::DeltaTime;
    using Boss::ClipLength;
    using Boss::Damage;
    using Boss::Play;
    using Boss::Position;
    using Boss::TowardsHero;
    template <class Request> void Publish(Request request) { _world.Publish(std::move(request)); }
    [[nodiscard]] bool IsBossSpawnPhaseComplete() const { return Get<BossSpawnPhaseComponent>().spawnPhaseComplete; }

private:
    void Deinitialize() override;
    Task<> Fight() override;
    /// It goes on turning to the hero as it dies.
    Task<> Die() override;
    /// One update of the current state, and the change that it asks for.
    void Advance();

    const ShooterBossConfig& _config = Service<ShooterBossConfig>();
    ShooterSpawnState _spawnState;
    class BouncyWaveState _bouncyWaveState;
    class RingOfDeathState _ringOfDeathState;
    class WavyTurretState _wavyTurretState;
    ShooterDeathState _deathState;
    IShooterState* _currentState = nullptr;
    bool _isPaused = false;
};

} // namespace vg
