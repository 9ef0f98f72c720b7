/*
 * Tests circles against a segment, a circle or a capsule by plain arithmetic, writing what it
 * finds into the caller's span and returning the count. The overlap tests compare squared
 * distances with squared reaches and stop once the span is full. The cast instead looks at every
 * circle, since a later one may be nearer than those already kept.
 */
#include "combat/targets/HitTests.h"

#include <algorithm>

namespace vg {

// A size of 2 by 6 gives radius 1 and half length 2, so the rounded tips lie 3 from the center. A
// size of 4 by 1 is lengthened to 4, which leaves half length 0: a circle of radius 2.
Capsule Capsule::Sized(Vec2 center, Vec2 size, Vec2 axis) {
    const float radius = size.x * 0.5f;
    const float length = std::max(size.x, size.y);
    return {center, axis, length * 0.5f - radius, radius};
}

namespace HitTests {
namespace {

/// How far along the unit `direction` from `from` the ray enters the circle; negative when it never does.
float EntryDistance(Vec2 from, Vec2 direction, const CircleBody& circle) {
    const Vec2 offset = from - circle.center;
    const float outside = SqrLength(offset) - circle.radius * circle.radius;
    if (outside <= 0) return 0;
    // Negative while the ray heads towards the circle's center. From (0, 0) along (1, 0) to a
    // circle of radius 1 at (5, 0), outside is 24, along is -5 and the discriminant is 1, so the
    // entry lies at 5 - 1 = 4.
    const float along = Dot(offset, direction);
    const float discriminant = along * along - outside;
    if (along >= 0 || discriminant < 0) return -1;
    return -along - std::sqrt(discriminant);
}

/// The point of the segment nearest to `point`.
Vec2 NearestOnSegment(const Capsule& capsule, Vec2 point) {
    const float along = std::clamp(Dot(point - capsule.center, capsule.axis), -capsule.halfLength, capsule.halfLength);
    return capsule.center + capsule.axis * along;
}

} // namespace

int CastSegment(Vec2 from, Vec2 to, std::span<const CircleBody> circles, std::span<CastHit> hits) {
    const float length = Distance(from, to);
    // A cast of no length finds nothing, even from inside a circle, and leaving here keeps the
    // division below from dividing by zero.
    if (length <= 0 || hits.empty()) return 0;
    const Vec2 direction = (to - from) / length;

    int count = 0;
    for (const CircleBody& circle : circles) {
        const float distance = EntryDistance(from, direction, circle);
        if (distance < 0 || distance > length) continue;
        const CastHit hit{circle.entity, distance, from + direction * distance};
        // An insertion that keeps earlier circles first among equals; past a full buffer, the farthest falls out.
        int place = count;
        while (place > 0 && hits[static_cast<std::size_t>(place - 1)].distance > distance) --place;
        if (place == static_cast<int>(hits.size())) continue;
        // In a full buffer the count stays and the last hit is overwritten: with 1 and 4 held in
        // two slots, a hit at 3 replaces the 4.
        if (count < static_cast<int>(hits.size())) ++count;
        for (int slot = count - 1; slot > place; --slot)
            hits[static_cast<std::size_t>(slot)] = hits[static_cast<std::size_t>(slot - 1)];
        hits[static_cast<std::size_t>(place)] = hit;
    }
    return count;
}

int OverlapCircle(Vec2 center, float radius, std::span<const CircleBody> circles, std::span<Entity> found) {
    int count = 0;
    for (const CircleBody& circle : circles) {
        if (count == static_cast<int>(found.size())) break;
        const float reach = radius + circle.radius;
        if (SqrDistance(center, circle.center) <= reach * reach)
            found[static_cast<std::size_t>(count++)] = circle.entity;
    }
    return count;
}

bool Overlaps(const Capsule& capsule, const CircleBody& circle) {
    const float reach = capsule.radius + circle.radius;
    return SqrDistance(NearestOnSegment(capsule, circle.center), circle.center) <= reach * reach;
}

int OverlapCapsule(const Capsule& capsule, std::span<const CircleBody> circles, std::span<Entity> found) {
    int count = 0;
    for (const CircleBody& circle : circles) {
        if (count == static_cast<int>(found.size())) break;
        if (Overlaps(capsule, circle)) found[static_cast<std::size_t>(count++)] = circle.entity;
    }
    return count;
}

} // namespace HitTests
} // namespace vg
