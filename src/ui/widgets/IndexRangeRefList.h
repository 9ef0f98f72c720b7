#pragma once

#include <vector>

namespace vg {

/// One line of an IndexRangeRefList: a value for a range of indexes, for the player's own row, or for all the rest.
template <class T> struct IndexRangeRef {
    bool isDefault = false;
    bool isLocal = false;
    bool overridesLocal = false; ///< This range beats the local entry on the player's own row.
    int from = 0;
    int to = 0;
    T value{};

    [[nodiscard]] bool Contains(int index) const { return from <= index && index <= to; }
    /// Default and local entries have no range.
    [[nodiscard]] bool HideRange() const { return isDefault || isLocal; }
};

/// Picks a value by rank, such as the badge or the background of a leaderboard row. The first entry that fits wins.
/// Each lookup returns whether it found a value; `value` then holds it, and is left empty (`T{}`) otherwise.
template <class T> struct IndexRangeRefList {
    std::vector<IndexRangeRef<T>> entries;

    bool TryGet(int index, T& value) const { return TryGet(index, false, value); }

    bool TryGet(int index, bool isLocal, T& value) const {
        if (isLocal && (TryGetRange(index, true, value) || TryGetLocal(value))) return true;
        return TryGetRange(index, false, value) || TryGetDefault(value);
    }

private:
    bool TryGetRange(int index, bool requireOverride, T& value) const {
        return First(value, [=](const auto& entry) {
            return !entry.HideRange() && entry.Contains(index) && (entry.overridesLocal || !requireOverride);
        });
    }
    bool TryGetLocal(T& value) const {
        return First(value, [](const auto& entry) { return entry.isLocal; });
    }
    bool TryGetDefault(T& value) const {
        return First(value, [](const auto& entry) { return entry.isDefault; });
    }

    template <class Predicate> bool First(T& value, Predicate fits) const {
        for (const IndexRangeRef<T>& entry : entries)
            if (fits(entry)) {
                value = entry.value;
                return true;
            }
        value = T{};
        return false;
    }
};

} // namespace vg
