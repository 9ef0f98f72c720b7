#include "combat/views/ColliderEntityRegistry.h"

#include "combat/components/Enemies.h"
#include "engine/ecs/World.h"
#include "engine/physics/Collider.h"

namespace vg {

Entity ColliderEntityRegistry::TryGetEntity(const Collider& collider) const {
    const Entity entity = EntityOf(collider);
    return _world.Has<EnemyTagComponent>(entity) ? entity : Entity{};
}

Entity EntityOf(const Collider& collider) { return collider.GetEntity(); }

} // namespace vg
