#pragma once

#include <optional>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vg {

// Look-ups in the lists of a record, by one field.

/// The first entry whose `field` equals `key`, or null.
auto* FindEntry(auto& entries, auto field, const auto& key) {
    for (auto& entry : entries)
        if (entry.*field == key) return &entry;
    return static_cast<decltype(entries.data())>(nullptr);
}

template <class Entry> std::optional<Entry> CopyEntry(const std::vector<Entry>& entries, auto field, const auto& key) {
    const Entry* entry = FindEntry(entries, field, key);
    return entry ? std::optional(*entry) : std::nullopt;
}

/// Copies of all entries whose `field` equals `key`, in their order.
template <class Entry> std::vector<Entry> CopyEntries(const std::vector<Entry>& entries, auto field, const auto& key) {
    std::vector<Entry> matches;
    for (const Entry& entry : entries)
        if (entry.*field == key) matches.push_back(entry);
    return matches;
}

/// Removes the first entry whose `field` equals `key`. False when there is none.
template <class Entry> bool RemoveEntry(std::vector<Entry>& entries, auto field, const auto& key) {
    const Entry* entry = FindEntry(entries, field, key);
    if (entry) entries.erase(entries.begin() + (entry - entries.data()));
    return entry != nullptr;
}

/// Gives each entry whose `field` repeats that of an earlier one a new value by `renew(entry, first)`, where `first` is
/// the earlier entry, which `renew` may change too, until it names no other entry; returns how many were renewed. An id
/// names one thing, so a save that holds it twice keeps both things under two ids rather than losing either.
template <class Entry, class Renew> std::size_t RenewRepeated(std::vector<Entry>& entries, auto field, Renew renew) {
    using Key = std::remove_cvref_t<decltype(entries.front().*field)>;
    std::unordered_set<Key> taken;
    for (const Entry& entry : entries) taken.insert(entry.*field);
    std::unordered_map<Key, std::size_t> firsts;
    std::size_t renewed = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        Entry& entry = entries[index];
        const auto [first, isFirst] = firsts.try_emplace(entry.*field, index);
        if (isFirst) continue;
        do renew(entry, entries[first->second]);
        while (taken.contains(entry.*field));
        taken.insert(entry.*field);
        firsts.emplace(entry.*field, index);
        ++renewed;
    }
    return renewed;
}

} // namespace vg
