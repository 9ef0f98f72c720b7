#pragma once

#include "combat/common/IEntitySpawner.h"
#include "combat/views/PoolableEntity.h"
#include "combat/views/PoolableFx.h"

#include <string_view>

namespace vg {

/// Hands out pooled views by id. A view comes awake and with a fresh entity, wherever it was last: the caller places
/// it, fills its components and then calls `NotifyViewInitialized`. An unknown id is logged, and gives null.
class IViewSpawner : public IEntitySpawner {
public:
    virtual PoolableEntity* SpawnView(std::string_view id) = 0;

    /// Only the entity: the null entity for an unknown id.
    Entity SpawnEntity(std::string_view id, Vec2 position) override {
        PoolableEntity* view = SpawnView(id);
        if (!view) return {};
        view->GetNode().SetWorldPosition(position);
        return view->GetEntity();
    }

    /// Null too when the effect is no T.
    template <class T> T* SpawnFx(std::string_view id) { return dynamic_cast<T*>(SpawnAnyFx(id)); }

private:
    virtual PoolableFx* SpawnAnyFx(std::string_view id) = 0;
};

/// Sends an entity's view back to its pool, or simply destroys an entity that has none.
inline void ReleaseEntity(World& world, Entity entity) {
    const auto* release = world.Find<ReleaseComponent>(entity);
    if (release && release->releasableRef)
        release->releasableRef->Release();
    else
        world.Destroy(entity);
}

} // namespace vg
