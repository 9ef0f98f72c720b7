/*
 * Keeps a scene node and a body of the library in step with each other. While a body is listed
 * with the physics, its position, velocity and target live in the physics' motion record; outside
 * the list, velocity and target wait in the object itself. Setters finish a running step before
 * they change anything that the step may use. Enabling only queues a sync, which creates the
 * library's body if there is none, follows the node's pose and builds the missing shapes; leaving
 * destroys the body and its shapes again.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Box2dBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

namespace vg {
namespace {

/// Shapes are built anew only for a change of scale that could matter.
constexpr float ScaleTolerance = 0.01f;

b2BodyType ToBox2d(BodyType type) {
    return type == BodyType::Static ? b2_staticBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

/// A mirrored pose comes out as a turn with a negative y scale.
Vec2 SignedScale(const Affine& pose) {
    // Axes (-2, 0) and (0, 3) have the cross product -6, so the scale is (2, -3); the x axis'
    // angle of 180 degrees supplies the rest of the mirroring.
    return {Length(pose.xAxis), Length(pose.yAxis) * Sign(Cross(pose.xAxis, pose.yAxis))};
}

} // namespace

RigidBody::RigidBody(Node& node) : Behaviour(node), _physics(Service<Physics>()) {}

// The colliders of a dying node may be gone already, so they are not told.
RigidBody::~RigidBody() {
    _colliders.clear();
    Leave();
}

void RigidBody::SetType(BodyType type) {
    _physics.FinishStep();
    _type = type;
    if (!_body) return;
    _body->SetType(ToBox2d(type));
    // On a change of type the library works the mass out from the shapes, so the body's own mass
    // is put back.
    ApplyMass();
}

void RigidBody::SetMass(float mass) {
    _physics.FinishStep();
    _mass = mass;
    ApplyMass();
}

void RigidBody::SetDamping(float damping) {
    _physics.FinishStep();
    _damping = damping;
    if (_body) _body->SetLinearDamping(damping);
}

void RigidBody::SetSimulated(bool isSimulated) {
    _physics.FinishStep();
    _isSimulated = isSimulated;
    if (_body) _body->SetEnabled(isSimulated);
}

void RigidBody::SetCrowd(bool isCrowd) {
    _physics.FinishStep();
    _isCrowd = isCrowd;
    if (Physics::Motion* motion = Listed()) motion->isCrowd = isCrowd;
    for (Collider* collider : _colliders) collider->ApplyFilter();
}

Vec2 RigidBody::Position() const {
    _physics.FinishStep();
    const Vec2 shown = GetNode().WorldPosition();
    const Physics::Motion* motion = Listed();
    // If the node still stands where the physics last put it, the simulated position counts, which
    // may be ahead of the shown one: shown at 9.4 on the way to 10, the result is 10. A node moved
    // by hand since then answers with its own place. A body exists only while listed, so the
    // record is there whenever it is read.
    return _body && shown == motion->seen.origin ? motion->position : shown;
}

void RigidBody::PrefetchState() const {
    GetNode().PrefetchPose();
    if (const Physics::Motion* motion = Listed()) {
        __builtin_prefetch(&motion->position);
        __builtin_prefetch(&motion->seen.origin);
    }
}

void RigidBody::SetPosition(Vec2 position) {
    _physics.FinishStep();
    GetNode().SetWorldPosition(position);
    _moveTarget.reset();
    if (Physics::Motion* motion = Listed()) {
        // Read back from the node rather than copied from the argument, because later comparisons
        // are exact and a rounding on the way through the node would look like a move by hand.
        motion->seen.origin = GetNode().WorldPosition();
        // With both ends of the glide at the new place, the node is not drawn sliding there from
        // the old one.
        motion->position = motion->before = position;
        motion->hasTarget = false;
    }
    if (_body) _body->SetTransform(ToBox2d(position), _body->GetAngle());
}

Vec2 RigidBody::Velocity() const {
    _physics.FinishStep();
    const Physics::Motion* motion = Listed();
    return motion ? motion->velocity : _velocity;
}

void RigidBody::MovePosition(Vec2 target) {
    _physics.FinishStep();
    if (Physics::Motion* motion = Listed()) {
        motion->target = target;
        motion->hasTarget = true;
    } else {
        _moveTarget = target;
    }
}

void RigidBody::SetVelocity(Vec2 velocity) {
    _physics.FinishStep();
    _moveTarget.reset();
    if (Physics::Motion* motion = Listed()) {
        motion->velocity = velocity;
        motion->hasTarget = false;
    } else {
        _velocity = velocity;
    }
}

void RigidBody::OnEnable() {
    _physics.Enlist(*this);
    RequestSync();
}

void RigidBody::Leave() {
    // Disabling and destruction both lead here, and the second call finds nothing left to do.
    if (_listIndex == Unlisted) return;
    _physics.FinishStep();
    // Destroying the body frees its fixtures too, so the colliders let go of them first.
    for (Collider* collider : _colliders) collider->_fixture = nullptr;
    if (_body) _body->GetWorld()->DestroyBody(std::exchange(_body, nullptr));
    _physics.Delist(*this);
    _velocity = {};
    _moveTarget.reset();
}

// The work waits for the next query or step, by when whoever woke the node has put it in its place.
void RigidBody::RequestSync() {
    // The flag keeps a body from being queued twice: three requests before a sync leave one entry.
    if (_listIndex != Unlisted && !std::exchange(_needsSync, true)) _physics._changed.push_back(this);
}

void RigidBody::Sync() {
    if (!_body) CreateBody();
    // Right after creation this finds nothing changed, since the record was just filled from the
    // same pose.
    FollowNode();
    BuildFixtures();
}

void RigidBody::Follow() {
    if (!_body) return Sync();
    if (FollowNode()) BuildFixtures();
}

void RigidBody::BuildFixtures() {
    for (Collider* collider : _colliders)
        if (!collider->_fixture && collider->IsRunning()) collider->BuildFixture(*_body, _builtScale);
}

void RigidBody::CreateBody() {
    // The body must be listed by now, as the record is used without a check.
    Physics::Motion& motion = *Listed();
    motion.seen = GetNode().LocalToWorld();
    motion.position = motion.before = motion.seen.origin;
    _builtScale = SignedScale(motion.seen);

    b2BodyDef body;
    body.type = ToBox2d(_type);
    body.position = ToBox2d(motion.position);
    body.angle = AngleOf(motion.seen.xAxis) * DegToRad;
    body.linearDamping = _damping;
    body.fixedRotation = true;
    body.enabled = _isSimulated;
    _body = motion.body = _physics.CreateBody(body);
    ApplyMass();
}

bool RigidBody::FollowNode() {
    Physics::Motion& motion = *Listed();
    const Affine& pose = GetNode().LocalToWorld();
    const bool hasMoved = pose.origin != motion.seen.origin;
    const bool hasTurnedOrGrown = pose.xAxis != motion.seen.xAxis || pose.yAxis != motion.seen.yAxis;
    if (!hasMoved && !hasTurnedOrGrown) return false;

    motion.seen = pose;
    // A mere turn keeps the simulated position; taking the node's would pull the body back to
    // where it is shown.
    if (hasMoved) motion.position = motion.before = pose.origin;
    _body->SetTransform(ToBox2d(motion.position), AngleOf(pose.xAxis) * DegToRad);

    const Vec2 scale = SignedScale(pose);
    // The comparison is with the scale the shapes were built for, not the last one seen, so slow
    // growth adds up until it counts. At scale (1, 1) the limit is about 0.014.
    if (Distance(scale, _builtScale) <= ScaleTolerance * Length(scale)) return false;
    _builtScale = scale;
    for (Collider* collider : _colliders) collider->DropFixture();
    return true;
}

void RigidBody::ApplyMass() {
    if (!_body) return;
    // The library takes this only for a dynamic body, and turns a mass of zero or less into 1.
    const b2MassData mass{_mass, b2Vec2_zero, 0};
    _body->SetMassData(&mass);
}

void RigidBody::DestroyFixture(b2Fixture& fixture) {
    _physics.FinishStep();
    _body->DestroyFixture(&fixture);
    ApplyMass(); // The library has just worked the mass out from the shapes that are left.
}

} // namespace vg
