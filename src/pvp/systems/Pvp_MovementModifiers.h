#pragma once

#include "base/math/Vec2.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/Filter.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

namespace vg {

/// One link of the chain that builds a fighter's velocity for a step.
class IMovementModifier {
public:
    virtual ~IMovementModifier() = default;
    /// The velocity (units per second) after this link, from the one before it.
    virtual Vec2 Modify(Vec2 velocity, Entity entity, float deltaTime) = 0;
};

/// Walks a fighter toward a point within its weapon's reach of the closest opponent, or in short random legs once
/// one is in reach. It ignores the velocity that it is given.
class Pvp_MoveToTargetModifier final : public IMovementModifier {
public:
    static constexpr float FallbackMoveSpeed = 3;

    struct Settings {
        float weaponRangeSeekFraction = 0;
        float weaponRangeChaseFraction = 0;
        float wanderWaitMinSeconds = 0;
        float wanderWaitMaxSeconds = 0;
        float wanderLengthMin = 0;
        float wanderLengthMax = 0;
    };

    Pvp_MoveToTargetModifier(World& world, const Settings& settings) : _world(world), _settings(settings) {}
    Vec2 Modify(Vec2 velocity, Entity entity, float deltaTime) override;

    [[nodiscard]] bool IsIncapacitated(Entity entity) const;
    [[nodiscard]] bool TryGetClosestOpponent(Vec2 fromPosition, int ownerTeamId, Vec2& enemyPos) const;
    [[nodiscard]] float GetWeaponReach(Entity entity, bool melee) const;
    Vec2 StepToward(Pvp_MoveTargetComponent& mt, Pvp_MatchComponent& match, Entity entity, Vec2 selfPos, Vec2 target,
                    float deltaTime) const;
    [[nodiscard]] float FoldedSpeed(Entity entity) const;
    static float NextRange(Pvp_SeededRng& rng, float minInclusive, float maxInclusive);
    [[nodiscard]] static Vec2 ClampToArena(Vec2 position, const Pvp_MatchComponent& match);

private:
    World& _world;
    Settings _settings;
    Filter<Pvp_MatchComponent> _match{_world};
    /// Opponents: every fighter that stands, those in their revival downtime too.
    Filter<MovementComponent, Pvp_TeamComponent> _opponents{_world, With<Pvp_FighterStatsComponent>,
                                                            Without<IsDeadTagComponent>};
};

/// Bends a walking fighter's path away from the fighters near it, keeping its speed.
class Pvp_AvoidanceModifier final : public IMovementModifier {
public:
    Pvp_AvoidanceModifier(World& world, float avoidRadius, float avoidWeight)
        : _world(world), _avoidRadius(avoidRadius), _avoidWeight(avoidWeight) {}
    Vec2 Modify(Vec2 velocity, Entity entity, float deltaTime) override;

private:
    World& _world;
    float _avoidRadius;
    float _avoidWeight;
    /// Obstacles: team mates and opponents alike, those in their revival downtime too.
    Filter<MovementComponent, Pvp_TeamComponent> _obstacles{_world, With<Pvp_FighterStatsComponent>,
                                                            Without<IsDeadTagComponent>};
};

/// Adds the push of a knockback that is still running.
class Pvp_KnockbackModifier final : public IMovementModifier {
public:
    explicit Pvp_KnockbackModifier(World& world) : _world(world) {}
    Vec2 Modify(Vec2 velocity, Entity entity, float deltaTime) override;

private:
    World& _world;
};

} // namespace vg
