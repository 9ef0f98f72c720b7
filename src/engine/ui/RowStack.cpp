/*
 * Keeps a running total of row starts, so a lookup by distance is a binary search and a resize
 * re-adds only the rows after it.
 */
#include "engine/ui/RowStack.h"

#include <algorithm>

namespace vg {

void RowStack::Reset(std::vector<float> sizes, float gap) {
    _sizes = std::move(sizes);
    _starts.assign(_sizes.size(), 0);
    _gap = gap;
    RestackFrom(0);
}

void RowStack::Resize(int row, float size) {
    _sizes.at(row) = size;
    RestackFrom(row);
}

RowStack::Range RowStack::Between(float from, float to) const {
    int first = static_cast<int>(std::ranges::upper_bound(_starts, from) - _starts.begin());
    // The search finds the first row that starts beyond `from`, but the row before may still reach
    // it. With rows of 10 and a gap of 5, 8 gives row 0 and 12 gives row 1.
    if (first > 0 && _starts[first - 1] + _sizes[first - 1] >= from) --first;
    const int last = static_cast<int>(std::ranges::upper_bound(_starts, to) - _starts.begin());
    return {first, std::max(first, last)};
}

void RowStack::RestackFrom(int row) {
    for (int next = row + 1; next < Count(); ++next) _starts[next] = _starts[next - 1] + _sizes[next - 1] + _gap;
}

} // namespace vg
