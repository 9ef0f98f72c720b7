#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vg {

/// An enumeration with a `BOOST_DESCRIBE_ENUM` list.
template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

/// One enumerator as records read and write it: its word and its number.
struct EnumEntry {
    std::string_view name;
    std::int64_t value;
};

enum class LetterCase { Exact, Ignore };

namespace detail {

template <template <class...> class List, class... Enumerator> constexpr auto EntriesOf(List<Enumerator...>) {
    return std::array{EnumEntry{Enumerator::name, static_cast<std::int64_t>(Enumerator::value)}...};
}

template <template <class...> class List, class... Enumerator> constexpr auto ValuesOf(List<Enumerator...>) {
    return std::array{Enumerator::value...};
}

std::string_view FindEnumName(std::span<const EnumEntry> entries, std::int64_t value);
std::optional<std::int64_t> FindEnumValue(std::span<const EnumEntry> entries, std::string_view name,
                                          LetterCase letterCase);

} // namespace detail

/// Every member's name and number, in the order of the list.
template <DescribedEnum E>
inline constexpr auto EnumEntries = detail::EntriesOf(boost::describe::describe_enumerators<E>{});

/// Every member, in the order of the list: `for (EquipmentType slot : EnumValues<EquipmentType>)`.
template <DescribedEnum E>
inline constexpr auto EnumValues = detail::ValuesOf(boost::describe::describe_enumerators<E>{});

/// The member's name; empty for a number that no member has.
template <DescribedEnum E> std::string_view EnumName(E value) {
    return detail::FindEnumName(EnumEntries<E>, static_cast<std::int64_t>(value));
}

/// The member of that name. Numbers are not names.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact) {
    const auto value = detail::FindEnumValue(EnumEntries<E>, name, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace vg
