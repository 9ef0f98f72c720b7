/*
 * Ties a boss's node to its entity. Initialize adds the components and registers the collider,
 * OnViewInitialized places the body from the entity's position, and from then on OnViewUpdated
 * copies the node's position back and sets the collider from the locks.
 */
#include "battle/enemies/bosses/kit/BossView.h"

#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/world/SortingGroup.h"

#include <utility>

namespace vg {

BossView::BossView(Node& node) : EntityProvider(node), _body(node.Get<RigidBody>()), _collider(node.Get<Collider>()) {}

void BossView::Initialize() {
    AddAll<EnemyTagComponent, BossTagComponent, BossSpawnPhaseComponent, MovementComponent, FacingComponent,
           HealthComponent, CollisionDamageComponent, DropXPComponent, InitialHealthComponent, KnockbackComponent,
           ColliderLockComponent, WeakenedComponent>();
    Set(EntityViewComponent{this});
    // Off until the first OnViewUpdated, which decides by the locks.
    _collider.SetEnabled(false);
    _hasSpawned = false;
    if (auto* registry = ColliderEntityRegistry::Instance()) registry->Register(&_collider, GetEntity());
}

void BossView::Deinitialize() {
    if (auto* registry = ColliderEntityRegistry::Instance()) registry->Unregister(&_collider);
}

void BossView::OnViewInitialized() {
    SetPosition(Get<MovementComponent>().worldPosition);
    // Bosses that meet, such as the pieces of one, overlap in the order in which they were made.
    GetNode().Get<SortingGroup>().SetOrder(static_cast<int>(GetEntity().index));
}

void BossView::OnViewUpdated() {
    // Comes before the copy below, so a move made in OnSpawned reaches the entity in the same
    // update.
    if (!std::exchange(_hasSpawned, true)) OnSpawned();
    Get<MovementComponent>().worldPosition = Position();
    // Repeated each update, which is harmless as locks count by type. It also covers a boss that
    // died frozen and hasn't begun its fall.
    if (Has<IsDeadTagComponent>()) AcquireColliderLock(ColliderLockType::Death);
    _collider.SetEnabled(!Get<ColliderLockComponent>().IsLocked());
}

void BossView::SetPosition(Vec2 position) { _body.SetPosition(position); }

// Half the collider's width, scaled by the node's x: a width of 3 at scale 2 gives 3.
float BossView::Radius() const { return _collider.Size().x / 2 * GetNode().Scale().x; }

} // namespace vg
