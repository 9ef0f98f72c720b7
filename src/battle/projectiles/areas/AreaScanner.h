#pragma once

#include "base/math/Vec2.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/LayerMask.h"

#include <array>
#include <span>
#include <vector>

namespace vg {

class Collider;
class ColliderEntityRegistry;
class Physics;

/// What a circle covers. It lasts until the next scan.
struct AreaCatch {
    std::span<const Entity> targets;
    /// Counts those too that stand for no target.
    int colliderCount = 0;
};

/// Finds the entities whose colliders a circle touches, for all areas and strikes. What is beyond the limit is not hit.
class AreaScanner final {
public:
    static constexpr std::size_t Capacity = 500;

    struct Deps {
        Physics& physics;
        const ColliderEntityRegistry& colliderRegistry;
    };
    /// Holds room for as many targets as a scan can find, so that no scan takes from the heap.
    explicit AreaScanner(Deps deps) : _deps(deps) { _targets.reserve(Capacity); }

    /// Enemies only: the hero's areas leave boxes whole.
    AreaCatch FindEnemies(Vec2 center, float radius, LayerMask layers, std::size_t limit = Capacity);
    AreaCatch FindAnyone(Vec2 center, float radius, LayerMask layers, std::size_t limit);

private:
    template <class Identify>
    AreaCatch Scan(Vec2 center, float radius, LayerMask layers, std::size_t limit, Identify identify);

    Deps _deps;
    std::array<Collider*, Capacity> _colliders{};
    std::vector<Entity> _targets;
};

} // namespace vg
