#pragma once

#include "base/math/Vec2.h"

#include <cstdint>

class b2Body;
class b2Fixture;
struct b2Vec2;

namespace vg {

class Collider;

// Conversions for this folder's own sources.

b2Vec2 ToBox2d(Vec2 v);
Vec2 FromBox2d(b2Vec2 v);
/// The collider that made a shape: it only reads the shape.
Collider* ColliderOf(const b2Fixture& fixture);

/// The library's group of the shapes of a crowd, which it never lets touch each other: the physics keeps them apart
/// itself.
constexpr std::int16_t CrowdGroup = -1;
/// The body's shape in the crowd's group, a circle, or null.
const b2Fixture* CrowdFixtureOf(const b2Body& body);

} // namespace vg
