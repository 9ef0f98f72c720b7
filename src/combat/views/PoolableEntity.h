#pragma once

#include "combat/components/Lifecycle.h"
#include "core/pools/IPoolable.h"
#include "engine/ecs/EntityProvider.h"

#include <string>

namespace vg {

/// The root behaviour of a pooled view. Each use has an entity of its own; marking that entity destroyed sends the view
/// back to its pool, which ends the entity along with the view's tasks and tweens.
class PoolableEntity final : public EntityProvider, public IPoolable, public IReleasable {
public:
    PoolableEntity(Node& node, std::string viewId) : EntityProvider(node), _viewId(std::move(viewId)) {}

    /// The id of the pool that it comes from.
    [[nodiscard]] const std::string& ViewId() const { return _viewId; }
    void Release() override { ReturnToPool(); }

private:
    void Initialize() override { Set(ReleaseComponent{this}); }
    void OnPooledReturn() override;

    std::string _viewId;
};

} // namespace vg
