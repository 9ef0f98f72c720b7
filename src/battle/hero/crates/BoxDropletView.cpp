#include "battle/hero/crates/BoxDropletView.h"

#include "combat/components/Lifecycle.h"
#include "engine/physics/Collider.h"

namespace vg {

BoxDropletView::BoxDropletView(Node& node) : EntityProvider(node), _collider(node.Get<Collider>()) {}

void BoxDropletView::Initialize() {
    Set(DeathFallComponent{DeathAnimationDuration});
    ShowBroken(false);
}

void BoxDropletView::OnUpdate() {
    if (!_isBroken && Has<IsDeadTagComponent>()) ShowBroken(true);
}

void BoxDropletView::ShowBroken(bool isBroken) {
    _isBroken = isBroken;
    _collider.SetEnabled(!isBroken);
    _crate.SetActive(!isBroken);
    _deathEffect.SetActive(isBroken);
}

} // namespace vg
