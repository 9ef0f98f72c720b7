#include "engine/ecs/ComponentStore.h"

#include "engine/ecs/FilterRows.h"

#include <algorithm>

namespace vg {
namespace {

// Blocks double from a size that suits a type only the hero carries to one that suits a crowd.
constexpr std::size_t FirstBlockCount = 4;
constexpr std::size_t MaxDoublings = 8;

} // namespace

ComponentStore::~ComponentStore() {
    for (void* component : _byEntity)
        if (component) _type.destroy(component);
}

void ComponentStore::CoverEntities(std::size_t count) {
    if (_byEntity.size() < count) _byEntity.resize(count);
}

void* ComponentStore::Allocate(std::uint32_t entityIndex) {
    if (entityIndex >= _byEntity.size()) _byEntity.resize(entityIndex + 1);
    if (_free.empty()) AddBlock();
    _byEntity[entityIndex] = _free.back();
    _free.pop_back();
    return _byEntity[entityIndex];
}

void ComponentStore::Free(void* component) {
    _type.destroy(component);
    _free.push_back(component);
}

void ComponentStore::AddBlock() {
    const std::size_t count = FirstBlockCount << std::min(_blocks.size(), MaxDoublings);
    std::byte* block = _blocks.emplace_back(count * _type.size).data();
    // The list's room grows with the slots, so that freeing one never grows it.
    _free.reserve(_free.capacity() + count);
    for (std::size_t slot = count; slot-- > 0;) _free.push_back(block + slot * _type.size);
    _slotCount += count;
    // A filter that requires this type holds no more entities than it has room for.
    for (const Watcher& watcher : watchers)
        if (watcher.Requires(_type.id)) watcher.filter->CoverRows();
}

} // namespace vg
