#pragma once

#include "base/TypeId.h"

#include <memory>
#include <utility>
#include <vector>

namespace vg {

class Resolver;

namespace detail {

/// `List`, `Lazy` and `Factory` are made from the resolver itself, not looked up in it.
template <class T> inline constexpr bool IsResolverView = false;

struct Injector;
template <class T>
concept Service = !IsResolverView<std::remove_cv_t<T>> && !std::is_same_v<std::remove_cv_t<T>, Injector>;

/// Turns into whatever a field of a `Deps` aggregate asks for.
struct Injector {
    Resolver& resolver;

    template <Service T> operator T&() const;
};

template <class Deps, std::size_t... Field> constexpr bool AcceptsFields(std::index_sequence<Field...>) {
    return requires(Injector injector) { Deps{(void(Field), injector)...}; };
}

template <class Deps, std::size_t Count = 0> constexpr std::size_t FieldCount() {
    static_assert(Count < 64, "Every field of Deps must be a reference, a List, a Lazy or a Factory");
    if constexpr (Count >= 64 || AcceptsFields<Deps>(std::make_index_sequence<Count>()))
        return Count;
    else
        return FieldCount<Deps, Count + 1>();
}

} // namespace detail

/// The reading side of a container scope.
class Resolver {
public:
    /// The last registration wins, and a scope's own hides its parent's. Throws when there is none.
    template <class T> T& Get() { return *static_cast<T*>(Resolve(TypeIdOf<T>(), true)); }
    template <class T> T* TryGet() { return static_cast<T*>(Resolve(TypeIdOf<T>(), false)); }

    /// Every registration of an interface in the nearest scope that has any, in the order of registration.
    template <class T> std::vector<T*> GetAll() {
        std::vector<T*> all;
        for (void* service : ResolveAll(TypeIdOf<T>())) all.push_back(static_cast<T*>(service));
        return all;
    }

    /// Fills an aggregate of references, field by field.
    template <class Deps> Deps Fill() {
        return [this]<std::size_t... Field>(std::index_sequence<Field...>) {
            return Deps{(void(Field), detail::Injector{*this})...};
        }(std::make_index_sequence<detail::FieldCount<Deps>()>());
    }

    /// Builds an object that needs no registration. If it has `Deps`, they come before `args`.
    template <class T, class... Args> std::unique_ptr<T> Make(Args&&... args) {
        if constexpr (requires { typename T::Deps; })
            return std::make_unique<T>(Fill<typename T::Deps>(), std::forward<Args>(args)...);
        else
            return std::make_unique<T>(std::forward<Args>(args)...);
    }

protected:
    ~Resolver() = default;

private:
    virtual void* Resolve(TypeId type, bool required) = 0;
    virtual std::vector<void*> ResolveAll(TypeId type) = 0;
};

template <detail::Service T> detail::Injector::operator T&() const { return resolver.Get<T>(); }

/// A `Deps` field: every implementation of an interface, as pointers that are never null. They are created on first
/// use, so an implementation may itself depend on the list's owner.
template <class T> class List {
public:
    List(detail::Injector injector) : _resolver(&injector.resolver) {}
    List(std::vector<T*> items) : _items(std::move(items)) {}

    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    std::size_t size() const { return Items().size(); }
    bool empty() const { return Items().empty(); }

private:
    const std::vector<T*>& Items() const {
        if (_resolver) _items = _resolver->GetAll<T>();
        _resolver = nullptr;
        return _items;
    }

    mutable Resolver* _resolver = nullptr;
    mutable std::vector<T*> _items;
};

/// A `Deps` field that is looked up on first use, for two services that need each other.
template <class T> class Lazy {
public:
    Lazy(detail::Injector injector) : _resolver(&injector.resolver) {}
    explicit Lazy(T* service) : _service(service) {}

    T& operator*() const { return _service ? *_service : *(_service = &_resolver->Get<T>()); }
    T* operator->() const { return &**this; }

private:
    Resolver* _resolver = nullptr;
    mutable T* _service = nullptr;
};

template <class T> inline constexpr bool detail::IsResolverView<List<T>> = true;
template <class T> inline constexpr bool detail::IsResolverView<Lazy<T>> = true;

} // namespace vg
