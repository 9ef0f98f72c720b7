/*
 * Connects an entity to the looks on its node. Waking gathers the sibling looks, initializing
 * registers the view and lets the subclass equip the entity, and later calls run the subclass's
 * hook before the siblings'. The siblings can therefore build on, or override, what Present and
 * Follow have just set.
 */
#include "combat/shots/views/DealerView.h"

#include "combat/components/Bullets.h"
#include "combat/components/Elements.h"
#include "engine/physics/Physics.h"
#include "engine/scene/PrefabElement.h"

#include <algorithm>

namespace vg {

ElementalType DealerLook::Element() const {
    const auto* active = TryGet<ActiveElementalComponent>();
    return active ? active->elementalType : ElementalType::None;
}

bool DealerLook::IsShadowed() const { return Has<ShadowTintComponent>(); }

DealerView::DealerView(Node& node)
    : DealerLook(node), _hitLayers(Service<Physics>().ParseLayers(Prefab().Text("data-hit-layers"))) {}

void DealerView::OnViewInitialized() {
    Present();
    for (DealerLook* look : _siblingViews) look->OnViewInitialized();
}

void DealerView::OnViewUpdated() {
    Follow();
    for (DealerLook* look : _updatedLooks) look->OnViewUpdated();
}

bool DealerView::FollowAlone(float) {
    OnViewUpdated();
    return false;
}

void DealerView::OnAwake() {
    // Leaving out this view matters: it is a DealerLook too, and would otherwise call itself
    // without end.
    for (Behaviour* behaviour : GetNode().Behaviours())
        if (auto* look = dynamic_cast<DealerLook*>(behaviour); look && look != this) {
            _siblingViews.push_back(look);
            if (look->OnUpdates() != Updates::None) _updatedLooks.push_back(look);
        }
}

void DealerView::Initialize() {
    // One Serial look is enough to rule this out, while looks with Updates::None aren't in the
    // list. With an empty list all_of is true, so the subclass's consent alone decides.
    const bool followsAlone = _canFollowAlone && std::ranges::all_of(_updatedLooks, [](const DealerLook* look) {
                                  return look->OnUpdates() == Updates::Alone;
                              });
    // Its looks are called through the behaviour's own table, at its very start.
    Set(EntityViewComponent{.entityViewRef = this,
                            .followsAlone = followsAlone,
                            .linesBefore = 2,
                            .placedNode = followsAlone ? &GetNode() : nullptr});
    Equip();
}

} // namespace vg
