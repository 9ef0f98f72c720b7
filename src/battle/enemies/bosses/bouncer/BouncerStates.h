#pragma once

#include "base/math/Rect.h"
#include "base/math/Vec2.h"
#include "battle/enemies/bosses/bouncer/IBouncerState.h"

#include <cstdint>

namespace vg {

/// Hidden and untouchable until the arena is ready for it, then rising halfway through its clip before it flies.
class BouncerSpawnState final : public IBouncerState {
public:
    void Enter(BouncerBossView& boss) override;
    void Exit(BouncerBossView& boss) override;
    IBouncerState* Update(BouncerBossView& boss) override;
    void OnDamage(BouncerBossView&, const DamageContext&) override {}

private:
    float _animationTimer = 0;
    bool _hasSpawnAnimationStarted = false;
};

/// Flies along the diagonals at its cruising speed, bouncing off the arena's edge, and flinches at every hit.
class PhysicsMovementState final : public IBouncerState {
public:
    static constexpr float DAMAGE_RENDERER_DURATION = 0.2f;

    void Enter(BouncerBossView& boss) override;
    void Exit(BouncerBossView&) override {}
    IBouncerState* Update(BouncerBossView& boss) override;
    void OnDamage(BouncerBossView& boss, const DamageContext& damage) override;

private:
    void InitializeVelocity(BouncerBossView& boss);
    /// Turns the heading towards the nearest diagonal and the speed back to the cruise, a little each second.
    void UpdatePhysicsMovement(BouncerBossView& boss, float deltaTime);
    /// Whatever the arena's shape, the way back into it is the wall's normal.
    static void Fly(BouncerBossView& boss, float deltaTime);

    float _targetSpeed = 0;
    /// What is left of the hurt face's time; it shows while some is.
    float _damageRendererTimer = 0;
    bool _showingDamageRenderer = false;
};

/// Halfway through its fall it splits, or leaves its worm; then it is given up. It never leaves by itself.
class BouncerDeathState final : public IBouncerState {
public:
    void Enter(BouncerBossView& boss) override;
    void Exit(BouncerBossView&) override {}
    IBouncerState* Update(BouncerBossView& boss) override;
    void OnDamage(BouncerBossView&, const DamageContext&) override {}

    [[nodiscard]] bool HasGivenUpTheBoss() const { return _destroyedAdded; }

private:
    [[nodiscard]] static bool CanSpawnChildren(BouncerBossView& boss);
    static void SpawnChildBouncers(BouncerBossView& boss);
    static void SpawnSingleChild(BouncerBossView& boss, int childGeneration, Vec2 direction, std::int64_t health,
                                 const Rect& room);
    static void SpawnBouncerWorm(BouncerBossView& boss);

    float _deathTimer = 0;
    bool _destroyedAdded = false;
    bool _childrenSpawned = false;
};

} // namespace vg
