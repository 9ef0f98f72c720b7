#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/EntityProvider.h"

namespace vg {

class Collider;
class RigidBody;

/// A boss's side in the battle's world: its components and its collider. A boss moves itself, so the node's position
/// is the truth, and the entity follows it.
class BossView : public EntityProvider, public IEntityView {
public:
    explicit BossView(Node& node);

    void OnViewInitialized() final;
    void OnViewUpdated() final;

protected:
    void Initialize() override;
    /// An override calls this one too.
    void Deinitialize() override;
    /// Once for each use, at the end of the update that spawned it: the last moment at which the entity is sure to
    /// carry its spawn data, and the first at which its health is final.
    virtual void OnSpawned() = 0;

    [[nodiscard]] Vec2 Position() const { return GetNode().WorldPosition(); }
    /// The collider comes along at once.
    void SetPosition(Vec2 position);
    [[nodiscard]] float Radius() const;

    /// The boss can be hit and touched only while it holds no lock. Locks count by type, not by call.
    void AcquireColliderLock(ColliderLockType type) { Get<ColliderLockComponent>().Acquire(type); }
    void ReleaseColliderLock(ColliderLockType type) { Get<ColliderLockComponent>().Release(type); }

private:
    RigidBody& _body;
    Collider& _collider;
    bool _hasSpawned = false;
};

} // namespace vg
