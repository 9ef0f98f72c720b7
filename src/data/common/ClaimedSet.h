#pragma once

#include "base/containers/StringMap.h"

#include <functional>
#include <iterator>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace vg {

namespace detail {
template <class T> struct ClaimedHash {
    using type = std::hash<T>;
};
template <> struct ClaimedHash<std::string> {
    using type = StringHash;
};
} // namespace detail

/// What can happen only once: claimed rewards, seen hints. It keeps the order in which they came, and is saved as a
/// plain list; an index beside the list answers whether an item is there without a walk over it, so that a long list
/// is read in a time that grows with its length alone.
template <class T> class ClaimedSet final {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() {
        _items.clear();
        _index.clear();
    }

    bool contains(const auto& item) const { return _index.contains(item); }

    /// False when it was there already.
    bool insert(const auto& item) {
        if (contains(item)) return false;
        _index.emplace(item);
        _items.emplace_back(item);
        return true;
    }

    /// Forgets the items from `first` to `last`, keeping the order of the others.
    const_iterator erase(const_iterator first, const_iterator last) {
        for (auto item = first; item != last; ++item) _index.erase(*item);
        return _items.erase(first, last);
    }

    /// Forgets the oldest until at most `count` are left.
    void KeepNewest(std::size_t count) {
        if (size() > count) erase(begin(), end() - static_cast<std::ptrdiff_t>(count));
    }

    /// Adds the item as the newest, forgetting the oldest first where that is needed to keep at most `count` (at least
    /// one). False when it was there already.
    bool InsertKeepingNewest(const auto& item, std::size_t count) {
        if (contains(item)) return false;
        KeepNewest(count - 1);
        return insert(item);
    }

private:
    std::vector<T> _items;
    std::unordered_set<T, typename detail::ClaimedHash<T>::type, std::equal_to<>> _index;
};

} // namespace vg
