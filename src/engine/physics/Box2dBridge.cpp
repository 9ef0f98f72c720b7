/*
 * Carries vectors and colliders between the engine's types and the library's, and picks out a
 * body's crowd shape by the group in its filter.
 */
#include "engine/physics/Box2dBridge.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

namespace vg {

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }
Collider* ColliderOf(const b2Fixture& fixture) {
    // The library hands out its user data for changing only.
    return reinterpret_cast<Collider*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

const b2Fixture* CrowdFixtureOf(const b2Body& body) {
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        if (fixture->GetFilterData().groupIndex == CrowdGroup) return fixture;
    // Reached too by a body without fixtures.
    return nullptr;
}

} // namespace vg
