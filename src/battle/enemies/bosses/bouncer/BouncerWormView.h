#pragma once

#include "battle/enemies/bosses/bouncer/BouncerConfigs.h"
#include "battle/enemies/bosses/bouncer/BouncerWormStates.h"
#include "battle/enemies/bosses/kit/Boss.h"

#include <string_view>

namespace vg {

class World;

/// What the smallest blob leaves. It crawls along rows and columns, and dashes when the hero is on its own.
///
/// It lives as a machine of four states, which it updates on its own clock: the clock stands still while it is
/// frozen, and a death that came meanwhile begins in the first frame that it thaws.
class BouncerWormView final : public Boss {
public:
    using Boss::Boss;

    /// Each hit goes to the current state too.
    void OnDamage(const DamageContext& damage) override;

    /// Gives the worms' store room for as many as a boss wave brings, before the first battle makes it.
    static void ConfigureStashSizes(World& world);

    // For its states
    [[nodiscard]] const BouncerWormConfig& Config() const { return _config; }
    [[nodiscard]] BouncerWormComponent& Motion() const { return Get<BouncerWormComponent>(); }
    [[nodiscard]] IBouncerWormState* SpawnState() { return &_spawnState; }
    [[nodiscard]] IBouncerWormState* WalkState() { return &_walkState; }
    [[nodiscard]] IBouncerWormState* RunState() { return &_runState; }
    [[nodiscard]] IBouncerWormState* DeathState() { return &_deathState; }
    /// Exits the current state and enters `next`; nothing when `next` is the current one.
    void TransitionTo(IBouncerWormState* next);
    /// Where the hero was when last seen; the origin before any hero was.
    [[nodiscard]] Vec2 PlayerPosition() const { return HeroPosition(); }
    /// The battle's arena, or the configured rectangle around the origin.
    [[nodiscard]] Rect GetPlayAreaBounds() const;
    /// Moves on at the present speed and heading, kept the buffer off the arena's edge. True when the edge was in the
    /// way.
    bool ApplyMovementWithBounds(float deltaTime);
    /// To the side of the way it goes; straight up or down keeps the present side.
    void UpdateFacing(Vec2 targetDirection) { Face(targetDirection); }
    void PlaySpawnAnimation() { Play("Bouncer_Minion_Spawn"); }
    void PlayWalkAnimation() { Play("Bouncer_Minion_Walk"); }
    void PlayRunAnimation() { Play("Bouncer_Minion_Charge"); }
    void PlayDeathAnimation() { Play("Bouncer_Minion_Death"); }
    [[nodiscard]] float SpawnAnimationLength() const { return ClipLength("Bouncer_Minion_Spawn"); }
    /// The hit wobble.
    void PlayDamageAnimation() { SquashHit(); }
    /// Once: the battle then gives the worm back to its pool.
    void GiveUp();
    /// A trace of the worm's moves, kept out of the log.
    void DebugLog(std::string_view) const {}
    using Behaviour::DeltaTime;
    using Boss::AcquireColliderLock;
    using Boss::Position;
    using Boss::ReleaseColliderLock;
    [[nodiscard]] Random& Draws() { return _random; }

private:
    void Initialize() override;
    Task<> Fight() override;
    Task<> Die() override;
    void Pause() override;
    void Resume() override;
    /// The current state's update, and the state that it asks for.
    void Advance();

    const BouncerWormConfig& _config = Service<BouncerWormConfig>();
    BouncerWorm::WormSpawnState _spawnState;
    BouncerWorm::WalkState _walkState;
    BouncerWorm::RunState _runState;
    BouncerWorm::BouncerWormDeathState _deathState;
    IBouncerWormState* _currentState = nullptr;
};

} // namespace vg
