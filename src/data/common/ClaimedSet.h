#pragma once

#include <vector>

namespace vg {

/// What can happen only once: claimed rewards, seen hints. It keeps the order in which they came, and is saved as a
/// plain list.
template <class T> class ClaimedSet final {
public:
    using value_type = T;

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() { _items.clear(); }

    bool contains(const auto& item) const {
        for (const T& claimed : _items)
            if (claimed == item) return true;
        return false;
    }

    /// False when it was there already.
    bool insert(const auto& item) {
        if (contains(item)) return false;
        _items.emplace_back(item);
        return true;
    }

    /// Forgets the oldest until at most `count` are left.
    void KeepNewest(std::size_t count) {
        if (size() > count) _items.erase(_items.begin(), _items.end() - static_cast<std::ptrdiff_t>(count));
    }

private:
    std::vector<T> _items;
};

} // namespace vg
