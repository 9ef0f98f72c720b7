#pragma once

#include <cstddef>
#include <functional>
#include <map>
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

/// Folds each entry whose key (`key`, a field or a function of the entry) repeats that of an earlier one into that
/// one by `merge(first, copy)`, and removes it; the others keep their order. Returns how many were removed. For a list
/// in which a key names one thing that the player holds once, such as a hero or a count of shards: a save that holds it
/// twice keeps it once, with the best that its copies say of it, so that no copy adds to it again.
template <class Entry, class Merge> std::size_t MergeRepeated(std::vector<Entry>& entries, auto key, Merge merge) {
    using Key = std::remove_cvref_t<std::invoke_result_t<decltype(key)&, const Entry&>>;
    std::map<Key, std::size_t> firsts;
    std::size_t kept = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto [first, isFirst] = firsts.try_emplace(std::invoke(key, std::as_const(entries[index])), kept);
        if (!isFirst) {
            merge(entries[first->second], std::as_const(entries[index]));
            continue;
        }
        if (kept != index) entries[kept] = std::move(entries[index]);
        ++kept;
    }
    const std::size_t removed = entries.size() - kept;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    return removed;
}

} // namespace vg
