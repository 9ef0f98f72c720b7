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
    _slots.reserve(ExpectedViews);
    _alone.reserve(ExpectedViews);
}

void EntityViewSystem::OnUpdate(float) {
    _slots.clear();
    _alone.clear();
    for (auto [entity, view] : _views) {
        if (!view.entityViewRef) continue;
        if (view.followsAlone) {
            // A node is placed in its parent's frame, which is worked out when first read: here, not in a part.
            if (const Node* placed = view.placedNode; placed && placed->Parent()) placed->Parent()->LocalToWorld();
            _alone.push_back(static_cast<std::uint32_t>(_slots.size()));
        }
        _slots.push_back({entity, &view, true});
    }

    _workers.ForEach(_alone.size(), AloneGrain, [this](std::size_t index) {
        Slot& slot = _slots[_alone[index]];
        slot.isUpdateDue = slot.view->entityViewRef->FollowAlone();
    });

    // A view that an earlier one has sent back to its pool is passed over, as a filter would.
    for (const Slot& slot : _slots)
        if (slot.isUpdateDue && _world.IsAlive(slot.entity))
            if (IEntityView* view = slot.view->entityViewRef) view->OnViewUpdated();
}

} // namespace vg
