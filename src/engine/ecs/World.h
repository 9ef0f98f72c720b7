#pragma once

#include "engine/ecs/Channel.h"
#include "engine/ecs/ComponentStore.h"
#include "engine/ecs/Entity.h"

#include <array>
#include <memory>
#include <new>
#include <utility>

namespace vg {

struct FilterShape;
class World;

/// Which components one entity had when asked, read from the entity's own record at once. A pass that asks about many
/// of an entity's components, most of which it lacks, then looks into the stores only for those that are there.
class Holdings final {
public:
    template <class T> [[nodiscard]] bool Has() const {
        const int id = ComponentTypeOf<T>.id;
        return ((_bits[static_cast<std::size_t>(id / 64)] >> (id % 64)) & 1) != 0;
    }
    /// As `World::Find`, for a component that the entity had.
    template <class T> [[nodiscard]] T* Find() const;
    [[nodiscard]] Entity Of() const { return _entity; }

private:
    friend World;
    Holdings(const World& world, Entity entity, const ComponentBits& bits)
        : _world(&world), _entity(entity), _bits(bits) {}

    const World* _world;
    Entity _entity;
    ComponentBits _bits;
};

/// Entities, their components, and the messages that systems send each other.
///
/// Adding and removing show at once to Has, Find and Get. Filters lose an entity at once too, but gain one only at
/// the next Commit, which is also when removed components are destroyed: references last through a system's update.
class World final {
public:
    /// What becomes of a request that a whole update has passed by without reading it.
    enum class UnreadRequests { Drop, Keep };

    World() : World(UnreadRequests::Drop) {}
    explicit World(UnreadRequests unreadRequests);
    ~World();

    Entity Create();
    /// A new entity with these components.
    template <class... T> Entity CreateWith(T... components) {
        const Entity entity = Create();
        (Set(entity, std::move(components)), ...);
        return entity;
    }
    /// Removes the entity with all its components. Nothing happens to one that is gone already.
    void Destroy(Entity entity);
    [[nodiscard]] bool IsAlive(Entity entity) const {
        return entity.index < _generations.size() && _generations[entity.index] == entity.generation;
    }
    [[nodiscard]] int EntityCount() const { return _entityCount; }
    /// The entities that the world can index before it grows: a table by entity that covers as many grows with it,
    /// and not when an entity is made in the middle of a fight.
    [[nodiscard]] std::size_t EntityRoom() const { return _records.capacity(); }

    /// The entity's component, added with its default values unless it is there. Throws for a dead entity.
    template <class T> T& Add(Entity entity) {
        if (T* existing = Find<T>(entity)) return *existing;
        return Emplace(entity, T{});
    }
    template <class... T> void AddAll(Entity entity) {
        // Each store keeps the entity's slot in a place of its own in memory: ask for all of them before looking in
        // one.
        (PrefetchSlot(ComponentTypeOf<T>.id, entity), ...);
        (Add<T>(entity), ...);
    }
    /// Adds the component, or overwrites the one that is there. Throws for a dead entity.
    template <class T> T& Set(Entity entity, T component) {
        if (T* existing = Find<T>(entity)) return *existing = std::move(component);
        return Emplace(entity, std::move(component));
    }
    /// Removes those of the components that the entity has.
    template <class... T> void Remove(Entity entity) { (RemoveComponent(ComponentTypeOf<T>.id, entity), ...); }

    /// Null when the entity is dead or has no such component.
    template <class T> [[nodiscard]] T* Find(Entity entity) const {
        const ComponentStore* store = _stores[static_cast<std::size_t>(ComponentTypeOf<T>.id)].get();
        return store && IsAlive(entity) ? static_cast<T*>(store->Find(entity.index)) : nullptr;
    }
    template <class T> [[nodiscard]] bool Has(Entity entity) const { return Find<T>(entity) != nullptr; }
    /// The types of component that the entity has now: none for a dead one.
    [[nodiscard]] Holdings HoldingsOf(Entity entity) const {
        static constexpr ComponentBits None{};
        return {*this, entity, IsAlive(entity) ? _records[entity.index].components : None};
    }
    /// Fetches what `HoldingsOf` reads, for loops over entities that lie all over memory.
    void PrefetchHoldings(Entity entity) const {
        if (entity.index < _records.size()) __builtin_prefetch(&_records[entity.index].components);
    }
    /// Fetches what a Find reads before it reaches the component, for loops over entities that lie all over memory:
    /// a few turns later, the component itself can be fetched without waiting.
    template <class T> void PrefetchFind(Entity entity) const {
        if (entity.index < _generations.size()) __builtin_prefetch(_generations.data() + entity.index);
        if (const ComponentStore* store = _stores[static_cast<std::size_t>(ComponentTypeOf<T>.id)].get())
            store->PrefetchFind(entity.index);
    }
    /// Throws when the entity is dead or has no such component.
    template <class T> [[nodiscard]] T& Get(Entity entity) const {
        T* component = Find<T>(entity);
        if (!component) ThrowMissing(ComponentTypeOf<T>, entity);
        return *component;
    }

    /// Queues a request for its one reader.
    template <class T> void Publish(T request) { ChannelOf<RequestChannel<T>>().Publish(std::move(request)); }
    /// Queues a request built as T(parts...) right in its queue and returns it to be finished there, until the next
    /// one of its type is queued. Built elsewhere and copied in, a request is read back whole just after being
    /// written in pieces, and on the busiest queues that copy waits for the writes.
    template <class T, class... Parts> T& PublishInPlace(Parts&&... parts) {
        return ChannelOf<RequestChannel<T>>().PublishInPlace(std::forward<Parts>(parts)...);
    }
    /// Makes the stores of types that a battle meets only now and then, each with room for its first few, so that the
    /// first one given out in the middle of a fight allocates nothing.
    template <class... T> void ReserveComponents() { (StoreOf(ComponentTypeOf<T>).ReserveBlock(), ...); }
    /// Gives the stores of types of which a battle may hold many at once room for at least `slots` each. Made before
    /// the filters that read them, the filters' tables have room for as many too.
    template <class... T> void ReserveComponents(std::size_t slots) {
        (StoreOf(ComponentTypeOf<T>).Reserve(slots), ...);
    }
    /// Makes room in the queue of a type of request of which no more than `count` ever wait at once.
    template <class T> void ReserveRequests(std::size_t count) { ChannelOf<RequestChannel<T>>().Reserve(count); }
    /// Takes every waiting request, oldest first. Those published meanwhile wait for the next call.
    template <class T> std::span<T> Consume() { return ChannelOf<RequestChannel<T>>().Consume(); }
    /// Calls `visit(request)` for every waiting request, oldest first, and then for those published meanwhile, until
    /// none is left: a reader whose own handling asks for more of the same sees all of it in one pass.
    template <class T, class Visit> void ConsumeUntilEmpty(Visit visit) {
        auto& channel = ChannelOf<RequestChannel<T>>();
        for (std::span<T> batch = channel.Consume(); !batch.empty(); batch = channel.Consume())
            for (T& request : batch) visit(request);
    }
    /// Raises an event that every reader sees during the next update.
    template <class T> void Raise(T event) { ChannelOf<EventChannel<T>>().Raise(std::move(event)); }
    /// Raises an event built in place, as PublishInPlace queues a request.
    template <class T, class... Parts> T& RaiseInPlace(Parts&&... parts) {
        return ChannelOf<EventChannel<T>>().RaiseInPlace(std::forward<Parts>(parts)...);
    }
    /// The events raised during the previous update.
    template <class T> [[nodiscard]] std::span<const T> Events() { return ChannelOf<EventChannel<T>>().Visible(); }

    /// Game time: the sum of the updates' time steps, so it stands still in a pause.
    [[nodiscard]] float Time() const { return static_cast<float>(_time); }
    /// The number of updates begun.
    [[nodiscard]] int Frame() const { return _frame; }

    /// For whoever drives the world, usually a SystemGroup. Never commit while a filter is being iterated.
    void BeginUpdate(float deltaTime);
    void Commit();
    void EndUpdate();

private:
    friend class FilterRows;

    struct Record {
        ComponentBits components{};
        std::uint64_t birth = 0; ///< Rank among all entities ever created; 0 while the index is unused.
        std::uint32_t nextFree = 0;
    };
    struct Removed {
        ComponentStore* store;
        void* component;
    };

    template <class T> T& Emplace(Entity entity, T&& value) {
        T* component = ::new (Allocate(ComponentTypeOf<T>, entity)) T(std::move(value));
        NotifyWatchers(ComponentTypeOf<T>.id, entity);
        return *component;
    }

    template <class C> C& ChannelOf() {
        const auto id = static_cast<std::size_t>(ChannelIdOf<C>);
        if (id >= _channels.size() || !_channels[id]) AddChannel(id, new C);
        return static_cast<C&>(*_channels[id]);
    }

    void PrefetchSlot(int typeId, Entity entity) const {
        if (const ComponentStore* store = _stores[static_cast<std::size_t>(typeId)].get())
            store->PrefetchSlot(entity.index);
    }
    ComponentStore& StoreOf(const ComponentType& type);
    void CoverEntities();
    /// The stores of the components in `components`, by type.
    void ForEachStore(const ComponentBits& components, const auto& visit) const;
    void* Allocate(const ComponentType& type, Entity entity);
    void RemoveComponent(int typeId, Entity entity);
    void NotifyWatchers(int typeId, Entity entity);
    void AddChannel(std::size_t id, Channel* owned);
    void Recycle(std::uint32_t index);
    FilterRows& RowsOf(const FilterShape& shape);
    [[noreturn]] void ThrowMissing(const ComponentType& type, Entity entity) const;

    UnreadRequests _unreadRequests;
    std::vector<std::uint32_t> _generations;
    std::vector<Record> _records;
    std::uint32_t _firstFree = 0;
    std::uint32_t _lastFree = 0;
    std::uint64_t _births = 0;
    int _entityCount = 0;
    double _time = 0;
    int _frame = 0;

    std::array<std::unique_ptr<ComponentStore>, ComponentType::MaxCount> _stores;
    std::vector<std::unique_ptr<Channel>> _channels;
    std::vector<std::unique_ptr<FilterRows>> _filters;

    std::vector<FilterRows*> _changedFilters;
    std::vector<Removed> _removed;
    std::vector<std::uint32_t> _destroyed;
};

template <class T> T* Holdings::Find() const { return Has<T>() ? _world->Find<T>(_entity) : nullptr; }

} // namespace vg
