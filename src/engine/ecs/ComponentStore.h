#pragma once

#include "engine/ecs/ComponentType.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace vg {

class FilterRows;

/// Holds all components of one type in blocks that never move, so a reference to one survives any number of additions.
class ComponentStore final {
public:
    explicit ComponentStore(const ComponentType& type);
    ComponentStore(const ComponentStore&) = delete;
    ComponentStore& operator=(const ComponentStore&) = delete;
    ~ComponentStore();

    [[nodiscard]] const ComponentType& Type() const { return _type; }
    [[nodiscard]] void* Find(std::uint32_t entityIndex) const {
        return entityIndex < _byEntity.size() ? _byEntity[entityIndex] : nullptr;
    }
    /// Fetches what a Find for the entity reads.
    void PrefetchFind(std::uint32_t entityIndex) const {
        if (entityIndex < _byEntity.size()) __builtin_prefetch(_byEntity.data() + entityIndex);
    }

    /// Makes room for entities with indices below `count`, so that giving one a component allocates nothing more
    /// than a block.
    void CoverEntities(std::size_t count);
    /// How many components the store has room for: no more than these can be there at once.
    [[nodiscard]] std::size_t SlotCount() const { return _slotCount; }
    /// Has a block ready, should it have no free slot.
    void ReserveBlock() {
        if (!_free) AddBlock();
    }
    /// Adds blocks until the store has room for at least `slots` components.
    void Reserve(std::size_t slots) {
        while (_slotCount < slots) AddBlock();
    }
    /// Raw memory for the entity's component, which the caller constructs at once.
    [[nodiscard]] void* Allocate(std::uint32_t entityIndex);
    /// Fetches the entity's slot ahead of a look or a Detach. The world covers the entity's index.
    void PrefetchSlot(std::uint32_t entityIndex) const { __builtin_prefetch(_byEntity.data() + entityIndex, 1); }
    /// Takes the component from its entity. It stays constructed until it is given to Free.
    [[nodiscard]] void* Detach(std::uint32_t entityIndex) { return std::exchange(_byEntity[entityIndex], nullptr); }
    void Free(void* component);

    /// A filter that names this component type, to include it or to exclude it, with what it asks of the word of an
    /// entity's bits that holds this type's bit: most changes to an entity can be seen to leave the filter alone
    /// without reading the filter itself.
    struct Watcher {
        FilterRows* filter;
        std::uint64_t required;
        std::uint64_t excluded;
        /// The filter hears of the end of an entity at the first type that it requires alone, and so only once.
        bool hearsOfEnds;

        /// Whether an entity whose word is `word` might match, with or without this type's `bit`.
        [[nodiscard]] bool MayMatch(std::uint64_t word, std::uint64_t bit) const {
            return ((word | bit) & required) == required && (word & ~bit & excluded) == 0;
        }
        [[nodiscard]] bool Requires(int typeId) const { return (required >> (typeId % 64) & 1) != 0; }
    };
    std::vector<Watcher> watchers;

private:
    void AddBlock();

    /// A free slot holds the next free one, so that freeing and taking slots never allocates.
    struct FreeSlot {
        FreeSlot* next;
    };

    const ComponentType& _type;
    /// At least a pointer's size, so that a free slot can hold one, and still a multiple of the type's alignment.
    std::size_t _slotSize;
    std::vector<void*> _byEntity;
    FreeSlot* _free = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> _blocks;
    std::size_t _slotCount = 0;
};

} // namespace vg
