#pragma once

#include "base/math/Vec2.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/World.h"

#include <string_view>

namespace vg {

/// Hands out the entities of pooled things by id, for rules that must not know how they are shown. An entity comes
/// fresh, with the components of its kind; the caller fills them and then calls `NotifyViewInitialized`.
class IEntitySpawner {
public:
    virtual ~IEntitySpawner() = default;

    /// Placed at `position`. The null entity for an unknown id.
    virtual Entity SpawnEntity(std::string_view id, Vec2 position) = 0;
};

/// Tells an entity's view, if it has one, that the spawner has filled its components.
inline void NotifyViewInitialized(const World& world, Entity entity) {
    const auto* view = world.Find<EntityViewComponent>(entity);
    if (view && view->entityViewRef) view->entityViewRef->OnViewInitialized();
}

} // namespace vg
