#include "engine/ecs/EntityProvider.h"

#include "base/log/GameLogger.h"

namespace vg {

/// Counts the providers that are using a node's entity.
class EntityLink final : public Behaviour {
public:
    using Behaviour::Behaviour;

    Entity Current() const { return _entity; }

    Entity Acquire(World& world) {
        if (_users++ == 0) _entity = world.Create();
        return _entity;
    }

    void Release(World& world) {
        if (--_users == 0) world.Destroy(std::exchange(_entity, {}));
    }

private:
    Entity _entity;
    int _users = 0;
};

Entity EntityOf(const Node& node) {
    const EntityLink* link = node.TryGet<EntityLink>();
    return link ? link->Current() : Entity{};
}

EntityProvider::EntityProvider(Node& node)
    : Behaviour(node), _world(Service<World>()), _link(node.GetOrAdd<EntityLink>()) {}

void EntityProvider::OnEnable() {
    _entity = _link.Acquire(_world);
    Provide();
    Initialize();
}

void EntityProvider::OnDisable() {
    CancelTasks();
    RunLogged("ECS", [this] { Deinitialize(); });
    _entity = {};
    _link.Release(_world);
}

} // namespace vg
