#pragma once

#include "combat/common/IEntitySpawner.h"

namespace vg {

/// Gives an entity the components that the view of `id` brings with it, for the rules to fill: what a plain entity
/// stands in for. Ids whose views bring nothing that the rules fill give nothing.
void AddViewParts(World& world, Entity entity, std::string_view id);

/// What a rule spawns, with no views: plain entities, with the components that their views would bring.
class PlainEntities final : public IEntitySpawner {
public:
    explicit PlainEntities(World& world) : _world(world) {}
    Entity SpawnEntity(std::string_view id, Vec2) override {
        const Entity entity = _world.Create();
        AddViewParts(_world, entity, id);
        return entity;
    }

private:
    World& _world;
};

} // namespace vg
