#pragma once

#include "engine/ecs/ComponentType.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vg {

class FilterRows;

/// Holds all components of one type in blocks that never move, so a reference to one survives any number of additions.
class ComponentStore final {
public:
    explicit ComponentStore(const ComponentType& type) : _type(type) {}
    ComponentStore(const ComponentStore&) = delete;
    ComponentStore& operator=(const ComponentStore&) = delete;
    ~ComponentStore();

    [[nodiscard]] void* Find(std::uint32_t entityIndex) const {
        return entityIndex < _byEntity.size() ? _byEntity[entityIndex] : nullptr;
    }

    /// Makes room for entities with indices below `count`, so that giving one a component allocates nothing more
    /// than a block.
    void CoverEntities(std::size_t count);
    /// Raw memory for the entity's component, which the caller constructs at once.
    [[nodiscard]] void* Allocate(std::uint32_t entityIndex);
    /// Fetches the entity's slot ahead of a Detach. The entity must have a component here.
    void PrefetchSlot(std::uint32_t entityIndex) const { __builtin_prefetch(_byEntity.data() + entityIndex, 1); }
    /// Takes the component from its entity. It stays constructed until it is given to Free.
    [[nodiscard]] void* Detach(std::uint32_t entityIndex) { return std::exchange(_byEntity[entityIndex], nullptr); }
    void Free(void* component);

    /// The filters that name this component type, to include it or to exclude it.
    std::vector<FilterRows*> watchers;

private:
    void AddBlock();

    const ComponentType& _type;
    std::vector<void*> _byEntity;
    std::vector<void*> _free;
    std::vector<std::vector<std::byte>> _blocks;
};

} // namespace vg
