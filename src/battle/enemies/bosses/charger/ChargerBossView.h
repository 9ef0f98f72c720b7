#pragma once

#include "battle/enemies/bosses/charger/ChargerBossConfig.h"
#include "battle/enemies/bosses/charger/ChargerStates.h"
#include "battle/enemies/bosses/kit/Boss.h"

namespace vg {

/// The boss that plods after the hero, rushes at a spot that it marks first, and stamps to bring down rocks.
///
/// It fights as a machine of five states, which it updates on its own clock: the clock stands still while it is
/// frozen. A fall takes over from any state before that state's update, and the fall counts that frame already.
class ChargerBossView final : public Boss {
public:
    using Boss::Boss;

    // For its states
    [[nodiscard]] const ChargerBossConfig& Config() const { return _config; }
    [[nodiscard]] IChargerState* SpawnState() { return &_spawnState; }
    [[nodiscard]] IChargerState* ChaseState() { return &_chaseState; }
    [[nodiscard]] IChargerState* ChargeState() { return &_chargeState; }
    [[nodiscard]] IChargerState* StompState() { return &_stompState; }
    [[nodiscard]] IChargerState* DeathState() { return &_deathState; }
    /// The hero's position as of this frame; where it was last seen while there is none.
    [[nodiscard]] Vec2 PlayerPosition() const { return HeroPosition(); }
    using Boss::ContactDamage;
    using Boss::IsVerticalLevel;
    /// Leaves the current state for another one; nothing when it is the same.
    void TransitionTo(IChargerState* newState);
    /// Draws one of three states by their weights, which need not add up to 1; the chase when they are all 0.
    [[nodiscard]] IChargerState* GetNextState(float prob1, float prob2, float prob3);
    using Boss::AcquireColliderLock;
    using Boss::ReleaseColliderLock;
    using Boss::SetBossVisualsActive;
    /// Once: the battle then gives the boss back.
    void MarkAsDestroyed() { AddAll<IsDestroyedComponent>(); }
    void Pause() override;
    void Resume() override;

    [[nodiscard]] AimLine& Indicator() { return _indicator; }
    [[nodiscard]] GroundMarker& ChargeIndicatorView() { return _chargeIndicator; }
    using Behaviour::DeltaTime;
    using Behaviour::Service;
    using Boss::Area;
    using Boss::ClipLength;
    using Boss::Damage;
    using Boss::During;
    using Boss::Face;
    using Boss::Glide;
    using Boss::Moment;
    using Boss::Play;
    using Boss::PlayStretched;
    using Boss::Position;
    using Boss::StepAtHero;
    using Boss::TowardsHero;
    using Boss::Wait;
    template <class Request> void Publish(Request request) { _world.Publish(std::move(request)); }
    [[nodiscard]] Random& Draws() { return _random; }
    [[nodiscard]] World& BattleWorld() { return _world; }
    [[nodiscard]] bool IsBossSpawnPhaseComplete() const { return Get<BossSpawnPhaseComponent>().spawnPhaseComplete; }

private:
    void Deinitialize() override;
    Task<> Fight() override;
    Task<> Die() override;
    /// One update of the current state, the change that it asks for, and whether it lets the charger turn.
    void Advance();

    const ChargerBossConfig& _config = Service<ChargerBossConfig>();
    AimLine& _indicator = AddMarker<AimLine>("views/parts/rush_line");
    GroundMarker& _chargeIndicator = AddMarker<GroundMarker>("views/parts/danger_circle");
    ChargerSpawnState _spawnState;
    ChargerChaseState _chaseState;
    class ChargeState _chargeState;
    class StompState _stompState;
    ChargerDeathState _deathState;
    IChargerState* _currentState = nullptr;
    bool _isPaused = false;
};

} // namespace vg
