#pragma once

#include <string_view>
#include <type_traits>

namespace vg {

/// Identifies a type by its address. Unlike `typeid` it needs only a forward declaration.
struct TypeTag {
    std::string_view name;
};
using TypeId = const TypeTag*;

namespace detail {

template <class T> constexpr std::string_view SpellType() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    if (name.starts_with("vg::")) name.remove_prefix(4);
    return name.substr(0, name.find_first_of(";]"));
}

template <class T> inline constexpr TypeTag TagOf{SpellType<T>()};

} // namespace detail

template <class T> constexpr TypeId TypeIdOf() { return &detail::TagOf<std::remove_cv_t<T>>; }

} // namespace vg
