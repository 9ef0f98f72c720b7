#pragma once

#include "combat/shots/views/DealerView.h"

namespace vg {

class RigidBody;
struct Contact;

/// A shot that physics flies and bounces. Its prefab has a dynamic body and a springy collider.
class RigidbodyBulletView final : public DealerView {
public:
    explicit RigidbodyBulletView(Node& node);

private:
    void Equip() override;
    void Deinitialize() override;
    void OnFixedUpdate() override { _hasBouncedThisStep = false; }
    void CountBounce();

    RigidBody& _body;
    /// A corner is two contacts, but one bounce.
    bool _hasBouncedThisStep = false;
};

struct DestroyOnCollisionComponent {
    LayerMask layerMask = 0;
};

/// Ends a shot when it touches any of the prefab's `data-destroy-on-layers`.
class DestroyOnCollisionBullet final : public ComponentProvider<DestroyOnCollisionComponent> {
public:
    explicit DestroyOnCollisionBullet(Node& node);

private:
    void OnContact(const Contact& contact);
};

} // namespace vg
