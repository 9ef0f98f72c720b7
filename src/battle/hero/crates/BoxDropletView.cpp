#include "battle/hero/crates/BoxDropletView.h"

#include "combat/components/Lifecycle.h"
#include "engine/physics/Collider.h"
#include "engine/world/Renderer.h"

namespace vg {

BoxDropletView::BoxDropletView(Node& node) : EntityProvider(node), _collider(node.Get<Collider>()) {
    // The first crate may break in the thick of a fight: its pieces are ready before, at every size as they shrink.
    if (auto* renderer = node.Services().TryGet<Renderer>()) renderer->ForeseeSprites(node);
}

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
