#include "combat/views/EntityViewSystem.h"

#include "engine/ecs/LookAhead.h"

#include <cstdint>

namespace vg {
namespace {

/// Room for a large crowd with its bullets and pickups.
constexpr std::size_t ExpectedViews = 4096;
/// How many views ahead a view's component, and then what following the view reads, are fetched.
constexpr std::size_t ComponentLead = 8;
constexpr std::size_t ViewLead = 4;
constexpr std::intptr_t CacheLine = 64;

} // namespace

EntityViewSystem::EntityViewSystem(Deps deps) : System(deps.world) { _slots.reserve(ExpectedViews); }

void EntityViewSystem::OnUpdate(float deltaTime) {
    // Only the filter's rows are read here: each view's component is left to the next pass, which waits for many
    // of them together.
    _slots.clear();
    for (auto [entity, view] : _views) _slots.emplace_back(entity, &view);
    // The components, views and nodes lie all over memory: each is asked for a few views before its turn.
    const auto fetchComponent = Ahead<ComponentLead>([](const Slot& next) { __builtin_prefetch(next.view); });
    const auto fetchView = Ahead<ViewLead>([this](const Slot& next) { FetchView(next); });
    for (Slot& slot : LookAhead(std::span(_slots), fetchComponent, fetchView)) Follow(slot, deltaTime);

    // A view that an earlier one has sent back to its pool is passed over, as a filter would.
    for (const Slot& slot : _slots)
        if (slot.isUpdateDue && _world.IsAlive(slot.entity))
            if (IEntityView* view = slot.view->entityViewRef) view->OnViewUpdated();
}

// What following a view alone reads of it, of its entity's record and of its node. A view that doesn't follow alone
// is updated later, one by one.
void EntityViewSystem::FetchView(const Slot& slot) const {
    const EntityViewComponent& view = *slot.view;
    if (!view.entityViewRef || !view.followsAlone) return;
    const auto object = reinterpret_cast<std::intptr_t>(view.entityViewRef);
    for (std::intptr_t line = -view.linesBefore; line <= view.linesAfter; ++line)
        __builtin_prefetch(reinterpret_cast<const void*>(object + line * CacheLine));
    if (view.readsHoldings) _world.PrefetchHoldings(slot.entity);
    if (view.placedNode) __builtin_prefetch(view.placedNode);
}

void EntityViewSystem::Follow(Slot& slot, float deltaTime) {
    const EntityViewComponent& view = *slot.view;
    if (!view.entityViewRef) {
        slot.isUpdateDue = false;
        return;
    }
    if (!view.followsAlone) return;
    slot.isUpdateDue = view.entityViewRef->FollowAlone(deltaTime);
}

} // namespace vg
