/*
 * Turns a collider's stored settings into one library fixture on its node's RigidBody, and finds
 * nearest points on it. A change of form drops the fixture at once and asks the body for a sync;
 * BuildFixture then makes a new one with the scale worked in. A change of layers only rewrites the
 * filter of a standing fixture.
 */
#include "engine/physics/Collider.h"

#include "engine/ecs/EntityProvider.h"
#include "engine/physics/Box2dBridge.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>

namespace vg {
namespace {

// The library rejects shapes with next to no area, which a node that pops up from scale 0 would make.
constexpr float MinSize = 0.05f;

b2CircleShape MakeCircle(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(center);
    circle.m_radius = radius;
    return circle;
}

b2PolygonShape MakeBox(Vec2 center, Vec2 half) {
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, ToBox2d(center), 0);
    return box;
}

/// One octagon: a capsule of two circles and a box costs nearly three times as much in a crowd.
b2PolygonShape MakeCapsule(Vec2 center, Vec2 half) {
    constexpr float CornerCut = 0.586f; // That of a regular octagon, for each unit of radius.
    // Half sizes of 0.4 by 0.55 lose 0.4 * 0.586 = 0.234 each, which puts the first two corners at
    // (0.4, 0.316) and (0.166, 0.55).
    const Vec2 inner = half - std::min(half.x, half.y) * CornerCut;
    std::array<b2Vec2, 8> corners;
    auto corner = corners.begin();
    for (const Vec2& side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        *corner++ = ToBox2d(center + side * Vec2{half.x, inner.y});
        *corner++ = ToBox2d(center + side * Vec2{inner.x, half.y});
    }
    b2PolygonShape octagon;
    // Set builds the convex hull itself, so the corners need not follow the outline in order.
    octagon.Set(corners.data(), corners.size());
    return octagon;
}

/// Clockwise, so that the one solid side of each edge faces in, and without points that all but coincide.
std::vector<b2Vec2> MakeLoop(const std::vector<Vec2>& points, Vec2 center, Vec2 scale) {
    std::vector<b2Vec2> loop;
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 point = points[i] * scale;
        const Vec2 next = points[(i + 1) % points.size()] * scale;
        // Adds up to twice the signed area, positive when counterclockwise. It is taken after
        // scaling, since a mirroring scale turns the winding round.
        area += Cross(point, next);
        // Of a run of close points the last stays, and a last point that repeats the first is
        // dropped.
        if (Distance(point, next) >= MinSize) loop.push_back(ToBox2d(center + point));
    }
    if (area > 0) std::ranges::reverse(loop);
    return loop;
}

} // namespace

Collider::Collider(Node& node)
    : Behaviour(node), _physics(Service<Physics>()), _body(node.GetOrAdd<RigidBody>()), _bodyHandle(_body) {
    _body._colliders.push_back(this);
}

Collider::~Collider() {
    // The body may be gone before its collider, and then `_body` must not be touched.
    if (!_bodyHandle) return;
    DropFixture();
    std::erase(_body._colliders, this);
}

void Collider::SetEdgeLoop(std::vector<Vec2> points) {
    _loop = std::move(points);
    _shape = Shape::EdgeLoop;
    Invalidate();
}

void Collider::SetOffset(Vec2 offset) {
    if (std::exchange(_offset, offset) != offset) Invalidate();
}

void Collider::SetLayer(LayerMask layer) {
    _layer = layer;
    ApplyFilter();
}

void Collider::SetExcludedLayers(LayerMask layers) {
    if (std::exchange(_excluded, layers) != layers) ApplyFilter();
}

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Invalidate();
}

void Collider::SetBounciness(float bounciness) {
    _bounciness = bounciness;
    Invalidate();
}

Entity Collider::GetEntity() const {
    if (_entityLink) return _entityLink->Current();
    return EntityOf(GetNode());
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    // A setter may have just dropped the fixture, so the pending sync comes before `_fixture` is
    // read.
    _physics.SyncChanged();
    if (!_fixture) return point;

    const b2CircleShape probe = MakeCircle(point, 0);
    b2DistanceInput input;
    input.proxyB.Set(&probe, 0);
    input.transformA = _fixture->GetBody()->GetTransform();
    input.transformB.SetIdentity();
    // Measures from the surface: a point 3 from the centre of a circle of radius 1 is 2 away, and
    // one inside it 0, which returns `point` itself.
    input.useRadii = true;

    b2DistanceOutput nearest{ToBox2d(point), {}, b2_maxFloat, 0};
    for (int child = 0; child < _fixture->GetShape()->GetChildCount(); ++child) {
        input.proxyA.Set(_fixture->GetShape(), child);
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        if (output.distance < nearest.distance) nearest = output;
    }
    return nearest.distance > 0 ? FromBox2d(nearest.pointA) : point;
}

void Collider::Reshape(Shape shape, Vec2 size) {
    if (shape == _shape && size == _size) return;
    _shape = shape;
    _size = size;
    Invalidate();
}

void Collider::Invalidate() {
    DropFixture();
    _body.RequestSync();
}

void Collider::ApplyFilter() {
    if (!_fixture) return;
    _physics.FinishStep();
    b2Filter filter;
    filter.categoryBits = _layer;
    filter.maskBits = static_cast<LayerMask>(_physics.LayersTouching(_layer) & ~_excluded);
    const bool isRound = _fixture->GetShape()->GetType() == b2Shape::e_circle;
    // A shared negative group overrules the masks, while 0 leaves the decision to them; triggers
    // stay out so that they can still meet the crowd.
    filter.groupIndex = _body.IsCrowd() && isRound && !_isTrigger ? CrowdGroup : 0;
    _fixture->SetFilterData(filter);
}

void Collider::BuildFixture(b2Body& body, Vec2 scale) {
    if (!_entityLink) _entityLink = GetNode().TryGet<EntityLink>();
    const auto build = [&](const b2Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        fixture.friction = 0;
        fixture.restitution = _bounciness;
        // At the library's default threshold, slow impacts would not bounce.
        fixture.restitutionThreshold = 0;
        fixture.isSensor = _isTrigger;
        // The library clones the shape, so a temporary will do. ApplyFilter needs `_fixture` set
        // first.
        _fixture = body.CreateFixture(&fixture);
        ApplyFilter();
    };
    const Vec2 center = _offset * scale;
    // A mirroring scale flips the offset but must not make a size negative. Scale 0 still leaves a
    // half of 0.025.
    const Vec2 half =
        Vec2{std::max(std::abs(_size.x * scale.x), MinSize), std::max(std::abs(_size.y * scale.y), MinSize)} * 0.5f;
    const bool isRound = _shape == Shape::Circle || (_shape == Shape::Capsule && Approximately(half.x, half.y));

    if (isRound) {
        build(MakeCircle(center, std::max(half.x, half.y)));
    } else if (_shape != Shape::EdgeLoop) {
        build(_shape == Shape::Box ? MakeBox(center, half) : MakeCapsule(center, half));
    } else if (const std::vector<b2Vec2> loop = MakeLoop(_loop, center, scale); loop.size() >= 3) {
        b2ChainShape chain;
        // With fewer than three points left, nothing is built and `_fixture` stays null.
        chain.CreateLoop(loop.data(), static_cast<int>(loop.size()));
        build(chain);
    }
}

void Collider::DropFixture() {
    // Clears the pointer first, so that a second call does nothing.
    if (b2Fixture* fixture = std::exchange(_fixture, nullptr)) _body.DestroyFixture(*fixture);
}

} // namespace vg
