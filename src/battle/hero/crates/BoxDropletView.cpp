#include "battle/hero/crates/BoxDropletView.h"

#include "combat/components/Lifecycle.h"
#include "engine/physics/Collider.h"

namespace vg {

BoxDropletView::BoxDropletView(Node& node) : EntityProvider(node), _collider(node.Get<Collider>()) {}

void BoxDropletView::Initialize() { ShowBroken(false); }

void BoxDropletView::OnUpdate() {
    if (_deathTimer) {
        *_deathTimer += DeltaTime();
        if (*_deathTimer >= DeathAnimationDuration) AddAll<IsDestroyedComponent>();
    } else if (Has<IsDeadTagComponent>()) {
        ShowBroken(true);
    }
}

void BoxDropletView::ShowBroken(bool isBroken) {
    _deathTimer = isBroken ? std::optional{0.f} : std::nullopt;
    _collider.SetEnabled(!isBroken);
    _crate.SetActive(!isBroken);
    _deathEffect.SetActive(isBroken);
}

} // namespace vg
