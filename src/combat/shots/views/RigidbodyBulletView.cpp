/*
 * Lets physics move a shot and turns its contacts into an end of life. Equip adds no position or
 * velocity component and Follow isn't overridden, so the body alone drives the node. Both classes
 * end a shot by adding IsDestroyedComponent to its entity.
 */
#include "combat/shots/views/RigidbodyBulletView.h"

#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/PrefabElement.h"

namespace vg {
namespace {

LayerMask ReadDestroyOnLayers(const Node& node) {
    return node.Services().Get<Physics>().ParseLayers(node.Source()->RequiredText("data-destroy-on-layers"));
}

} // namespace

RigidbodyBulletView::RigidbodyBulletView(Node& node) : DealerView(node), _body(node.Get<RigidBody>()) {
    Keep(_body.OnContact.Subscribe(this, &RigidbodyBulletView::CountBounce));
}

void RigidbodyBulletView::Equip() {
    AddAll<BulletComponent, TimedDeathComponent, CollisionDamageComponent>();
    Set(BulletCollisionComponent{.layerMask = HitLayers()});
}

// Keeps the speed of this use from carrying over into the next.
void RigidbodyBulletView::Deinitialize() { _body.SetVelocity({}); }

void RigidbodyBulletView::CountBounce() {
    // The exchange sets the flag and returns its old value, so further contacts are ignored until
    // the next fixed update clears it.
    if (std::exchange(_hasBouncedThisStep, true)) return;
    auto* bounces = TryGet<BounceCountComponent>();
    // With 2 bounces remaining, the first leaves 1 and the second ends the shot. Without the
    // component, bounces don't end it.
    if (bounces && --bounces->bouncesRemaining <= 0) AddAll<IsDestroyedComponent>();
}

DestroyOnCollisionBullet::DestroyOnCollisionBullet(Node& node) : ComponentProvider(node, {ReadDestroyOnLayers(node)}) {
    Keep(node.Get<RigidBody>().OnContact.Subscribe(this, &DestroyOnCollisionBullet::OnContact));
}

void DestroyOnCollisionBullet::OnContact(const Contact& contact) {
    const auto* rule = TryGet<DestroyOnCollisionComponent>();
    if (rule && (rule->layerMask & contact.other.Layer())) AddAll<IsDestroyedComponent>();
}

} // namespace vg
