#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "engine/ecs/Filter.h"

#include <vector>

namespace vg {

class IPlayableAreaService;
struct AutoPlayConfigSo;

/// One step in working out where the hero walks by itself.
class IAutoMoveModifier {
public:
    virtual ~IAutoMoveModifier() = default;
    /// Takes the movement that has been built so far, and returns it with this step's say in it.
    [[nodiscard]] virtual Vec2 Modify(Vec2 movement, Entity hero, float deltaTime) = 0;
};

/// Pulls towards the nearest pickup, unless there is a boss to worry about.
class AutoMoveCollectModifier final : public IAutoMoveModifier {
public:
    AutoMoveCollectModifier(World& world, const AutoPlayConfigSo& config) : _world(world), _config(config) {}
    Vec2 Modify(Vec2 movement, Entity hero, float deltaTime) override;

private:
    World& _world;
    const AutoPlayConfigSo& _config;
    Filter<MagnetMovementComponent> _pickups{_world};
    Filter<> _bosses{_world, With<BossTagComponent>, Without<IsDeadTagComponent>};
};

/// Pulls towards a boss that the weapon can't reach: one that keeps its distance would otherwise never be hurt. Within
/// reach it circles the boss, since a hero that stands is where the boss's next blow lands.
class AutoMoveEngageModifier final : public IAutoMoveModifier {
public:
    AutoMoveEngageModifier(World& world, const AutoPlayConfigSo& config, const IPlayableAreaService& area)
        : _world(world), _config(config), _area(area) {}
    Vec2 Modify(Vec2 movement, Entity hero, float deltaTime) override;

private:
    float WeaponReach(Entity hero) const;
    /// Sideways to the boss, turning back where a wall is in the way.
    Vec2 Around(Vec2 toBoss, Vec2 position, float deltaTime);

    World& _world;
    const AutoPlayConfigSo& _config;
    const IPlayableAreaService& _area;
    Filter<MovementComponent> _bosses{_world, With<BossTagComponent>, Without<IsSpawningTag, IsDeadTagComponent>};
    float _side = 1;
    float _sinceTurn = 0;
};

/// While a boss is about, leans away from walls that come close, so that the hero keeps room to run on every side. In
/// the boss's pit the push from enemies would otherwise hold it in a corner.
class AutoMoveRoomModifier final : public IAutoMoveModifier {
public:
    AutoMoveRoomModifier(World& world, const AutoPlayConfigSo& config, const IPlayableAreaService& area)
        : _world(world), _config(config), _area(area) {}
    Vec2 Modify(Vec2 movement, Entity hero, float deltaTime) override;

private:
    World& _world;
    const AutoPlayConfigSo& _config;
    const IPlayableAreaService& _area;
    Filter<> _bosses{_world, With<BossTagComponent>, Without<IsDeadTagComponent>};
};

/// Pushes away from the middle of the nearest few enemies, and along any wall that is in the way.
class AutoMoveEvadeModifier final : public IAutoMoveModifier {
public:
    /// The list of the nearest has its room, one more than it keeps, from the start.
    AutoMoveEvadeModifier(World& world, const AutoPlayConfigSo& config, const IPlayableAreaService& area);
    Vec2 Modify(Vec2 movement, Entity hero, float deltaTime) override;

private:
    struct Threat {
        float sqrDistance = 0;
        Vec2 position;
    };

    /// An enemy must get farther to be forgotten than to be noticed, or the hero would dither at the edge of the range.
    bool UpdateEvaded(Entity enemy, float sqrDistance);
    void InsertNearest(Threat threat);
    /// The push, turned as little as it takes to lead into open ground.
    Vec2 ClearOfWalls(Vec2 push, Entity hero) const;

    World& _world;
    const AutoPlayConfigSo& _config;
    const IPlayableAreaService& _area;
    Filter<MovementComponent> _enemies{_world, With<EnemyTagComponent>, Without<IsSpawningTag, IsDeadTagComponent>};
    std::vector<Threat> _nearest; ///< Nearest first.
};

/// Sums its sources, and turns the hero that way a little each frame.
class AutoMoveSteerModifier final : public IAutoMoveModifier {
public:
    AutoMoveSteerModifier(World& world, const AutoPlayConfigSo& config, std::vector<IAutoMoveModifier*> sources)
        : _world(world), _config(config), _sources(std::move(sources)) {}
    Vec2 Modify(Vec2 movement, Entity hero, float deltaTime) override;

private:
    World& _world;
    const AutoPlayConfigSo& _config;
    std::vector<IAutoMoveModifier*> _sources;
};

} // namespace vg
