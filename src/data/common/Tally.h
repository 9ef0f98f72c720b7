#pragma once

#include "data/common/Entries.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vg {

/// Which of the counts that a damaged save holds for one key stands for them all: the most for what is gathered or
/// used up, the least for when a thing first came.
enum class TallyKeeps { Most, Least };

/// A count for each key, saved as a list of entries in the order in which the keys first came.
template <class Entry, auto KeyField, auto CountField, TallyKeeps Keeps = TallyKeeps::Most>
class Tally final : public std::vector<Entry> {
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

    /// How MergeRepeatedKeys chooses, for its warning.
    static constexpr std::string_view MergeRule =
        Keeps == TallyKeeps::Most ? "keeping the highest count of its copies" : "keeping the earliest of its copies";

    /// Keeps one entry a key, with the count that `Keeps` chooses among its copies. Returns how many copies went.
    std::size_t MergeRepeatedKeys() {
        return MergeRepeated(*this, KeyField, [](Entry& first, const Entry& copy) {
            Count& count = first.*CountField;
            count = Keeps == TallyKeeps::Most ? std::max(count, copy.*CountField) : std::min(count, copy.*CountField);
        });
    }
};

} // namespace vg
