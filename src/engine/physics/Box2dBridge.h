#pragma once

#include "base/math/Vec2.h"
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

namespace vg {

// For this folder's sources only: no other header includes the library.

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

class Collider;

inline Collider* ColliderOf(b2Fixture& fixture) { return reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

} // namespace vg
