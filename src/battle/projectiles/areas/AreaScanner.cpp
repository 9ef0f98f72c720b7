/*
 * Asks the physics for the colliders in a circle and lets `identify` turn them into entities,
 * which is all that the two public searches differ in.
 */
#include "battle/projectiles/areas/AreaScanner.h"

#include "combat/views/ColliderEntityRegistry.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace vg {

template <class Identify>
AreaCatch AreaScanner::Scan(Vec2 center, float radius, LayerMask layers, std::size_t limit, Identify identify) {
    // The limit caps colliders, not targets: 10 offers 10 slots, and 800 is cut to the 500 of the
    // buffer.
    const std::span<Collider*> found =
        _deps.physics.OverlapCircle(center, radius, layers, std::span(_colliders).first(std::min(limit, Capacity)));
    // This ends the previous catch, whose span looks into the same vector.
    _targets.clear();
    for (const Collider* collider : found)
        if (const Entity target = identify(*collider)) _targets.push_back(target);
    return {_targets, static_cast<int>(found.size())};
}

AreaCatch AreaScanner::FindEnemies(Vec2 center, float radius, LayerMask layers, std::size_t limit) {
    return Scan(center, radius, layers, limit,
                [this](const Collider& collider) { return _deps.colliderRegistry.TryGetEntity(collider); });
}

AreaCatch AreaScanner::FindAnyone(Vec2 center, float radius, LayerMask layers, std::size_t limit) {
    return Scan(center, radius, layers, limit, [](const Collider& collider) { return EntityOf(collider); });
}

} // namespace vg
