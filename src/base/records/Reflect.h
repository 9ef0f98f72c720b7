#pragma once

#include "base/math/Vec2.h"
#include "base/records/TypeInfo.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include <array>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>

/// Declares the ranges of a record's fields, beside its BOOST_DESCRIBE_STRUCT list, as
/// `VG_DESCRIBE_RANGES(Record, {"field", min, max}, ...)`. A number outside its range, or a list with more or fewer
/// items, is refused when read, or brought into it where the reader asks for that (see ReadContext::outOfRange).
#define VG_DESCRIBE_RANGES(Record, ...)                                                                                \
    [[maybe_unused]] constexpr auto DescribeRanges(const Record*) {                                                    \
        return std::to_array<::vg::FieldRange>({__VA_ARGS__});                                                         \
    }

namespace vg {

class Json;
struct Color;
struct Curve;
struct Rect;

/// A struct with a `BOOST_DESCRIBE_STRUCT` list.
template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

template <class T> const TypeInfo& TypeOf();

// Types with a form of their own, in BuiltinTypes.cpp. Another type joins them by a specialisation like these.
template <> const TypeInfo& TypeOf<bool>();
template <> const TypeInfo& TypeOf<float>();
template <> const TypeInfo& TypeOf<double>();
template <> const TypeInfo& TypeOf<std::string>();
/// Any value, kept as it is.
template <> const TypeInfo& TypeOf<Json>();
/// {"x", "y"}, [x, y], or the text "x y".
template <> const TypeInfo& TypeOf<Vec2>();
/// {"r", "g", "b", "a"}, [r, g, b, a], or "#rrggbbaa".
template <> const TypeInfo& TypeOf<Color>();
/// {"x", "y", "width", "height"}, or those four in an array.
template <> const TypeInfo& TypeOf<Rect>();
/// {"keys": [{"time", "value", "inTangent", "outTangent"}]}; a key may be those four in an array.
template <> const TypeInfo& TypeOf<Curve>();

namespace detail {

template <class T> T& As(void* value) { return *static_cast<T*>(value); }
template <class T> const T& As(const void* value) { return *static_cast<const T*>(value); }

template <class T> inline constexpr bool IsOptional = false;
template <class T> inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T, auto Member> void* AccessField(void* record) { return &(As<T>(record).*Member); }

/// A field that would be a keyword is spelled with a trailing underscore, which its key doesn't have.
constexpr std::string_view KeyOf(std::string_view name) { return name.substr(0, name.find_last_not_of('_') + 1); }

template <class T> constexpr auto FindRanges() {
    if constexpr (requires { DescribeRanges(static_cast<const T*>(nullptr)); })
        return DescribeRanges(static_cast<const T*>(nullptr));
    else
        return std::array<FieldRange, 0>{};
}
template <class T> inline constexpr auto RangesOf = FindRanges<T>();

/// The range of a field of `T`, or of the base that declares it.
template <class M, class C> C DeclaringClass(M C::*);
template <class T, auto Pointer> constexpr const FieldRange* RangeOf(std::string_view name) {
    for (const FieldRange& range : RangesOf<decltype(DeclaringClass(Pointer))>)
        if (range.field == name) return &range;
    return nullptr;
}

/// Each range names a field of the record's own, and has its ends in order.
template <class T, template <class...> class List, class... Member> constexpr bool RangesNameFields(List<Member...>) {
    for (const FieldRange& range : RangesOf<T>)
        if (((range.field != KeyOf(Member::name)) && ...) || !(range.min <= range.max)) return false;
    return true;
}

template <class T, template <class...> class List, class... Member> constexpr auto FieldsOf(List<Member...>) {
    return std::array<FieldInfo, sizeof...(Member)>{
        FieldInfo{KeyOf(Member::name), &TypeOf<std::remove_cvref_t<decltype(std::declval<T&>().*Member::pointer)>>,
                  &AccessField<T, Member::pointer>, RangeOf<T, Member::pointer>(KeyOf(Member::name))}...};
}

template <DescribedRecord T> const RecordType& RecordTypeOf() {
    using namespace boost::describe;
    static_assert(RangesNameFields<T>(describe_members<T, mod_any_access>{}),
                  "A range of this record names none of its own fields, or its ends are out of order.");
    static constexpr auto Fields = FieldsOf<T>(describe_members < T, mod_any_access | mod_inherited > {});
    static constexpr RecordType Type(Fields);
    return Type;
}

template <class T> constexpr IntegerType MakeIntegerType() {
    if constexpr (DescribedEnum<T>)
        return {sizeof(T), std::is_signed_v<std::underlying_type_t<T>>, EnumEntries<T>};
    else if constexpr (std::is_enum_v<T>)
        return {sizeof(T), std::is_signed_v<std::underlying_type_t<T>>};
    else
        return {sizeof(T), std::is_signed_v<T>};
}

template <class T> constexpr OptionalType MakeOptionalType() {
    return {&TypeOf<typename T::value_type>,
            {.reset = [](void* optional) { As<T>(optional).reset(); },
             .peek = [](const void* optional) -> const void* { return As<T>(optional) ? &*As<T>(optional) : nullptr; },
             .ensure = [](void* optional) -> void* {
                 return As<T>(optional) ? &*As<T>(optional) : &As<T>(optional).emplace();
             }}};
}

template <class T> bool AddItem(void* address, [[maybe_unused]] std::size_t index, Visitor<void*> fill) {
    T& list = As<T>(address);
    typename T::value_type item{};
    fill(&item);
    if constexpr (requires { list.push_back(std::move(item)); }) {
        list.push_back(std::move(item));
    } else if constexpr (requires { list.insert(std::move(item)); }) {
        list.insert(std::move(item));
    } else {
        if (index >= list.size()) return false;
        list[index] = std::move(item);
    }
    return true;
}

template <class T> void Truncate(void* address, std::size_t count) {
    T& list = As<T>(address);
    if (count >= std::ranges::size(list)) return;
    if constexpr (requires { list.resize(count); })
        list.resize(count);
    else if constexpr (requires { list.erase(list.begin(), list.end()); })
        list.erase(std::next(list.begin(), static_cast<std::ptrdiff_t>(count)), list.end());
}

template <class T> constexpr ListType MakeListType() {
    using Item = typename T::value_type;
    return {&TypeOf<Item>,
            {.clear = [](void* list) { As<T>(list) = T{}; },
             .forEach =
                 [](const void* list, Visitor<const void*> visit) {
                     for (const Item& item : As<T>(list)) visit(&item);
                 },
             .add = &AddItem<T>,
             .size = [](const void* list) -> std::size_t { return std::ranges::size(As<T>(list)); },
             .truncate = &Truncate<T>}};
}

template <class T> constexpr MapType MakeMapType() {
    using Key = typename T::key_type;
    using Item = typename T::mapped_type;
    return {&TypeOf<Key>,
            &TypeOf<Item>,
            {.clear = [](void* map) { As<T>(map).clear(); },
             .forEach =
                 [](const void* map, Visitor<const void*, const void*> visit) {
                     for (const auto& [key, item] : As<T>(map)) visit(&key, &item);
                 },
             .add =
                 [](void* map, Visitor<void*, void*> fill) {
                     Key key{};
                     Item item{};
                     fill(&key, &item);
                     As<T>(map)[key] = std::move(item);
                 }}};
}

template <class T> constexpr auto MakeType() {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return MakeIntegerType<T>();
    else if constexpr (IsOptional<T>)
        return MakeOptionalType<T>();
    else if constexpr (requires { typename T::mapped_type; })
        return MakeMapType<T>();
    else if constexpr (requires { typename T::value_type; })
        return MakeListType<T>();
    else
        static_assert(false, "This type needs a BOOST_DESCRIBE_STRUCT list, or a specialisation of TypeOf.");
}

} // namespace detail

template <class T> const TypeInfo& TypeOf() {
    if constexpr (DescribedRecord<T>) {
        return detail::RecordTypeOf<T>();
    } else if constexpr (requires { typename T::StoredAs; }) {
        // A wrapper around one value can ask to be written as that value.
        static_assert(std::is_standard_layout_v<T> && sizeof(T) == sizeof(typename T::StoredAs));
        return TypeOf<typename T::StoredAs>();
    } else {
        static constexpr auto Type = detail::MakeType<T>();
        return Type;
    }
}

} // namespace vg
