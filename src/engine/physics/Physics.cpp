#include "engine/physics/Physics.h"

#include "base/Error.h"
#include "base/tasks/Workers.h"
#include "engine/physics/Box2dBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CrowdPairing.h"
#include "engine/physics/LibraryHooks.h"
#include "engine/physics/PhysicsTags.h"
#include "engine/physics/RigidBody.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <exception>
#include <thread>
#include <utility>

namespace vg {
namespace {

// Crowds need only look solid, so the solver does little.
constexpr int VelocityIterations = 4;
constexpr int PositionIterations = 2;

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

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Asks for the lines of memory that hold `size` bytes from `start`.
void FetchLines(const void* start, std::size_t size) {
    constexpr std::size_t Line = 64;
    const char* bytes = static_cast<const char*>(start);
    for (std::size_t at = 0; at < size; at += Line) __builtin_prefetch(bytes + at);
}

/// How many of a body's contacts are asked for ahead of a step. Most bodies of a crowd touch fewer; a wall touches
/// many, each of which is also reached from the body on its other side.
constexpr int ContactsAheadPerBody = 8;

// A shape's box in the tree is the first part of the library's record of it there, which names its place.
static_assert(offsetof(b2FixtureProxy, aabb) == 0);

} // namespace

struct Physics::State {
    ContactLog contacts;
    b2World world{b2Vec2_zero};
    CrowdPairing pairing{world};
};

/// A thread that takes the library's steps, one at a time, while the one that asked for them goes on.
class Physics::Stepper final {
public:
    explicit Stepper(Physics& physics)
        : _physics(physics), _thread([this](const std::stop_token& stop) { Serve(stop); }) {}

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

    /// Returns how long it waited, in seconds.
    double Wait() {
        const unsigned asked = _asked.load(std::memory_order_relaxed);
        double waited = 0;
        if (_done.load(std::memory_order_acquire) != asked) {
            // Asleep, so that the step has the core if it needs it.
            const auto start = std::chrono::steady_clock::now();
            for (unsigned done; (done = _done.load(std::memory_order_acquire)) != asked;)
                _done.wait(done, std::memory_order_acquire);
            waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        if (std::exception_ptr error = std::exchange(_error, nullptr)) std::rethrow_exception(error);
        return waited;
    }

private:
    void Serve(const std::stop_token& stop) {
        for (unsigned seen = 0;;) {
            _asked.wait(seen, std::memory_order_acquire);
            seen = _asked.load(std::memory_order_acquire);
            if (stop.stop_requested()) return;
            try {
                _physics.TakeStep(_deltaTime);
            } catch (...) {
                _error = std::current_exception();
            }
            _done.store(seen, std::memory_order_release);
            _done.notify_one();
        }
    }

    Physics& _physics; ///< Its world, records and tally are this thread's only while a step is under way.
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
    if (_stepper) (void)_stepper->Wait();
    // The bodies' owners are gone by now. The world gives back its memory as it goes, and none of that is kept.
    _state.reset();
    ReleaseLibraryBlocks();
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
    TakeStep(deltaTime);
    EndStep();
}

void Physics::StartStep(float deltaTime) {
    FinishStep();
    if (_bodies.empty() || deltaTime <= 0) return;
    if (_workers.Threads() == 1) return Step(deltaTime);
    if (!_stepper) _stepper = std::make_unique<Stepper>(*this);
    BeginStep(deltaTime);
    _stepper->Start(deltaTime);
}

// A body whose node was moved by hand follows it before it is aimed. A body that is put in place by hand moves its
// node, which may carry the nodes of others: those are put there once every other body has been looked at.
void Physics::BeginStep(float deltaTime) {
    SyncChanged();
    bool listens = false;
    _later.clear();
    for (std::size_t index = 0; index < _bodies.size(); ++index) {
        FetchAhead(index, ReadsPose | ReadsOwner);
        RigidBody& body = *_bodies[index];
        Motion& motion = _motions[index];
        listens = listens || body.OnContact.HasListeners();
        if (MayHaveMoved(motion)) body.Follow();
        if (motion.hasTarget && !body._isSimulated) {
            _later.push_back(index);
            continue;
        }
        motion.before = motion.position;
        if (motion.hasTarget) motion.velocity = (motion.target - motion.position) / deltaTime;
    }
    for (const std::size_t index : _later) _bodies[index]->SetPosition(_motions[index].target);
    // The library calls a listener for every touching pair of every step, which costs a crowd dearly, and only a few
    // bodies ever listen.
    _state->world.SetContactListener(listens ? &_state->contacts : nullptr);
    _stepping = true;
}

// Counts the step and the processor time that this thread spent on it, the fetching too. The library's bodies are
// written and read here rather than on the thread that aims them, since this one brings them in for the step anyway.
void Physics::TakeStep(float deltaTime) {
    const double start = ThreadSeconds();
    FetchForStep();
    SpaceCrowd(deltaTime);
    _state->world.Step(deltaTime, VelocityIterations, PositionIterations);
    TakeBackPushes();
    _stepTally.seconds += ThreadSeconds() - start;
    ++_stepTally.steps;
    for (std::size_t index = 0; index < _motions.size(); ++index) {
        FetchAhead(index, ReadsLibraryBody);
        Motion& motion = _motions[index];
        motion.position = FromBox2d(motion.body->GetPosition());
        motion.velocity = motion.hasTarget ? Vec2{} : FromBox2d(motion.body->GetLinearVelocity());
        motion.hasTarget = false;
    }
}

// The library reaches its bodies, shapes and contacts through lists, one pointer after the other, and so waits for
// each of them in turn; on a thread that slept since the last step, or after a frame's work, few are near. Asked for
// here, in passes over the compact records that each need only what the one before brought, they arrive together.
// Besides the speeds that the bodies set out with, it only reads, and no record's place depends on it, so a step comes
// out the same.
void Physics::FetchForStep() {
    for (const Motion& motion : _motions)
        if (motion.body) FetchLines(motion.body, sizeof(b2Body));
    for (std::size_t index = 0; index < _motions.size(); ++index) {
        b2Body* body = _motions[index].body;
        _contactsAhead[index] = body ? body->GetContactList() : nullptr;
        if (!body) continue;
        body->SetLinearVelocity(ToBox2d(_motions[index].velocity));
        if (const b2Fixture* fixture = body->GetFixtureList()) FetchLines(fixture, sizeof(b2Fixture));
        __builtin_prefetch(_contactsAhead[index]);
    }
    // A body that is not simulated has no place in the tree, nor any record of one.
    const auto placedFixture = [](const Motion& motion) -> const b2Fixture* {
        return motion.body && motion.body->IsEnabled() ? motion.body->GetFixtureList() : nullptr;
    };
    for (const Motion& motion : _motions) {
        const b2Fixture* fixture = placedFixture(motion);
        if (!fixture) continue;
        __builtin_prefetch(fixture->GetShape());
        __builtin_prefetch(&fixture->GetAABB(0));
    }
    // The first child's record begins with its bounds, and names the node of the tree that holds them.
    const b2BroadPhase& broadPhase = _state->world.GetContactManager().m_broadPhase;
    for (const Motion& motion : _motions)
        if (const b2Fixture* fixture = placedFixture(motion))
            __builtin_prefetch(
                &broadPhase.GetFatAABB(reinterpret_cast<const b2FixtureProxy*>(&fixture->GetAABB(0))->proxyId));
    for (int round = 0; round < ContactsAheadPerBody; ++round) {
        bool isMoreLeft = false;
        for (const b2ContactEdge*& edge : _contactsAhead) {
            if (!edge) continue;
            FetchLines(edge->contact, sizeof(b2Contact));
            if ((edge = edge->next)) {
                __builtin_prefetch(edge);
                isMoreLeft = true;
            }
        }
        if (!isMoreLeft) break;
    }
}

// A body of the crowd that is simulated, moves and still has its round shape. Its speed and place were brought in by
// the fetching. A push moves a body without setting it going, so the speed that it adds is taken back after the step.
void Physics::SpaceCrowd(float deltaTime) {
    _crowd.clear();
    _crowdMotions.clear();
    _state->pairing.BeginStep();
    for (std::size_t index = 0; index < _motions.size(); ++index) {
        const Motion& motion = _motions[index];
        const b2Body* body = motion.body;
        if (!motion.isCrowd || !body || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        const b2Fixture* fixture = CrowdFixtureOf(*body);
        if (!fixture) continue;
        const auto& circle = static_cast<const b2CircleShape&>(*fixture->GetShape());
        _state->pairing.AddCrowdShape(reinterpret_cast<const b2FixtureProxy&>(fixture->GetAABB(0)).proxyId);
        const bool isPushed = body->GetType() == b2_dynamicBody;
        _crowd.push_back({.center = FromBox2d(b2Mul(body->GetTransform(), circle.m_p)),
                          .velocity = motion.velocity,
                          .radius = circle.m_radius,
                          .inverseMass = isPushed ? 1 / std::max(body->GetMass(), b2_epsilon) : 0,
                          .layer = fixture->GetFilterData().categoryBits,
                          .touches = fixture->GetFilterData().maskBits});
        _crowdMotions.push_back(index);
    }
    _spacing.Push(_crowd, deltaTime);
    // What is left are the members that were pushed, each with the speed that its push added.
    std::size_t pushed = 0;
    for (std::size_t member = 0; member < _crowd.size(); ++member) {
        Motion& motion = _motions[_crowdMotions[member]];
        const Vec2 push = _crowd[member].velocity - motion.velocity;
        if (push == Vec2{}) continue;
        motion.body->SetLinearVelocity(ToBox2d(_crowd[member].velocity));
        _crowdMotions[pushed] = _crowdMotions[member];
        _crowd[pushed++].velocity = push;
    }
    _crowdMotions.resize(pushed);
    _crowd.resize(pushed);
}

void Physics::TakeBackPushes() {
    for (std::size_t member = 0; member < _crowd.size(); ++member) {
        b2Body& body = *_motions[_crowdMotions[member]].body;
        body.SetLinearVelocity(body.GetLinearVelocity() - ToBox2d(_crowd[member].velocity));
    }
}

void Physics::EndStep() {
    _stepping = false;
    if (_stepper) _stepTally.waited += _stepper->Wait();
    _state->contacts.Report();
}

// Every body whose node was moved by hand follows it before any is shown, since showing one moves whatever lies below
// its node, the nodes of other bodies too. Looking only reads, and nearly no node has been moved.
void Physics::Interpolate(float stepFraction) {
    FinishStep();
    SyncChanged();
    _later.clear();
    for (std::size_t index = 0; index < _motions.size(); ++index) {
        FetchAhead(index, ReadsNode);
        if (MayHaveMoved(_motions[index])) _later.push_back(index);
    }
    for (const std::size_t index : _later) _bodies[index]->Follow();
    for (std::size_t index = 0; index < _motions.size(); ++index) {
        FetchAhead(index, ReadsNode);
        Show(_motions[index], stepFraction);
    }
}

bool Physics::MayHaveMoved(const Motion& motion) {
    const Affine* pose = motion.node->KeptLocalToWorld();
    return !motion.body || !pose || pose->origin != motion.seen.origin || pose->xAxis != motion.seen.xAxis ||
           pose->yAxis != motion.seen.yAxis;
}

void Physics::Show(Motion& motion, float stepFraction) {
    const Vec2 shown = Lerp(motion.before, motion.position, stepFraction);
    if (shown == motion.seen.origin) return;
    motion.node->SetWorldPosition(shown);
    motion.seen.origin = motion.node->WorldPosition();
}

void Physics::FetchAhead(std::size_t index, unsigned reads) const {
    if (index + FetchDistance >= _motions.size()) return;
    const Motion& ahead = _motions[index + FetchDistance];
    if (reads & ReadsNode) __builtin_prefetch(ahead.node);
    if (reads & ReadsPose) ahead.node->PrefetchPose();
    if (reads & ReadsLibraryBody) __builtin_prefetch(ahead.body);
    if (reads & ReadsOwner) __builtin_prefetch(_bodies[index + FetchDistance]);
}

void Physics::SyncTransforms() {
    SyncChanged();
    for (RigidBody* body : _bodies) body->Follow();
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

// A body that is not listed keeps the speed and the target that it is given meanwhile, and brings them along.
void Physics::Enlist(RigidBody& body) {
    FinishStep();
    body._listIndex = _bodies.size();
    _bodies.push_back(&body);
    // A pass may leave any of them for later.
    _later.reserve(_bodies.capacity());
    _contactsAhead.push_back(nullptr);
    _motions.push_back({.node = &body.GetNode(),
                        .velocity = body._velocity,
                        .target = body._moveTarget.value_or(Vec2{}),
                        .hasTarget = body._moveTarget.has_value(),
                        .isCrowd = body._isCrowd});
}

void Physics::Delist(RigidBody& body) {
    FinishStep();
    if (std::exchange(body._needsSync, false)) std::erase(_changed, &body);
    _bodies.back()->_listIndex = body._listIndex;
    _bodies[body._listIndex] = _bodies.back();
    _motions[body._listIndex] = _motions.back();
    _bodies.pop_back();
    _motions.pop_back();
    _contactsAhead.pop_back();
    body._listIndex = RigidBody::Unlisted;
    if (_bodies.empty()) ReleaseLibraryBlocks();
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
