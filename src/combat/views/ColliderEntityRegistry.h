#pragma once

#include "engine/ecs/Entity.h"

#include <cstddef>
#include <vector>

namespace vg {

class Collider;

/// Turns what a physics query found into the enemies and bosses behind it. Their views register their colliders as
/// they start and unregister them as they go, so anything else a query finds, breakable boxes included, stands for
/// nobody here.
///
/// One registry serves a battle. Its views reach it through `Instance`, its systems are given it, and both are the
/// same object: the one made last, until it goes.
class ColliderEntityRegistry final {
public:
    ColliderEntityRegistry();
    ~ColliderEntityRegistry();
    ColliderEntityRegistry(const ColliderEntityRegistry&) = delete;
    ColliderEntityRegistry& operator=(const ColliderEntityRegistry&) = delete;

    /// The battle's registry, or null outside a battle.
    [[nodiscard]] static ColliderEntityRegistry* Instance() { return _instance; }

    /// Replaces whatever entity the collider stood for before. A null collider changes nothing.
    void Register(const Collider* collider, Entity entity);
    /// A null collider changes nothing.
    void Unregister(const Collider* collider);
    /// The entity registered for the collider, or the null entity for a null or unregistered one.
    [[nodiscard]] Entity TryGetEntity(const Collider* collider) const;
    [[nodiscard]] Entity TryGetEntity(const Collider& collider) const { return TryGetEntity(&collider); }
    /// Keeps the room it has made.
    void Clear();
    [[nodiscard]] std::size_t Count() const { return _count; }

private:
    struct Slot {
        const Collider* collider = nullptr;
        Entity entity;
    };

    /// Room for a crowded wave from the start, so that it never grows during play; beyond it the table doubles.
    static constexpr std::size_t InitialCapacity = 1024;

    [[nodiscard]] std::size_t HomeOf(const Collider* collider) const;
    /// Where the collider is, or the empty slot where it would go.
    [[nodiscard]] std::size_t Find(const Collider* collider) const;
    void Grow();

    static inline ColliderEntityRegistry* _instance = nullptr;
    /// Open addressing, at most half full, so that the registering of each enemy as it comes allocates nothing.
    std::vector<Slot> _slots;
    std::size_t _count = 0;
};

/// The entity behind a collider, whatever it is, or the null entity.
[[nodiscard]] Entity EntityOf(const Collider& collider);

} // namespace vg
