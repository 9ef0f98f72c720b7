#pragma once

#include <optional>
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
template <class T> struct IndexRangeRefList {
    std::vector<IndexRangeRef<T>> entries;

    [[nodiscard]] std::optional<T> TryGet(int index, bool isLocal = false) const {
        if (isLocal) {
            if (auto value = TryGetRange(index, true)) return value;
            if (auto value = First([](const auto& entry) { return entry.isLocal; })) return value;
        }
        if (auto value = TryGetRange(index, false)) return value;
        return First([](const auto& entry) { return entry.isDefault; });
    }

private:
    [[nodiscard]] std::optional<T> TryGetRange(int index, bool requireOverride) const {
        return First([=](const auto& entry) {
            return !entry.HideRange() && entry.Contains(index) && (entry.overridesLocal || !requireOverride);
        });
    }

    template <class Predicate> [[nodiscard]] std::optional<T> First(Predicate fits) const {
        for (const IndexRangeRef<T>& entry : entries)
            if (fits(entry)) return entry.value;
        return std::nullopt;
    }
};

} // namespace vg
