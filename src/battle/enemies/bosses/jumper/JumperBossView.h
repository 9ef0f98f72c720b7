#pragma once

#include "battle/enemies/bosses/jumper/JumperBossConfig.h"
#include "battle/enemies/bosses/jumper/JumperStates.h"
#include "battle/enemies/bosses/kit/CrushingBoss.h"

namespace vg {

/// The boss that never walks. It hops at the hero, and between series of hops it dashes, or crushes from the sky.
///
/// It fights as a machine of five states, which it updates on its own clock: the clock stands still while it is
/// frozen. A fall takes over from any state before that state's update, and the fall counts that frame already.
class JumperBossView final : public CrushingBoss {
public:
    using CrushingBoss::CrushingBoss;

    // For its states
    [[nodiscard]] const JumperBossConfig& Config() const { return _config; }
    [[nodiscard]] IJumperState* SpawnState() { return &_spawnState; }
    [[nodiscard]] IJumperState* JumpState() { return &_jumpState; }
    [[nodiscard]] IJumperState* CrushState() { return &_crushState; }
    [[nodiscard]] IJumperState* DashState() { return &_dashState; }
    [[nodiscard]] IJumperState* DeathState() { return &_deathState; }
    /// Leaves the current state for another one; nothing when it is the same.
    void TransitionTo(IJumperState* newState);
    using Boss::ContactDamage;
    using Boss::IsVerticalLevel;
    void ShowJumpIndicator(Vec2 worldPosition, float fillSeconds);
    void HideJumpIndicator() { _jumpIndicator.Hide(); }
    [[nodiscard]] bool IsJumpIndicatorShown() const { return _jumpIndicator.IsRunning(); }
    [[nodiscard]] AimLine& Indicator() { return _indicator; }
    [[nodiscard]] Node& DashVfxTransform() { return _dashVfx; }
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
    using Boss::During;
    using Boss::Face;
    using Boss::Moment;
    using Boss::Play;
    using Boss::PlayStretched;
    using Boss::Position;
    using Boss::Radius;
    using Boss::SetPosition;
    using Boss::Tick;
    using Boss::TowardsHero;
    using Boss::Wait;
    using CrushingBoss::Leap;
    using CrushingBoss::Recover;
    template <class Request> void Publish(Request request) { _world.Publish(std::move(request)); }
    [[nodiscard]] Random& Draws() { return _random; }
    [[nodiscard]] bool IsBossSpawnPhaseComplete() const { return Get<BossSpawnPhaseComponent>().spawnPhaseComplete; }
    /// A spot at that distance towards the hero, kept off the arena's edge.
    [[nodiscard]] Vec2 SpotTowardsHero(float distance) const;

private:
    void Deinitialize() override;
    Task<> Fight() override;
    Task<> Die() override;
    void StandDown() override;
    /// One update of the current state, the change that it asks for, and whether it lets the jumper turn.
    void Advance();

    const JumperBossConfig& _config = Service<JumperBossConfig>();
    GroundMarker& _jumpIndicator = AddMarker<GroundMarker>("views/parts/danger_circle");
    AimLine& _indicator = AddMarker<AimLine>("views/parts/rush_line");
    /// Shown while a dash rushes at the hero.
    Node& _dashVfx = Find("dashVfxTransform");
    JumperSpawnState _spawnState;
    class JumpState _jumpState;
    class CrushState _crushState;
    class DashState _dashState;
    JumperDeathState _deathState;
    JumperStateBase* _currentState = nullptr;
    bool _isPaused = false;
};

} // namespace vg
