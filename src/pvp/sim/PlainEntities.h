#pragma once

#include "combat/common/IEntitySpawner.h"

namespace vg {

/// What a rule spawns, with no views: plain entities.
class PlainEntities final : public IEntitySpawner {
public:
    explicit PlainEntities(World& world) : _world(world) {}
    Entity SpawnEntity(std::string_view, Vec2) override { return _world.Create(); }

private:
    World& _world;
};

} // namespace vg
