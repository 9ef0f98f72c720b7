#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace vg {

/// Copies all of `more` to the end of `list`.
template <class T> void Append(std::vector<T>& list, const auto& more) {
    list.insert(list.end(), std::begin(more), std::end(more));
}

/// Whether any element of `list`, through `projection`, equals `value`.
template <class Value, class Projection = std::identity>
bool Contains(const auto& list, const Value& value, Projection projection = {}) {
    return std::ranges::find(list, value, projection) != std::ranges::end(list);
}

} // namespace vg
