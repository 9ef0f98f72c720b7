/*
 * Keeps a pickup's node and its movement component at the same place, with the lead passing from
 * one to the other. While the pickup lies, the node leads, so the component follows the hop as
 * well. Once it is pulled, the component leads and the node is placed from it.
 */
#include "battle/hero/pickups/PickupDropView.h"

#include "base/math/Random.h"
#include "battle/context/IPlayableAreaService.h"
#include "combat/components/Pickups.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Renderer.h"

#include <utility>

namespace vg {

PickupDropView::PickupDropView(Node& node)
    : EntityProvider(node),
      _jumpRange(node.Source()->Float("data-jump-range")),
      _jumpSpeed(node.Source()->Float("data-jump-speed", 2)) {
    // The first of a kind may drop in the thick of a fight: its pictures are ready before, as it bobs and pulses too.
    if (auto* renderer = node.Services().TryGet<Renderer>()) renderer->ForeseeSprites(node, 0.8f, 1.25f);
}

void PickupDropView::Initialize() {
    AddAll<MagnetMovementComponent>();
    // The exchange gives false only on the first binding, so later ones never hop. Asking for a
    // positive speed also protects the division in Jump.
    _isFresh = !std::exchange(_hasBound, true) && _jumpRange > 0 && _jumpSpeed > 0;
}

void PickupDropView::OnUpdate() {
    auto* movement = TryGet<MagnetMovementComponent>();
    if (!movement) return;
    if (std::exchange(_isFresh, false)) Jump();

    if (movement->movementState == MagnetMovementState::None) {
        movement->currentPosition = GetNode().WorldPosition();
    } else {
        // A hop still under way would go on moving the node against the pull.
        _jump.Stop();
        GetNode().SetWorldPosition(movement->currentPosition);
    }
}

Vec2 PickupDropView::JumpOffset(float range) {
    Random& random = Service<Random>();
    return {random.Range(-range, range), random.Range(-range, range)};
}

void PickupDropView::Jump() {
    const Vec2 landing = _area.GetLevelBounds().ClosestPoint(GetNode().WorldPosition() + JumpOffset(_jumpRange));
    // The speed is the inverse of the duration: the default of 2 makes the hop last 0.5 seconds,
    // however far it goes.
    _jump = Tweens::MoveWorld(GetNode(), landing, 1 / _jumpSpeed).Eased(_jumpEase);
}

} // namespace vg
