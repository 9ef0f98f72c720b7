#pragma once

#include "base/math/Vec2.h"
#include "engine/ecs/Entity.h"

#include <span>

namespace vg {

/// A body that hits can find: a circle around its entity.
struct CircleBody {
    Entity entity;
    Vec2 center;
    float radius = 0;
};

/// Where a cast met a circle: how far along the cast, and the point of contact.
struct CastHit {
    Entity entity;
    float distance = 0;
    Vec2 point;
};

/// A rounded bar: the points no further than `radius` from the segment of `halfLength` either side of `center` along
/// `axis`, which is of unit length.
struct Capsule {
    Vec2 center;
    Vec2 axis{0, 1};
    float halfLength = 0;
    float radius = 0;

    /// One `size.x` wide and `size.y` long (never shorter than it is wide), lying along `axis`.
    [[nodiscard]] static Capsule Sized(Vec2 center, Vec2 size, Vec2 axis);
};

/// Exact tests of a few bodies against a shape, with no physics world: the answers depend on the numbers alone, and
/// come in an order that follows from the bodies' order, so that a replay meets them the same way.
namespace HitTests {

/// The circles that the segment from `from` to `to` enters, nearest first and, at one distance, in the circles' order.
/// A circle that holds `from` is met at once, at `from`. When more are met than `hits` holds, the nearest are kept.
/// Gives how many it wrote.
int CastSegment(Vec2 from, Vec2 to, std::span<const CircleBody> circles, std::span<CastHit> hits);

/// The circles that touch or overlap the circle around `center`, in their own order, as many as `found` holds.
int OverlapCircle(Vec2 center, float radius, std::span<const CircleBody> circles, std::span<Entity> found);

[[nodiscard]] bool Overlaps(const Capsule& capsule, const CircleBody& circle);
/// Those of the circles that the capsule touches, in their own order, as many as `found` holds.
int OverlapCapsule(const Capsule& capsule, std::span<const CircleBody> circles, std::span<Entity> found);

} // namespace HitTests

} // namespace vg
