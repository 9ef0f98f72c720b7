#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace vg {

/// What the untyped core of the world needs to know of a component type.
struct ComponentType {
    static constexpr int MaxCount = 512;

    int id;
    std::size_t size;
    void (*destroy)(void*);
    const std::type_info* info;
};

/// The types of component that an entity has: a bit for each id.
using ComponentBits = std::array<std::uint64_t, ComponentType::MaxCount / 64>;

namespace detail {
int NextComponentId();
int NextChannelId();
} // namespace detail

/// Types are numbered once, when the program starts. No order that a game can observe depends on the numbers.
template <class T>
inline const ComponentType ComponentTypeOf{detail::NextComponentId(), sizeof(T),
                                           [](void* component) { static_cast<T*>(component)->~T(); }, &typeid(T)};

} // namespace vg
