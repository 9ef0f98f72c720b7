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
    struct Pair {
        std::uint32_t a;
        std::uint32_t b;
        float reach; ///< The two radii together.
    };

    void Sort(std::span<const Member> members, float cellSize);
    void FindPairs(std::span<const Member> members);
    void AddIfNear(std::span<const Member> members, std::uint32_t a, std::uint32_t b);

    /// Each member's cell in the high half and its index in the low one, in order.
    std::vector<std::uint64_t> _sorted;
    std::vector<Pair> _pairs;
    /// Where each member would end the step.
    std::vector<Vec2> _ends;
};

} // namespace vg
