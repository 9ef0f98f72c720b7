#pragma once

#include "base/math/Vec2.h"
#include "combat/targets/HitTests.h"
#include "engine/ecs/Entity.h"

#include <optional>
#include <span>

namespace vg {

/// One of the fighters of a match, as searches see it.
struct FighterBody {
    Entity entity;
    Vec2 position;
    float radius = 0; ///< Of its body, which areas and shots meet.
    int team = 0;
    int heroIndex = 0; ///< Decides between fighters equally far away.
    bool isReviving = false;

    [[nodiscard]] CircleBody Body() const { return {entity, position, radius}; }
};

/// What a search leaves out.
struct OpponentSearch {
    /// Where it looks from.
    Vec2 from;
    /// The side that searches: its own fighters are never found.
    int team = 0;
    /// Fighters that are coming back to life count too.
    bool includeReviving = false;
    /// Those this close or closer, squared, are passed over; a negative value passes over none.
    float minSqrDistance = -1;
    /// Never found.
    std::span<const Entity> excluded;
};

/// The one search of a match's fighters for a side's opponents: the living fighters of the other side, nearest first,
/// and by hero index among equals, whatever order they are held in. Its list must hold only living fighters.
class OpponentQuery final {
public:
    explicit OpponentQuery(std::span<const FighterBody> fighters) : _fighters(fighters) {}

    [[nodiscard]] bool Accepts(const OpponentSearch& search, const FighterBody& fighter) const;

    [[nodiscard]] std::optional<FighterBody> Nearest(const OpponentSearch& search) const;

    /// Those whose bodies the circle touches: the first that fit in `found` in the list's order, then sorted nearest
    /// first. Gives how many it wrote.
    int Touching(const OpponentSearch& search, float radius, std::span<FighterBody> found) const;

    /// Every one the search accepts, nearest first, as many as fit.
    int All(const OpponentSearch& search, std::span<FighterBody> found) const;

    /// Nearest first, by hero index among equals; a stable sort, so equal ones keep their order.
    static void SortByDistance(Vec2 from, std::span<FighterBody> fighters);

private:
    std::span<const FighterBody> _fighters;
};

} // namespace vg
