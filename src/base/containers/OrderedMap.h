#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace vg {

/// A small map that keeps its entries in the order they were added. Look-ups are linear, and adding or erasing
/// moves the entries.
template <class Key, class Value> class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    auto begin() { return _entries.begin(); }
    auto begin() const { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    /// Null when the key is absent.
    const Value* Find(const auto& key) const {
        for (const auto& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool contains(const auto& key) const { return Find(key) != nullptr; }

    Value ValueOr(const auto& key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    /// The key may be of any type that compares with keys, and is made a key only when it is new.
    Value& operator[](const auto& key) {
        Value* found = Find(key);
        return found ? *found : _entries.emplace_back(Key(key), Value{}).second;
    }

    bool erase(const Key& key) {
        return std::erase_if(_entries, [key](const value_type& entry) { return entry.first == key; }) > 0;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace vg
