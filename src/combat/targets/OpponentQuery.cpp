/*
 * Searches a borrowed list of fighters, which must outlive the query. Each search passes its
 * candidates through the same acceptance test, and one ordering, by squared distance and then hero
 * index, serves both the single nearest and the sorted lists. The list searches fill the caller's
 * span first and sort it in place afterwards.
 */
#include "combat/targets/OpponentQuery.h"

#include <algorithm>
#include <limits>

namespace vg {
namespace {

/// Nearer, or as near with a lower hero index.
bool Precedes(float sqrDistance, int heroIndex, float bestSqrDistance, int bestHeroIndex) {
    return sqrDistance < bestSqrDistance || (sqrDistance == bestSqrDistance && heroIndex < bestHeroIndex);
}

} // namespace

bool OpponentQuery::Accepts(const OpponentSearch& search, const FighterBody& fighter) const {
    if (fighter.team == search.team || (fighter.isReviving && !search.includeReviving)) return false;
    if (std::ranges::find(search.excluded, fighter.entity) != search.excluded.end()) return false;
    // The comparison is strict, so a limit of 0 passes over a fighter standing exactly at the
    // search point, while the default of -1 lets it through, as 0 > -1.
    return SqrDistance(search.from, fighter.position) > search.minSqrDistance;
}

std::optional<FighterBody> OpponentQuery::Nearest(const OpponentSearch& search) const {
    const FighterBody* best = nullptr;
    float bestSqrDistance = std::numeric_limits<float>::max();
    int bestHeroIndex = std::numeric_limits<int>::max();
    for (const FighterBody& fighter : _fighters) {
        if (!Accepts(search, fighter)) continue;
        const float sqrDistance = SqrDistance(search.from, fighter.position);
        if (!Precedes(sqrDistance, fighter.heroIndex, bestSqrDistance, bestHeroIndex)) continue;
        best = &fighter;
        bestSqrDistance = sqrDistance;
        bestHeroIndex = fighter.heroIndex;
    }
    return best ? std::optional(*best) : std::nullopt;
}

int OpponentQuery::Touching(const OpponentSearch& search, float radius, std::span<FighterBody> found) const {
    std::size_t count = 0;
    for (const FighterBody& fighter : _fighters) {
        // The cut comes before the sort: once the span is full, later fighters aren't looked at,
        // however near they are.
        if (count == found.size()) break;
        const float reach = radius + fighter.radius;
        if (Accepts(search, fighter) && SqrDistance(search.from, fighter.position) <= reach * reach)
            found[count++] = fighter;
    }
    SortByDistance(search.from, found.first(count));
    return static_cast<int>(count);
}

int OpponentQuery::All(const OpponentSearch& search, std::span<FighterBody> found) const {
    std::size_t count = 0;
    for (const FighterBody& fighter : _fighters) {
        if (count == found.size()) break;
        if (Accepts(search, fighter)) found[count++] = fighter;
    }
    SortByDistance(search.from, found.first(count));
    return static_cast<int>(count);
}

void OpponentQuery::SortByDistance(Vec2 from, std::span<FighterBody> fighters) {
    // An insertion sort: stable, allocates nothing, and there are never more than a few.
    for (std::size_t next = 1; next < fighters.size(); ++next) {
        // A copy, because the shift below overwrites this slot.
        const FighterBody moving = fighters[next];
        const float sqrDistance = SqrDistance(from, moving.position);
        std::size_t place = next;
        while (place > 0 && Precedes(sqrDistance, moving.heroIndex, SqrDistance(from, fighters[place - 1].position),
                                     fighters[place - 1].heroIndex))
            --place;
        // Shifts backward because the ranges overlap. With squared distances 1, 4, 2 and the 2
        // moving, place is 1, the 4 goes to the last slot and the 2 takes its place. When nothing
        // precedes, the range is empty and the fighter is written back where it was.
        std::move_backward(fighters.begin() + static_cast<std::ptrdiff_t>(place),
                           fighters.begin() + static_cast<std::ptrdiff_t>(next),
                           fighters.begin() + static_cast<std::ptrdiff_t>(next + 1));
        fighters[place] = moving;
    }
}

} // namespace vg
