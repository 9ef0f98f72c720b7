#include "combat/views/EntityViewSystem.h"

#include "base/tasks/Workers.h"
#include "engine/scene/Node.h"

namespace vg {
namespace {

/// Views to a part: each is little work, mostly waiting for memory.
constexpr std::size_t AloneGrain = 128;
/// Room for a large crowd with its bullets and pickups.
constexpr std::size_t ExpectedViews = 4096;

} // namespace

EntityViewSystem::EntityViewSystem(Deps deps) : System(deps.world), _workers(deps.workers) {
    _alone.reserve(ExpectedViews);
}

void EntityViewSystem::OnUpdate(float) {
    _alone.clear();
    for (auto [entity, view] : _views) {
        if (!view.entityViewRef) continue;
        view.isUpdateDue = true;
        if (!view.aloneRoot) continue;
        // A view may place its root in its parent's frame, which is worked out when first read: here, not in a part.
        if (const Node* parent = view.aloneRoot->Parent()) parent->LocalToWorld();
        _alone.push_back(&view);
    }

    _workers.ForEach(_alone.size(), AloneGrain, [this](std::size_t index) {
        EntityViewComponent& view = *_alone[index];
        view.isUpdateDue = view.entityViewRef->FollowAlone();
    });

    for (auto [entity, view] : _views)
        if (view.entityViewRef && view.isUpdateDue) view.entityViewRef->OnViewUpdated();
}

} // namespace vg
