#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "engine/ecs/Filter.h"

#include <memory>
#include <vector>

namespace vg {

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

/// Pushes away from the middle of the nearest few enemies.
class AutoMoveEvadeModifier final : public IAutoMoveModifier {
public:
    /// The list of the nearest has its room, one more than it keeps, from the start.
    AutoMoveEvadeModifier(World& world, const AutoPlayConfigSo& config);
    Vec2 Modify(Vec2 movement, Entity hero, float deltaTime) override;

private:
    struct Threat {
        float sqrDistance = 0;
        Vec2 position;
    };

    /// An enemy must get farther to be forgotten than to be noticed, or the hero would dither at the edge of the range.
    bool UpdateEvaded(Entity enemy, float sqrDistance);
    void InsertNearest(Threat threat);

    World& _world;
    const AutoPlayConfigSo& _config;
    Filter<MovementComponent> _enemies{_world, With<EnemyTagComponent>, Without<IsSpawningTag, IsDeadTagComponent>};
    std::vector<Threat> _nearest; ///< Nearest first.
};

/// Sums its sources, and turns the hero that way a little each frame.
class AutoMoveSteerModifier final : public IAutoMoveModifier {
public:
    /// Asks `sources` in their order.
    AutoMoveSteerModifier(World& world, const AutoPlayConfigSo& config,
                          std::vector<std::unique_ptr<IAutoMoveModifier>> sources)
        : _world(world), _config(config), _sources(std::move(sources)) {}
    Vec2 Modify(Vec2 movement, Entity hero, float deltaTime) override;

private:
    World& _world;
    const AutoPlayConfigSo& _config;
    std::vector<std::unique_ptr<IAutoMoveModifier>> _sources;
};

} // namespace vg
