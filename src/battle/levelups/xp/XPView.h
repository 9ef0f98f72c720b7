#pragma once

#include "battle/hero/pickups/PickupDropView.h"
#include "combat/components/Pickups.h"
#include "engine/world/SpriteRenderer.h"

namespace vg {

/// A gem of experience. It flies off the way the killing blow went, and its size shows its worth: the prefab's root
/// names the sprites in "data-small", "data-medium", "data-big" and "data-premium".
class XPView final : public PickupDropView, public IXPUpdateable {
public:
    using PickupDropView::PickupDropView;

    void OnUpdate() override;

private:
    void Initialize() override;
    Vec2 JumpOffset(float range) override;

    SpriteRenderer& _gem = Find<SpriteRenderer>("gem");
    std::optional<XPCategory> _appliedCategory;
};

} // namespace vg
