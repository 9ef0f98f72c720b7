#include "combat/views/ColliderEntityRegistry.h"

#include "engine/physics/Collider.h"

namespace vg {

ColliderEntityRegistry::ColliderEntityRegistry() {
    _colliderToEntity.reserve(InitialCapacity);
    _instance = this;
}

ColliderEntityRegistry::~ColliderEntityRegistry() {
    if (_instance == this) _instance = nullptr;
}

void ColliderEntityRegistry::Register(const Collider* collider, Entity entity) {
    if (collider) _colliderToEntity.insert_or_assign(collider, entity);
}

void ColliderEntityRegistry::Unregister(const Collider* collider) {
    if (collider) _colliderToEntity.erase(collider);
}

Entity ColliderEntityRegistry::TryGetEntity(const Collider* collider) const {
    if (!collider) return {};
    const auto found = _colliderToEntity.find(collider);
    return found == _colliderToEntity.end() ? Entity{} : found->second;
}

Entity EntityOf(const Collider& collider) { return collider.GetEntity(); }

} // namespace vg
