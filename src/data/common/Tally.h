#pragma once

#include <type_traits>
#include <utility>
#include <vector>

namespace vg {

/// A count for each key, saved as a list of entries in the order in which the keys first came.
template <class Entry, auto KeyField, auto CountField> class Tally final : public std::vector<Entry> {
public:
    using Key = std::remove_cvref_t<decltype(Entry{}.*KeyField)>;
    using Count = std::remove_cvref_t<decltype(Entry{}.*CountField)>;

    /// Null for a key without an entry.
    const Count* Find(const auto& key) const {
        for (const Entry& entry : *this)
            if (entry.*KeyField == key) return &(entry.*CountField);
        return nullptr;
    }
    Count* Find(const auto& key) { return const_cast<Count*>(std::as_const(*this).Find(key)); }

    /// 0 for a key without an entry.
    Count Get(const auto& key) const {
        const Count* count = Find(key);
        return count ? *count : 0;
    }

    /// Adds an entry of 0 for a key without one.
    Count& Ensure(const auto& key) {
        if (Count* count = Find(key)) return *count;
        Entry entry;
        entry.*KeyField = Key(key);
        return this->emplace_back(std::move(entry)).*CountField;
    }
};

} // namespace vg
