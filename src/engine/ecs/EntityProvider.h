#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class EntityProvider;

/// The entity that a node's providers share, which it holds from the first provider enabled to the last disabled. It
/// lives as long as its node, so whoever asks a node's entity often may keep it instead of searching the node again.
class EntityLink final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// The null entity while no provider is enabled.
    [[nodiscard]] Entity Current() const { return _entity; }

private:
    friend EntityProvider;

    Entity Acquire(World& world);
    void Release(World& world);

    Entity _entity;
    int _users = 0;
};

/// The entity that a node's providers share, or the null entity.
Entity EntityOf(const Node& node);

/// A behaviour that ties its node to an entity of the scene's World. All providers of a node share one entity, which
/// is made when the first is enabled and destroyed when the last is disabled. Every use of a pooled node is therefore
/// a fresh entity, and a provider never has components to remove.
class EntityProvider : public Behaviour {
public:
    explicit EntityProvider(Node& node);

    /// The null entity while disabled.
    [[nodiscard]] Entity GetEntity() const { return _entity; }
    [[nodiscard]] World& GetWorld() const { return _world; }

protected:
    /// The entity exists: add what it starts with, and reset whatever the last use left on the node.
    virtual void Initialize() {}
    /// The entity is about to go, unless something destroyed it already.
    virtual void Deinitialize() {}

    /// This entity's components, as by the World's functions of the same names.
    template <class T> T& Get() const { return _world.Get<T>(_entity); }
    template <class T> T* TryGet() const { return _world.Find<T>(_entity); }
    template <class T> bool Has() const { return _world.Has<T>(_entity); }
    template <class... T> void AddAll() { _world.AddAll<T...>(_entity); }
    template <class T> T& Set(T component) { return _world.Set(_entity, std::move(component)); }

    World& _world;

private:
    virtual void Provide() {}
    void OnEnable() final;
    void OnDisable() final;

    EntityLink& _link;
    Entity _entity;
};

/// A provider that gives its entity a T before `Initialize` runs.
template <class T> class ComponentProvider : public EntityProvider {
public:
    explicit ComponentProvider(Node& node, T initial = {}) : EntityProvider(node), _initial(std::move(initial)) {}

    [[nodiscard]] T& Data() const { return Get<T>(); }

private:
    void Provide() final { Set(_initial); }

    T _initial;
};

} // namespace vg
