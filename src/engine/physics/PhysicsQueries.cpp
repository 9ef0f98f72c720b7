/*
 * Finds colliders by letting the library's tree pick candidates by their bounds and then testing
 * each candidate's real shape. The overlap queries differ only in the shape they build, already in
 * world coordinates, and hand it to one shared routine. A ray gathers its hits in two passes over
 * one collection: first what contains its start, then what it crosses. Pending body changes are
 * synced before the tree is read, and results fill the front of the caller's buffer, which is
 * returned cut to the part in use.
 */
#include "engine/physics/Box2dBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NearestHits.h"
#include "engine/physics/Physics.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>

// The world's queries: rays, and what overlaps a circle, a box or a capsule.

namespace vg {
namespace {

// One shared bit is enough: category 0b0100 against layers 0b0110 passes, while a mask of 0
// matches nothing.
bool IsOn(const b2Fixture& fixture, LayerMask layers) { return (fixture.GetFilterData().categoryBits & layers) != 0; }

/// Visits the fixtures on `layers` whose bounds meet `bounds`, for as long as the visitor returns true.
template <class Visitor> void VisitNear(const b2World& world, const b2AABB& bounds, LayerMask layers, Visitor visit) {
    struct Callback final : b2QueryCallback {
        Callback(LayerMask layers, Visitor& visit) : layers(layers), visit(visit) {}
        // True tells the library to go on, so a fixture off the layers is skipped without ending
        // the walk.
        bool ReportFixture(b2Fixture* fixture) override { return !IsOn(*fixture, layers) || visit(*fixture); }
        LayerMask layers;
        Visitor& visit;
    } callback(layers, visit);
    world.QueryAABB(&callback, bounds);
}

/// Keeps the nearest hits of the library's ray that fit in a buffer.
class RayHits final : public b2RayCastCallback {
public:
    RayHits(std::span<RayHit> buffer, LayerMask layers, float length)
        : _hits(buffer), _layers(layers), _length(length) {}

    void Add(const RayHit& hit) { _hits.Add(hit); }
    std::span<RayHit> Found() const { return _hits.Found(); }

private:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // The fraction runs from 0 at the start to 1 at the end, so 0.25 on a ray of length 8 is
        // stored as distance 2.
        if (IsOn(*fixture, _layers))
            Add({ColliderOf(*fixture), FromBox2d(point), FromBox2d(normal), fraction * _length});
        return 1; // Carries on to the ray's end.
    }

    NearestHits _hits;
    LayerMask _layers;
    float _length;
};

bool Overlaps(const b2Shape& shape, const b2Transform& pose, const b2Fixture& fixture) {
    // A loop has one child for each of its edges, while the query's own shape has just child 0.
    for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child)
        if (b2TestOverlap(&shape, 0, fixture.GetShape(), child, pose, fixture.GetBody()->GetTransform())) return true;
    return false;
}

} // namespace

std::span<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers,
                                   std::span<RayHit> buffer) {
    SyncChanged();
    const Vec2 heading = Normalized(direction);
    const b2Vec2 from = ToBox2d(origin);
    const b2Vec2 to = ToBox2d(origin + heading * distance);
    RayHits hits(buffer, layers, distance);

    // The library's rays ignore what they start in, which would let an enemy walk onto a bullet unharmed.
    VisitNear(LibraryWorld(), {from, from}, layers, [&](b2Fixture& fixture) {
        // The tree only knows that the bounds contain the point, so the shape itself is asked.
        // Such a hit has distance 0 and a normal facing back along the ray.
        if (fixture.TestPoint(from)) hits.Add({ColliderOf(fixture), origin, -heading, 0});
        return true;
    });
    // The library's ray needs a length above zero. A shorter one still reports what contains its
    // start.
    if (b2DistanceSquared(from, to) > 0) LibraryWorld().RayCast(&hits, from, to);
    return hits.Found();
}

std::span<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers, std::span<Collider*> buffer) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(center);
    circle.m_radius = std::max(radius, 0.f);
    return Overlap(circle, layers, buffer);
}

std::span<Collider*> Physics::OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers,
                                         std::span<Collider*> buffer) {
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2, ToBox2d(center), degrees * DegToRad);
    return Overlap(box, layers, buffer);
}

std::span<Collider*> Physics::OverlapCapsule(Vec2 center, Vec2 size, float degrees, LayerMask layers,
                                             std::span<Collider*> buffer) {
    // A size of {1, 3} gives radius 0.5 and an unturned toEnd of {0, 1}: a spine 2 long, which the
    // radius rounds out to 3. Equal sides shrink the spine to a point, which leaves a circle.
    const float radius = std::min(size.x, size.y) / 2;
    const Vec2 toEnd = Rotated(size * 0.5f - radius, degrees);
    b2EdgeShape spine;
    spine.SetTwoSided(ToBox2d(center - toEnd), ToBox2d(center + toEnd));
    spine.m_radius = radius;
    return Overlap(spine, layers, buffer);
}

std::span<Collider*> Physics::Overlap(const b2Shape& shape, LayerMask layers, std::span<Collider*> buffer) {
    // The visitor writes before it compares the count with the size, so an empty buffer must not
    // get that far.
    if (buffer.empty()) return buffer;
    SyncChanged();
    const b2Transform pose(b2Vec2_zero, b2Rot(0));
    b2AABB bounds;
    shape.ComputeAABB(&bounds, pose, 0);

    std::size_t count = 0;
    VisitNear(LibraryWorld(), bounds, layers, [&](b2Fixture& fixture) {
        // A loop is reported once for each of its edges.
        const bool isRepeat =
            fixture.GetType() == b2Shape::e_chain && std::ranges::count(buffer.first(count), ColliderOf(fixture)) > 0;
        if (!isRepeat && Overlaps(shape, pose, fixture)) buffer[count++] = ColliderOf(fixture);
        // A full buffer ends the walk, so when more colliders overlap, those kept are the first
        // the tree came to, not the nearest.
        return count < buffer.size();
    });
    return buffer.first(count);
}

} // namespace vg
