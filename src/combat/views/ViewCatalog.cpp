/*
 * Keeps the catalog's entries and picks the one that fits an id best, by giving each pattern a
 * strength and keeping the strongest.
 */
#include "combat/views/ViewCatalog.h"

namespace vg {
namespace {

/// 0 for no match.
std::size_t MatchStrength(std::string_view pattern, std::string_view id) {
    // An exact match beats every start. Otherwise the pattern's length counts: "enemy_*" has
    // strength 7 for "enemy_bat".
    if (pattern == id) return std::string_view::npos;
    return pattern.ends_with('*') && id.starts_with(pattern.substr(0, pattern.size() - 1)) ? pattern.size() : 0;
}

} // namespace

ViewCatalog::Entry& ViewCatalog::Add(std::string pattern, std::function<void(Node&)> attach) {
    // A deque doesn't move its elements when it grows at the end, so references and pointers to
    // earlier entries stay valid.
    return _entries.emplace_back(Entry{std::move(pattern), std::move(attach)});
}

const ViewCatalog::Entry* ViewCatalog::Find(std::string_view id) const {
    const Entry* best = nullptr;
    // Starting at 1 rejects a strength of 0 but still lets a lone "*" match. Equal strengths pass
    // the test below, which is how the last added wins.
    std::size_t bestStrength = 1;
    for (const Entry& entry : _entries) {
        const std::size_t strength = MatchStrength(entry.pattern, id);
        if (strength < bestStrength) continue;
        best = &entry;
        bestStrength = strength;
    }
    return best;
}

} // namespace vg
