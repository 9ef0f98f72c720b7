#include "engine/ecs/ComponentStore.h"

#include "engine/ecs/FilterRows.h"

#include <algorithm>
#include <new>

namespace vg {
namespace {

// Blocks double from a size that holds what a battle has a few dozen of at once, such as areas, strikes and statuses,
// to one that suits a crowd. A store that outgrows its blocks in the middle of a fight allocates there and then.
constexpr std::size_t FirstBlockCount = 64;
constexpr std::size_t MaxDoublings = 4;
/// The list of blocks has room for far more than any battle holds, so that adding one never moves the list.
constexpr std::size_t ReservedBlocks = 32;

} // namespace

ComponentStore::ComponentStore(const ComponentType& type)
    : _type(type),
      _slotSize((std::max(type.size, sizeof(FreeSlot)) + alignof(FreeSlot) - 1) / alignof(FreeSlot) *
                alignof(FreeSlot)) {
    _blocks.reserve(ReservedBlocks);
}

ComponentStore::~ComponentStore() {
    for (void* component : _byEntity)
        if (component) _type.destroy(component);
}

void ComponentStore::CoverEntities(std::size_t count) {
    if (_byEntity.size() < count) _byEntity.resize(count);
}

void* ComponentStore::Allocate(std::uint32_t entityIndex) {
    if (entityIndex >= _byEntity.size()) _byEntity.resize(entityIndex + 1);
    if (!_free) AddBlock();
    FreeSlot* slot = std::exchange(_free, _free->next);
    slot->~FreeSlot();
    return _byEntity[entityIndex] = slot;
}

void ComponentStore::Free(void* component) {
    _type.destroy(component);
    _free = ::new (component) FreeSlot{_free};
}

// The block's slots are taken from its start, as they were when the free slots were a list of their own.
void ComponentStore::AddBlock() {
    const std::size_t count = FirstBlockCount << std::min(_blocks.size(), MaxDoublings);
    std::byte* block = _blocks.emplace_back(std::make_unique<std::byte[]>(count * _slotSize)).get();
    for (std::size_t slot = count; slot-- > 0;) _free = ::new (block + slot * _slotSize) FreeSlot{_free};
    _slotCount += count;
    // A filter that requires this type holds no more entities than it has room for.
    for (const Watcher& watcher : watchers)
        if (watcher.Requires(_type.id)) watcher.filter->CoverRows();
}

} // namespace vg
