#pragma once

#include "base/container/EntryPoints.h"
#include "base/container/Resolver.h"

#include <functional>

namespace vg {

class Scheduler;
class TaskScope;

/// A container of services. Each is created on first use, and they are destroyed in the reverse order of creation.
///
///     scope.Add<EnergyService>();
///     scope.Add<PopupLoader>().As<IPopupLoader>();
///
/// Every scope offers itself (as `Scope` and `Resolver`), the `Scheduler`, and a `TaskScope` that ends with it.
class Scope final : public Resolver {
    struct Entry;

public:
    template <class T> class Registration {
    public:
        /// Also offers the service under these interfaces.
        template <class... Interfaces> Registration As() const {
            (_scope.Expose(_entry, TypeIdOf<Interfaces>(),
                           [](void* service) -> void* { return static_cast<Interfaces*>(static_cast<T*>(service)); }),
             ...);
            return *this;
        }

        /// As `As`, and moves it behind every service offered under these interfaces so far: a list that must come in
        /// an order of its own is built by naming its services in that order.
        template <class... Interfaces> Registration AsLast() const {
            (_scope.ExposeLast(
                 _entry, TypeIdOf<Interfaces>(),
                 [](void* service) -> void* { return static_cast<Interfaces*>(static_cast<T*>(service)); }),
             ...);
            return *this;
        }

        /// Creates it at the start even though nobody asks for it: for a service that only listens.
        Registration Eager() const {
            _scope.MarkEager(_entry);
            return *this;
        }

    private:
        friend Scope;

        Registration(Scope& scope, Entry& entry) : _scope(scope), _entry(entry) {
            As<T>();
            if constexpr (std::is_base_of_v<IInitializable, T>) As<IInitializable>();
            if constexpr (std::is_base_of_v<IStartable, T>) As<IStartable>();
            if constexpr (std::is_base_of_v<ITickable, T>) As<ITickable>();
            if constexpr (std::is_base_of_v<IDisposable, T>) As<IDisposable>();
        }

        Scope& _scope;
        Entry& _entry;
    };

    explicit Scope(Scheduler& scheduler);
    ~Scope();

    /// A service built from its `Deps`, if it has any, and copies of `args`. Registering a type again in the same
    /// scope replaces the earlier registration, which is how a test swaps one service.
    template <class T, class... Args> Registration<T> Add(Args... args) {
        return AddMade<T>([args...](Resolver& resolver) { return resolver.Make<T>(args...); });
    }
    /// A service built by `make(Resolver&)`, which returns a `unique_ptr<T>`.
    template <class T> Registration<T> AddMade(auto make) {
        return {*this, AddEntry(TypeIdOf<T>(), [make](Resolver& resolver) {
                    return Instance(make(resolver).release(), [](void* service) { delete static_cast<T*>(service); });
                })};
    }
    /// An object that someone else owns, and that outlives the scope.
    template <class T> Registration<T> AddInstance(T& object) {
        return {*this, AddEntry(TypeIdOf<T>(), [&object](Resolver&) { return Instance(&object, [](void*) {}); })};
    }

    /// A part of another service, which `find(Resolver&)` returns by reference.
    template <class T> Registration<T> AddPart(auto find) {
        return {*this, AddEntry(TypeIdOf<T>(),
                                [find](Resolver& resolver) { return Instance(&find(resolver), [](void*) {}); })};
    }

    /// A service added before, for an installer above the one that added it to offer it under more interfaces.
    template <class T> Registration<T> Registered() { return {*this, FindEntry(TypeIdOf<T>())}; }

    /// Creates the eager services and the entry points, initialises them all, then starts them all.
    void Start();
    /// Ticks this scope's services, then its children's. A failure is logged and stops nothing else.
    void Tick();

    /// The child sees this scope's services and lives until it is ended, or this scope is.
    Scope& CreateChild();
    /// Only marks the scope and its children: their tasks, subscriptions and ticks stop.
    void End();
    /// Destroys the ended scopes below this one. For the end of the frame.
    void DestroyEndedChildren();

    TaskScope& Tasks();

private:
    using Instance = std::unique_ptr<void, void (*)(void*)>;
    struct State;

    Scope(Scheduler& scheduler, Scope* parent);

    Entry& AddEntry(TypeId type, std::function<Instance(Resolver&)> make);
    Entry& FindEntry(TypeId type);
    void Expose(Entry& entry, TypeId type, void* (*cast)(void*));
    void ExposeLast(Entry& entry, TypeId type, void* (*cast)(void*));
    void MarkEager(Entry& entry);
    void* Instantiate(Entry& entry);
    void DisposeCreated();
    std::vector<void*> ResolveOwn(TypeId type);
    template <class T> std::vector<T*> Own();

    void* Resolve(TypeId type, bool required) override;
    std::vector<void*> ResolveAll(TypeId type) override;

    std::unique_ptr<State> _state;
};

} // namespace vg
