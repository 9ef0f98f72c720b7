#include "engine/ecs/World.h"

#include "engine/ecs/FilterRows.h"

#include <boost/core/demangle.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace vg {
namespace {

std::uint64_t BitOf(int typeId) { return std::uint64_t{1} << (typeId % 64); }
std::size_t WordOf(int typeId) { return static_cast<std::size_t>(typeId / 64); }

} // namespace

// Index 0 is taken by a generation that no handle carries, which makes the null entity dead like any other.
World::World(UnreadRequests unreadRequests) : _unreadRequests(unreadRequests), _generations{~0u}, _records(1) {}

World::~World() {
    for (const Removed& removed : _removed) removed.store->Free(removed.component);
}

Entity World::Create() {
    std::uint32_t index = _firstFree;
    if (index != 0) {
        _firstFree = std::exchange(_records[index].nextFree, 0);
    } else {
        index = static_cast<std::uint32_t>(_records.size());
        const std::size_t room = _records.capacity();
        _records.emplace_back();
        _generations.push_back(1);
        if (_records.capacity() != room) CoverEntities();
    }
    _records[index].birth = ++_births;
    ++_entityCount;
    return {index, _generations[index]};
}

void World::Destroy(Entity entity) {
    if (!IsAlive(entity)) return;
    Record& record = _records[entity.index];
    const auto components = std::exchange(record.components, {});
    record.birth = 0;
    ++_generations[entity.index];
    --_entityCount;
    _destroyed.push_back(entity.index);

    // Each store keeps the entity's slot in a place of its own in memory, and each filter that hears of the end its
    // row: ask for all of them before waiting on one.
    ForEachStore(components, [&](ComponentStore& store) {
        store.PrefetchSlot(entity.index);
        const int typeId = store.Type().id;
        const std::uint64_t word = components[WordOf(typeId)];
        for (const ComponentStore::Watcher& watcher : store.watchers)
            if (watcher.hearsOfEnds && watcher.MayMatch(word, BitOf(typeId))) watcher.filter->PrefetchRow(entity);
    });
    ForEachStore(components, [&](ComponentStore& store) {
        _removed.emplace_back(&store, store.Detach(entity.index));
        const int typeId = store.Type().id;
        const std::uint64_t word = components[WordOf(typeId)];
        for (const ComponentStore::Watcher& watcher : store.watchers)
            if (watcher.hearsOfEnds && watcher.MayMatch(word, BitOf(typeId))) watcher.filter->Drop(entity, components);
    });
}

void World::ForEachStore(const ComponentBits& components, const auto& visit) const {
    for (std::size_t word = 0; word < components.size(); ++word)
        for (std::uint64_t bits = components[word]; bits != 0; bits &= bits - 1)
            visit(*_stores[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))]);
}

void World::BeginUpdate(float deltaTime) {
    _time += static_cast<double>(deltaTime);
    ++_frame;
    for (const auto& channel : _channels)
        if (channel) channel->BeginUpdate();
}

void World::Commit() {
    for (FilterRows* filter : _changedFilters) filter->Commit();
    _changedFilters.clear();
    for (const Removed& removed : _removed) removed.store->Free(removed.component);
    _removed.clear();
    for (const std::uint32_t index : _destroyed) Recycle(index);
    _destroyed.clear();
}

void World::EndUpdate() {
    if (_unreadRequests == UnreadRequests::Keep) return;
    for (const auto& channel : _channels)
        if (channel) channel->DropUnread();
}

ComponentStore& World::StoreOf(const ComponentType& type) {
    auto& store = _stores[static_cast<std::size_t>(type.id)];
    if (!store) {
        store = std::make_unique<ComponentStore>(type);
        store->CoverEntities(_records.capacity());
    }
    return *store;
}

// The tables by entity grow all at once, as the world does, and not each when it first meets a higher index: a world
// that has stopped growing then allocates nothing for them.
void World::CoverEntities() {
    for (const auto& store : _stores)
        if (store) store->CoverEntities(_records.capacity());
    for (const auto& filter : _filters) filter->CoverEntities(_records.capacity());
}

void* World::Allocate(const ComponentType& type, Entity entity) {
    if (!IsAlive(entity)) ThrowMissing(type, entity);
    _records[entity.index].components[WordOf(type.id)] |= BitOf(type.id);
    return StoreOf(type).Allocate(entity.index);
}

void World::RemoveComponent(int typeId, Entity entity) {
    ComponentStore* store = _stores[static_cast<std::size_t>(typeId)].get();
    if (!store || !IsAlive(entity) || !store->Find(entity.index)) return;
    _records[entity.index].components[WordOf(typeId)] &= ~BitOf(typeId);
    _removed.push_back({store, store->Detach(entity.index)});
    NotifyWatchers(typeId, entity);
}

void World::NotifyWatchers(int typeId, Entity entity) {
    const std::uint64_t word = _records[entity.index].components[WordOf(typeId)];
    const auto& watchers = _stores[static_cast<std::size_t>(typeId)]->watchers;
    // Each filter keeps the entity's row in a place of its own in memory: ask for all of them before looking at one.
    for (const ComponentStore::Watcher& watcher : watchers)
        if (watcher.MayMatch(word, BitOf(typeId))) watcher.filter->PrefetchRow(entity);
    for (const ComponentStore::Watcher& watcher : watchers)
        if (watcher.MayMatch(word, BitOf(typeId))) watcher.filter->Reconsider(entity, typeId);
}

void World::AddChannel(std::size_t id, Channel* owned) {
    std::unique_ptr<Channel> channel(owned);
    if (id >= _channels.size()) _channels.resize(id + 1);
    _channels[id] = std::move(channel);
}

// Free indices queue up, so the one that has rested longest is reused first.
void World::Recycle(std::uint32_t index) {
    (_firstFree == 0 ? _firstFree : _records[_lastFree].nextFree) = index;
    _lastFree = index;
}

FilterRows& World::RowsOf(const FilterShape& shape) {
    const auto known = std::ranges::find_if(_filters, [&](const auto& filter) { return filter->HasShape(shape); });
    if (known != _filters.end()) return **known;

    std::vector<Entity> living;
    for (std::uint32_t index = 1; index < _records.size(); ++index)
        if (_records[index].birth != 0) living.push_back({index, _generations[index]});
    std::ranges::sort(living, {}, [this](Entity entity) { return _records[entity.index].birth; });
    return *_filters.emplace_back(std::make_unique<FilterRows>(*this, shape, living));
}

void World::ThrowMissing(const ComponentType& type, Entity entity) const {
    throw std::logic_error(fmt::format("Entity {}.{} {} {}", entity.index, entity.generation,
                                       IsAlive(entity) ? "has no" : "is dead, and was asked for its",
                                       boost::core::demangle(type.info->name())));
}

} // namespace vg
