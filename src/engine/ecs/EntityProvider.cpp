/*
 * Ties providers to their node's entity through a user count on the shared link.
 */
#include "engine/ecs/EntityProvider.h"

#include "base/log/GameLogger.h"

namespace vg {

Entity EntityLink::Acquire(World& world) {
    if (_users++ == 0) _entity = world.Create();
    return _entity;
}

void EntityLink::Release(World& world) {
    // With two providers enabled, the first release only lowers the count to 1; the second
    // destroys the entity.
    if (--_users == 0) world.Destroy(std::exchange(_entity, {}));
}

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
    // An exception that escaped here would skip the release, and the count would never return to
    // zero.
    RunLogged("ECS", [this] { Deinitialize(); });
    _entity = {};
    _link.Release(_world);
}

} // namespace vg
