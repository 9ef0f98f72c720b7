#pragma once

#include "base/math/Vec2.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vg {

/// Keeps the round bodies of a crowd from passing through each other. Before a step it changes each one's speed so
/// that, where it would end the step overlapping others, it ends beside them instead, the lighter giving way to the
/// heavier. The library would do the same with a contact for every touching pair, and for a crowd of hundreds that
/// costs more than the rest of the step together: here the pairs come from a grid sorted once a step.
///
/// Two members touch when each one's layer is among those that the other touches. The result depends only on the
/// members and their order.
class CrowdSpacing final {
public:
    struct Member {
        Vec2 center;
        /// The speed that the step sets out with, which `Push` changes.
        Vec2 velocity;
        float radius = 0;
        /// 0 for a body that pushes the others and is never pushed.
        float inverseMass = 0;
        LayerMask layer = 0;
        LayerMask touches = 0;
    };

    void Push(std::span<Member> members, float deltaTime);

private:
    /// Two members that may touch in the step, by their places in the sorted order, with what a push reads of them.
    struct Pair {
        std::uint32_t a;
        std::uint32_t b;
        float reach; ///< The two radii together.
        float giveA; ///< Their inverse masses.
        float giveB;
        std::uint32_t round; ///< While scheduling: which of the rounds it falls in.
    };
    /// What finding the pairs reads of a member, in the sorted order.
    struct Body {
        float radius;
        float inverseMass;
        LayerMask layer;
        LayerMask touches;
    };

    void Sort(float cellSize);
    void FindPairs();
    /// Orders the pairs so that those that share no member follow each other, with the same outcome, in whole sets of
    /// `Lanes`.
    void Schedule();
    static constexpr std::size_t Lanes = 4;
    /// Pushes apart the two members of each of `Lanes` pairs of a round, where they are in each other.
    void PushApart(const Pair* pairs);

    /// Each member's cell in the high half and its index in the low one, in order.
    std::vector<std::uint64_t> _sorted;
    /// The member at each place of the sorted order.
    std::vector<std::uint32_t> _order;
    /// While sorting: each member's cell, and where each cell's members start in the sorted order.
    std::vector<std::uint32_t> _memberCells;
    std::vector<std::size_t> _binStarts;
    /// Where each member would end the step, in the members' order.
    std::vector<Vec2> _ends;
    /// The same, and the cell and body of each, in the sorted order, which the pairs index.
    std::vector<Vec2> _sortedEnds;
    std::vector<std::uint32_t> _cells;
    std::vector<Body> _bodies;
    /// The pairs in the order found, the first `_foundCount` of them, and then in rounds.
    std::vector<Pair> _found;
    std::size_t _foundCount = 0;
    std::vector<Pair> _pairs;
    /// While scheduling: each member's next round, and where each round starts.
    std::vector<std::uint32_t> _rounds;
    std::vector<std::uint32_t> _roundStarts;
};

} // namespace vg
