/*
 * Maps collider addresses to entities in a hash table with linear probing. Registering,
 * unregistering and looking up all go through one probe, which ends only at a match or an empty
 * slot, so the table must never fill up.
 */
#include "combat/views/ColliderEntityRegistry.h"

#include "engine/physics/Collider.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace vg {

ColliderEntityRegistry::ColliderEntityRegistry() : _slots(2 * InitialCapacity) { _instance = this; }

ColliderEntityRegistry::~ColliderEntityRegistry() {
    // Destroying an older registry must leave a newer one's pointer in place.
    if (_instance == this) _instance = nullptr;
}

// Colliders lie apart by their size, so the address is mixed before its top bits pick the slot.
std::size_t ColliderEntityRegistry::HomeOf(const Collider* collider) const {
    const auto mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(collider)) * 0x9E3779B97F4A7C15ull;
    // Needs a power of two as the slot count: 2048 slots keep the top 11 bits.
    return static_cast<std::size_t>(mixed >> (64 - std::countr_zero(_slots.size())));
}

std::size_t ColliderEntityRegistry::Find(const Collider* collider) const {
    const std::size_t mask = _slots.size() - 1;
    std::size_t slot = HomeOf(collider);
    while (_slots[slot].collider && _slots[slot].collider != collider) slot = (slot + 1) & mask;
    return slot;
}

void ColliderEntityRegistry::Grow() {
    std::vector<Slot> old(2 * _slots.size());
    // Swapped before reinserting, since each entry's home depends on the new size.
    old.swap(_slots);
    for (const Slot& entry : old)
        if (entry.collider) _slots[Find(entry.collider)] = entry;
}

void ColliderEntityRegistry::Register(const Collider* collider, Entity entity) {
    if (!collider) return;
    // Growth comes before the lookup because it moves the slots.
    if (2 * (_count + 1) > _slots.size()) Grow();
    Slot& slot = _slots[Find(collider)];
    if (!slot.collider) ++_count;
    slot = {collider, entity};
}

// The entries after it that it stood in the way of move back, so that a search never stops at a hole too early.
void ColliderEntityRegistry::Unregister(const Collider* collider) {
    if (!collider) return;
    const std::size_t mask = _slots.size() - 1;
    std::size_t hole = Find(collider);
    if (!_slots[hole].collider) return;
    for (std::size_t next = (hole + 1) & mask; _slots[next].collider; next = (next + 1) & mask) {
        const std::size_t home = HomeOf(_slots[next].collider);
        // An entry may stay only if its home lies after the hole, up to its own slot, counting
        // round the end. With the hole at 5 and an entry at 7, home 6 stays but home 5 moves.
        const bool staysPut = hole <= next ? hole < home && home <= next : hole < home || home <= next;
        if (staysPut) continue;
        _slots[hole] = _slots[next];
        hole = next;
    }
    _slots[hole] = {};
    --_count;
}

Entity ColliderEntityRegistry::TryGetEntity(const Collider* collider) const {
    if (!collider) return {};
    const Slot& slot = _slots[Find(collider)];
    return slot.collider ? slot.entity : Entity{};
}

void ColliderEntityRegistry::Clear() {
    std::ranges::fill(_slots, Slot{});
    _count = 0;
}

Entity EntityOf(const Collider& collider) { return collider.GetEntity(); }

} // namespace vg
