#pragma once

#include <vector>

namespace vg {

/// Where the rows of a list lie along its axis, given the size of each. Distances count from the first row's leading
/// edge.
class RowStack final {
public:
    /// The rows `first` up to but not including `last`.
    struct Range {
        int first = 0;
        int last = 0;
        [[nodiscard]] bool Contains(int row) const { return row >= first && row < last; }
    };

    void Reset(std::vector<float> sizes, float gap);
    void Resize(int row, float size);

    [[nodiscard]] int Count() const { return static_cast<int>(_sizes.size()); }
    [[nodiscard]] float SizeOf(int row) const { return _sizes.at(row); }
    [[nodiscard]] float StartOf(int row) const { return _starts.at(row); }
    [[nodiscard]] float Length() const { return _sizes.empty() ? 0 : _starts.back() + _sizes.back(); }
    [[nodiscard]] Range Between(float from, float to) const;

private:
    void RestackFrom(int row);

    std::vector<float> _sizes;
    std::vector<float> _starts;
    float _gap = 0;
};

} // namespace vg
