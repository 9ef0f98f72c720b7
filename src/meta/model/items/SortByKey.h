#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vg {

using GuidSet = std::set<std::string, std::less<>>;

/// As part of a sort key: the higher value first.
constexpr int HighFirst(auto value) { return -static_cast<int>(value); }

/// Sorts by a key that is worked out once for each element, lowest first. Ties keep their order.
template <class T> void SortByKey(std::vector<T>& elements, auto keyOf) {
    std::vector<std::pair<decltype(keyOf(elements.front())), std::size_t>> order;
    order.reserve(elements.size());
    for (const T& element : elements) order.emplace_back(keyOf(element), order.size());
    std::ranges::sort(order);

    std::vector<T> sorted;
    sorted.reserve(elements.size());
    for (const auto& [key, index] : order) sorted.push_back(std::move(elements[index]));
    elements = std::move(sorted);
}

} // namespace vg
