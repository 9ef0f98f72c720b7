#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vg {

/// A list of described records, such as `std::vector<HeroData>`.
template <class T>
concept ListOfRecords = requires(T& list) {
    list.begin();
    requires boost::describe::has_describe_members<typename T::value_type>::value;
};

/// Whether a value of type `T` holds a tally (a list with a `MergeRepeatedKeys`), in its fields or in the records of
/// its lists at any depth; so that lists of records without one are never walked.
template <class T> constexpr bool HoldsTally() {
    using namespace boost::describe;
    if constexpr (requires(T& value) { value.MergeRepeatedKeys(); }) {
        return true;
    } else if constexpr (has_describe_members<T>::value) {
        bool holds = false;
        boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>([&](auto member) {
            holds = holds || HoldsTally<std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>>();
        });
        return holds;
    } else if constexpr (ListOfRecords<T>) {
        return HoldsTally<typename T::value_type>();
    } else {
        return false;
    }
}

/// Keeps one entry a key in every tally that `value` holds, in its fields and in the records of its lists at any depth
/// (see Tally::MergeRepeatedKeys), and hands `tell` the place of each tally that held copies, as "cycles[2].counts",
/// with how many went and the tally's MergeRule.
template <class T> void MergeRepeatedKeysWithin(T& value, const auto& tell, std::string& place) {
    using namespace boost::describe;
    if constexpr (!HoldsTally<T>()) {
        return;
    } else if constexpr (requires { value.MergeRepeatedKeys(); }) {
        if (const std::size_t copies = value.MergeRepeatedKeys(); copies > 0)
            tell(std::string_view(place), copies, T::MergeRule);
    } else if constexpr (has_describe_members<T>::value) {
        boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>([&](auto member) {
            const std::size_t length = place.size();
            if (length > 0) place += '.';
            place += member.name;
            MergeRepeatedKeysWithin(value.*member.pointer, tell, place);
            place.resize(length);
        });
    } else if constexpr (ListOfRecords<T>) {
        std::size_t index = 0;
        for (auto& item : value) {
            const std::size_t length = place.size();
            place += '[' + std::to_string(index++) + ']';
            MergeRepeatedKeysWithin(item, tell, place);
            place.resize(length);
        }
    }
}

} // namespace vg
