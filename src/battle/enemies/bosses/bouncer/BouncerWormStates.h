#pragma once

#include "base/math/Vec2.h"
#include "battle/enemies/bosses/bouncer/IBouncerWormState.h"

#include <array>
#include <vector>

namespace vg::BouncerWorm {

/// Rises out of the ground, untouchable, for as long as its clip lasts.
class WormSpawnState final : public IBouncerWormState {
public:
    void Enter(BouncerWormView& worm) override;
    void Exit(BouncerWormView& worm) override;
    IBouncerWormState* Update(BouncerWormView& worm) override;
    void OnDamage(BouncerWormView&, const DamageContext&) override {}
    void Pause(BouncerWormView&) override {}
    void Resume(BouncerWormView&) override {}

private:
    float _animationTimer = 0;
};

/// Crawls along rows and columns, turning now and then and at the arena's edge, and looks out for the hero on its own
/// row or column.
class WalkState final : public IBouncerWormState {
public:
    void Enter(BouncerWormView& worm) override;
    void Exit(BouncerWormView&) override {}
    IBouncerWormState* Update(BouncerWormView& worm) override;
    void OnDamage(BouncerWormView& worm, const DamageContext& damage) override;
    void Pause(BouncerWormView& worm) override;
    void Resume(BouncerWormView& worm) override;

private:
    void UpdateMovement(BouncerWormView& worm, float deltaTime);
    /// Any way but back, and none into a wall that is near.
    Vec2 GetRandomCardinalDirection(BouncerWormView& worm);
    /// Only once the crawl has lasted a turn's interval.
    bool IsPlayerIntersecting(BouncerWormView& worm, float deltaTime);

    std::array<Vec2, 4> _cardinalDirections{Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}};
    /// The way that it crawls, or last crawled: a pooled worm keeps it from one life to the next.
    Vec2 _targetDirection;
    float _directionTimer = 0;
    float _intersectionCheckTimer = 0;
    std::vector<Vec2> _directionsToChooseFrom;
    float _savedSpeed = 0;
};

/// Dashes a fixed length towards the hero's side, until it gets there or meets the arena's edge.
class RunState final : public IBouncerWormState {
public:
    void Enter(BouncerWormView& worm) override;
    void Exit(BouncerWormView& worm) override;
    IBouncerWormState* Update(BouncerWormView& worm) override;
    void OnDamage(BouncerWormView& worm, const DamageContext& damage) override;
    void Pause(BouncerWormView& worm) override;
    void Resume(BouncerWormView& worm) override;

private:
    [[nodiscard]] Vec2 CalculateRunDirection(const BouncerWormView& worm) const;
    [[nodiscard]] Vec2 CalculateTargetPosition(const BouncerWormView& worm) const;
    /// True once the dash is over.
    bool UpdateRunMovement(BouncerWormView& worm, float deltaTime);

    Vec2 _runDirection;
    Vec2 _targetPosition;
    float _savedSpeed = 0;
};

/// Stops where it is, plays its death, and then goes back to its pool.
class BouncerWormDeathState final : public IBouncerWormState {
public:
    void Enter(BouncerWormView& worm) override;
    void Exit(BouncerWormView& worm) override;
    IBouncerWormState* Update(BouncerWormView& worm) override;
    void OnDamage(BouncerWormView&, const DamageContext&) override {}
    void Pause(BouncerWormView&) override {}
    void Resume(BouncerWormView&) override {}

private:
    float _deathTimer = 0;
};

} // namespace vg::BouncerWorm
