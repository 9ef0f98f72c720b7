#pragma once

#include <optional>
#include <type_traits>
#include <unordered_set>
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

/// Removes each entry whose `field` equals that of an earlier one, and returns how many went.
template <class Entry> std::size_t RemoveRepeated(std::vector<Entry>& entries, auto field) {
    std::unordered_set<std::remove_cvref_t<decltype(entries.front().*field)>> seen;
    return std::erase_if(entries, [&](const Entry& entry) { return !seen.insert(entry.*field).second; });
}

} // namespace vg
