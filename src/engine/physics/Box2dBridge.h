#pragma once

#include "base/math/Vec2.h"

class b2Fixture;
struct b2Vec2;

namespace vg {

class Collider;

// Conversions for this folder's own sources.

b2Vec2 ToBox2d(Vec2 v);
Vec2 FromBox2d(b2Vec2 v);
/// The collider that made a shape: it only reads the shape.
Collider* ColliderOf(const b2Fixture& fixture);

} // namespace vg
