#include "engine/physics/Physics.h"

#include "base/Error.h"
#include "base/tasks/Workers.h"
#include "engine/physics/Box2dBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NearestHits.h"
#include "engine/physics/PhysicsTags.h"
#include "engine/physics/RigidBody.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace vg {
namespace {

// Crowds need only look solid, so the solver does little.
constexpr int VelocityIterations = 4;
constexpr int PositionIterations = 2;

/// Showing a body is quick: fewer than this many in a part don't pay for the handing over.
constexpr std::size_t BodiesPerPart = 192;

/// Notes the touches that somebody listens for, to be told when the step is over.
class ContactLog final : public b2ContactListener {
public:
    void Report() {
        for (const Touch& touch : _touches)
            if (touch.own && touch.other && touch.own->IsRunning())
                touch.own->Body().OnContact.Emit({*touch.other, touch.point, touch.normal});
        _touches.clear();
    }

private:
    struct Touch {
        Handle<Collider> own;
        Handle<Collider> other;
        Vec2 point;
        Vec2 normal;
    };

    void BeginContact(b2Contact* contact) override {
        Collider* a = ColliderOf(*contact->GetFixtureA());
        Collider* b = ColliderOf(*contact->GetFixtureB());
        const bool tellA = a->Body().OnContact.HasListeners();
        const bool tellB = b->Body().OnContact.HasListeners();
        if (!tellA && !tellB) return;

        b2WorldManifold manifold{};
        manifold.normal = b2Vec2_zero;
        manifold.points[0] = contact->GetFixtureB()->GetBody()->GetPosition();
        contact->GetWorldManifold(&manifold);
        if (tellA) _touches.push_back({a, b, FromBox2d(manifold.points[0]), -FromBox2d(manifold.normal)});
        if (tellB) _touches.push_back({b, a, FromBox2d(manifold.points[0]), FromBox2d(manifold.normal)});
    }

    std::vector<Touch> _touches;
};

bool IsOn(const b2Fixture& fixture, LayerMask layers) { return (fixture.GetFilterData().categoryBits & layers) != 0; }

/// Visits the fixtures on `layers` whose bounds meet `bounds`, for as long as the visitor returns true.
template <class Visitor> void VisitNear(const b2World& world, const b2AABB& bounds, LayerMask layers, Visitor visit) {
    struct Callback final : b2QueryCallback {
        Callback(LayerMask layers, Visitor& visit) : layers(layers), visit(visit) {}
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
        if (IsOn(*fixture, _layers))
            Add({ColliderOf(*fixture), FromBox2d(point), FromBox2d(normal), fraction * _length});
        return 1; // Carries on to the ray's end.
    }

    NearestHits _hits;
    LayerMask _layers;
    float _length;
};

bool Overlaps(const b2Shape& shape, const b2Transform& pose, const b2Fixture& fixture) {
    for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child)
        if (b2TestOverlap(&shape, 0, fixture.GetShape(), child, pose, fixture.GetBody()->GetTransform())) return true;
    return false;
}

} // namespace

struct Physics::State {
    ContactLog contacts;
    b2World world{b2Vec2_zero};
};

/// A thread that takes the library's steps, one at a time, while the one that asked for them goes on.
class Physics::Stepper final {
public:
    explicit Stepper(b2World& world) : _world(world), _thread([this](const std::stop_token& stop) { Serve(stop); }) {}

    ~Stepper() {
        _thread.request_stop();
        _asked.fetch_add(1, std::memory_order_release);
        _asked.notify_one();
    }

    void Start(float deltaTime) {
        _deltaTime = deltaTime;
        _asked.fetch_add(1, std::memory_order_release);
        _asked.notify_one();
    }

    void Wait() {
        // Asleep, so that the step has the core if it needs it.
        const unsigned asked = _asked.load(std::memory_order_relaxed);
        for (unsigned done; (done = _done.load(std::memory_order_acquire)) != asked;)
            _done.wait(done, std::memory_order_acquire);
        if (std::exception_ptr error = std::exchange(_error, nullptr)) std::rethrow_exception(error);
    }

private:
    void Serve(const std::stop_token& stop) {
        for (unsigned seen = 0;;) {
            _asked.wait(seen, std::memory_order_acquire);
            seen = _asked.load(std::memory_order_acquire);
            if (stop.stop_requested()) return;
            try {
                _world.Step(_deltaTime, VelocityIterations, PositionIterations);
            } catch (...) {
                _error = std::current_exception();
            }
            _done.store(seen, std::memory_order_release);
            _done.notify_one();
        }
    }

    b2World& _world;
    float _deltaTime = 0;
    std::exception_ptr _error;
    std::atomic<unsigned> _asked{0};
    std::atomic<unsigned> _done{0};
    std::jthread _thread; ///< Last, so that it starts once the rest is ready.
};

Physics::Physics(Deps deps) : _workers(deps.workers), _state(std::make_unique<State>()) {
    _state->world.SetAllowSleeping(false);
    // Nothing here moves far enough in a step to pass through a wall, and sweeping every body that touches one that
    // is not pushed about, such as the hero or a frozen enemy, costs most of a crowded frame.
    _state->world.SetContinuousPhysics(false);
    RegisterPhysicsTags(deps.prefabs, *this);
}

Physics::~Physics() {
    // The bodies' owners are gone by now, and the world goes with the state.
    if (_stepper) _stepper->Wait();
}

void Physics::DefineLayer(std::string name, LayerMask layer, LayerMask touches) {
    std::erase_if(_layers, [&name](const NamedLayer& known) { return known.name == name; });
    _layers.push_back({std::move(name), layer, touches});
}

LayerMask Physics::ParseLayers(std::string_view names) const {
    if (names.empty()) return 0;
    const std::string_view name = names.substr(0, names.find(' '));
    const auto known = std::ranges::find(_layers, name, &NamedLayer::name);
    if (known == _layers.end()) throw Error("No physics layer is called '{}'", name);
    return known->layer | ParseLayers(names.substr(std::min(name.size() + 1, names.size())));
}

void Physics::Step(float deltaTime) {
    FinishStep();
    if (_bodies.empty() || deltaTime <= 0) return;
    BeginStep(deltaTime);
    _state->world.Step(deltaTime, VelocityIterations, PositionIterations);
    EndStep();
}

void Physics::StartStep(float deltaTime) {
    FinishStep();
    if (_bodies.empty() || deltaTime <= 0) return;
    if (_workers.Threads() == 1) return Step(deltaTime);
    if (!_stepper) _stepper = std::make_unique<Stepper>(_state->world);
    BeginStep(deltaTime);
    _stepper->Start(deltaTime);
}

// Each body is looked at and aimed side by side, since aiming one touches it alone. A body whose node was moved by
// hand follows it first, and teleporting one moves its node: those few are seen to afterwards, in order, all following
// before any is aimed, as they would be one by one.
void Physics::BeginStep(float deltaTime) {
    SyncChanged();
    _inOrder.resize(_bodies.size());
    std::atomic<bool> listens{false};
    _workers.ForEach(_bodies.size(), BodiesPerPart, [&](std::size_t index) {
        FetchAhead(index, ReadsNode | ReadsLibraryBody);
        RigidBody& body = *_bodies[index];
        if (body.OnContact.HasListeners()) listens.store(true, std::memory_order_relaxed);
        const bool follows = body.MayHaveMoved();
        _inOrder[index] = {follows, follows || body.TeleportsAtStep()};
        if (!_inOrder[index].aims) body.BeginStep(deltaTime);
    });
    for (std::size_t index = 0; index < _bodies.size(); ++index)
        if (_inOrder[index].follows) _bodies[index]->Follow();
    for (std::size_t index = 0; index < _bodies.size(); ++index)
        if (_inOrder[index].aims) _bodies[index]->BeginStep(deltaTime);
    // The library calls a listener for every touching pair of every step, which costs a crowd dearly, and only a few
    // bodies ever listen.
    _state->world.SetContactListener(listens.load(std::memory_order_relaxed) ? &_state->contacts : nullptr);
    _stepping = true;
}

// Each body reads its own library body alone.
void Physics::EndStep() {
    _stepping = false;
    if (_stepper) _stepper->Wait();
    _workers.ForEach(_bodies.size(), BodiesPerPart, [this](std::size_t index) {
        FetchAhead(index, ReadsLibraryBody);
        _bodies[index]->EndStep();
    });
    _state->contacts.Report();
}

// A body is shown in its part when nothing above its node bears a body, so that no other showing moves what it reads,
// and when its node wasn't moved by hand and its parent keeps its pose. The others follow in order, those that were
// moved by hand having followed their nodes first, as they would one by one. Should one body lie below another, whose
// showing would have moved it meanwhile, the showings in parts are taken back and everything is done one by one.
void Physics::Interpolate(float stepFraction) {
    FinishStep();
    SyncChanged();
    if (!WorksInParts()) return ShowOneByOne(stepFraction);
    _looks.resize(_bodies.size());
    _partParents.resize(Workers::PartCount(_bodies.size(), BodiesPerPart));
    _workers.ForEachPart(_bodies.size(), BodiesPerPart, [&](std::size_t part, std::size_t begin, std::size_t end) {
        PartParents& parents = _partParents[part];
        parents.count = 0;
        for (std::size_t index = begin; index < end; ++index) {
            FetchAhead(index, ReadsNode);
            LookAndShow(index, parents, stepFraction);
        }
    });

    for (Look& look : _looks) {
        if (look.placing == Placing::Unknown)
            look.placing = IsBelowBody(look.parent) ? Placing::BelowBody : Placing::Apart;
        if (look.placing != Placing::BelowBody) continue;
        TakeBackShowings();
        return ShowOneByOne(stepFraction);
    }
    for (std::size_t index = 0; index < _bodies.size(); ++index)
        if (!_looks[index].hasLooked) _looks[index].mayHaveMoved = _bodies[index]->MayHaveMoved();
    for (std::size_t index = 0; index < _bodies.size(); ++index)
        if (_looks[index].mayHaveMoved) _bodies[index]->Follow();
    for (std::size_t index = 0; index < _bodies.size(); ++index)
        if (!_looks[index].isShown) _bodies[index]->Show(stepFraction);
}

// A node below another body may be moving with that body's showing, so it isn't even looked at here.
void Physics::LookAndShow(std::size_t index, PartParents& parents, float stepFraction) {
    RigidBody& body = *_bodies[index];
    Look& look = _looks[index];
    look.parent = body.GetNode().Parent();
    look.placing = parents.PlacingOf(look.parent);
    look.hasLooked = look.placing == Placing::Apart;
    look.mayHaveMoved = look.hasLooked && body.MayHaveMoved();
    look.isShown = look.hasLooked && !look.mayHaveMoved && (!look.parent || look.parent->KeptLocalToWorld());
    if (!look.isShown) return;
    look.nodePosition = body.GetNode().Position();
    look.seenOrigin = body._seenPose.origin;
    body.Show(stepFraction);
}

void Physics::TakeBackShowings() {
    for (std::size_t index = 0; index < _bodies.size(); ++index) {
        if (!_looks[index].isShown) continue;
        _bodies[index]->GetNode().SetPosition(_looks[index].nodePosition);
        _bodies[index]->_seenPose.origin = _looks[index].seenOrigin;
    }
}

void Physics::ShowOneByOne(float stepFraction) {
    for (RigidBody* body : _bodies) body->Follow();
    for (RigidBody* body : _bodies) body->Show(stepFraction);
}

bool Physics::WorksInParts() const { return _workers.Threads() > 1 && _bodies.size() >= 2 * BodiesPerPart; }

Physics::Placing Physics::PartParents::PlacingOf(const Node* parent) {
    if (!parent) return Placing::Apart;
    const auto known = std::span(nodes).first(count);
    if (const auto found = std::ranges::find(known, parent); found != known.end())
        return placings[static_cast<std::size_t>(found - known.begin())];
    if (count == nodes.size()) return Placing::Unknown;
    nodes[count] = parent;
    placings[count] = IsBelowBody(parent) ? Placing::BelowBody : Placing::Apart;
    return placings[count++];
}

bool Physics::IsBelowBody(const Node* node) {
    for (; node; node = node->Parent())
        if (BearsBody(*node)) return true;
    return false;
}

void Physics::FetchAhead(std::size_t index, unsigned reads) const {
    if (index + 2 * FetchDistance < _bodies.size()) __builtin_prefetch(_bodies[index + 2 * FetchDistance]);
    if (index + FetchDistance >= _bodies.size()) return;
    const RigidBody& body = *_bodies[index + FetchDistance];
    if (reads & ReadsNode) __builtin_prefetch(&body.GetNode());
    if (reads & ReadsLibraryBody) __builtin_prefetch(body._body);
}

bool Physics::BearsBody(const Node& node) {
    return std::ranges::any_of(node.Behaviours(), [](const Behaviour* behaviour) {
        const auto* body = dynamic_cast<const RigidBody*>(behaviour);
        return body && body->_listIndex != RigidBody::Unlisted;
    });
}

void Physics::SyncTransforms() {
    SyncChanged();
    for (RigidBody* body : _bodies) body->Follow();
}

std::span<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers,
                                   std::span<RayHit> buffer) {
    SyncChanged();
    const Vec2 heading = Normalized(direction);
    const b2Vec2 from = ToBox2d(origin);
    const b2Vec2 to = ToBox2d(origin + heading * distance);
    RayHits hits(buffer, layers, distance);

    // The library's rays ignore what they start in, which would let an enemy walk onto a bullet unharmed.
    VisitNear(_state->world, {from, from}, layers, [&](b2Fixture& fixture) {
        if (fixture.TestPoint(from)) hits.Add({ColliderOf(fixture), origin, -heading, 0});
        return true;
    });
    if (b2DistanceSquared(from, to) > 0) _state->world.RayCast(&hits, from, to);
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
    const float radius = std::min(size.x, size.y) / 2;
    const Vec2 toEnd = Rotated(size * 0.5f - radius, degrees);
    b2EdgeShape spine;
    spine.SetTwoSided(ToBox2d(center - toEnd), ToBox2d(center + toEnd));
    spine.m_radius = radius;
    return Overlap(spine, layers, buffer);
}

std::span<Collider*> Physics::Overlap(const b2Shape& shape, LayerMask layers, std::span<Collider*> buffer) {
    if (buffer.empty()) return buffer;
    SyncChanged();
    const b2Transform pose(b2Vec2_zero, b2Rot(0));
    b2AABB bounds;
    shape.ComputeAABB(&bounds, pose, 0);

    std::size_t count = 0;
    VisitNear(_state->world, bounds, layers, [&](b2Fixture& fixture) {
        // A loop is reported once for each of its edges.
        const bool isRepeat =
            fixture.GetType() == b2Shape::e_chain && std::ranges::count(buffer.first(count), ColliderOf(fixture)) > 0;
        if (!isRepeat && Overlaps(shape, pose, fixture)) buffer[count++] = ColliderOf(fixture);
        return count < buffer.size();
    });
    return buffer.first(count);
}

const b2World& Physics::LibraryWorld() {
    FinishStep();
    return _state->world;
}

LayerMask Physics::LayersTouching(LayerMask layer) const {
    const auto known = std::ranges::find(_layers, layer, &NamedLayer::layer);
    return known != _layers.end() ? known->touches : 0;
}

b2Body* Physics::CreateBody(const b2BodyDef& body) {
    FinishStep();
    return _state->world.CreateBody(&body);
}

void Physics::Enlist(RigidBody& body) {
    FinishStep();
    body._listIndex = _bodies.size();
    _bodies.push_back(&body);
}

void Physics::Delist(RigidBody& body) {
    FinishStep();
    if (std::exchange(body._needsSync, false)) std::erase(_changed, &body);
    _bodies.back()->_listIndex = body._listIndex;
    _bodies[body._listIndex] = _bodies.back();
    _bodies.pop_back();
    body._listIndex = RigidBody::Unlisted;
}

void Physics::SyncChanged() {
    FinishStep();
    if (_changed.empty()) return;
    for (RigidBody* body : _changed) {
        body->_needsSync = false;
        body->Sync();
    }
    _changed.clear();
}

} // namespace vg
