#pragma once

#include <iterator>
#include <vector>

namespace vg {

/// Copies all of `more` to the end of `list`.
template <class T> void Append(std::vector<T>& list, const auto& more) {
    list.insert(list.end(), std::begin(more), std::end(more));
}

} // namespace vg
