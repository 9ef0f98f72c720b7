#include "engine/physics/Physics.h"

#include "base/Error.h"
#include "base/tasks/Workers.h"
#include "engine/physics/Box2dBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CrowdPairing.h"
#include "engine/physics/NearestHits.h"
#include "engine/physics/PhysicsTags.h"
#include "engine/physics/RigidBody.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <mutex>
#include <thread>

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

/// The library takes a step's scratch room from a stack of its own, and whatever doesn't fit there from the heap, which
/// it gives back as the step ends. For a crowd that is a few blocks of some hundred kilobytes, and a heap that maps
/// blocks that large on their own hands out fresh pages for each of them: the step then waits on every page as it first
/// writes to it. So the last few large blocks are kept for the next step, until the world has no bodies left.
class LibraryBlocks final {
public:
    static void* Take(std::size_t size) {
        if (size >= LargeSize) {
            const std::scoped_lock lock(_mutex);
            if (void* kept = TakeKept(size)) return kept;
            size = RoundUp(size + size / 8); // A crowd that grows a little still fits next time.
        }
        auto* block = static_cast<Header*>(std::malloc(sizeof(Header) + size));
        if (!block) return nullptr;
        block->capacity = size;
        return block + 1;
    }

    static void Give(void* memory) {
        if (!memory) return;
        Header* block = static_cast<Header*>(memory) - 1;
        if (block->capacity >= LargeSize) {
            const std::scoped_lock lock(_mutex);
            if (_keptCount == _kept.size()) std::free(std::exchange(_kept[0], _kept[--_keptCount]));
            _kept[_keptCount++] = block;
            return;
        }
        std::free(block);
    }

    static void Release() {
        const std::scoped_lock lock(_mutex);
        while (_keptCount > 0) std::free(_kept[--_keptCount]);
    }

private:
    struct alignas(16) Header {
        std::size_t capacity;
    };
    static constexpr std::size_t LargeSize = 64 * 1024;

    static std::size_t RoundUp(std::size_t size) { return (size + LargeSize - 1) / LargeSize * LargeSize; }

    /// The smallest kept block that holds `size`, unless it is more than twice as large.
    static void* TakeKept(std::size_t size) {
        std::size_t best = _keptCount;
        for (std::size_t index = 0; index < _keptCount; ++index) {
            const std::size_t capacity = _kept[index]->capacity;
            if (capacity >= size && capacity <= 2 * size && (best == _keptCount || capacity < _kept[best]->capacity))
                best = index;
        }
        if (best == _keptCount) return nullptr;
        Header* block = std::exchange(_kept[best], _kept[--_keptCount]);
        return block + 1;
    }

    // Left as they are when the program ends, since the library may still give back blocks then.
    static constinit inline std::mutex _mutex;
    static constinit inline std::array<Header*, 4> _kept{};
    static constinit inline std::size_t _keptCount = 0;
};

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
    LibraryBlocks::Release();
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
    if (_bodies.empty()) LibraryBlocks::Release();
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

// The library's own way to the heap, replaced for the whole program. A program that brings its own keeps it.
__attribute__((weak)) void* b2Alloc_Default(int32 size) {
    return vg::LibraryBlocks::Take(static_cast<std::size_t>(std::max(size, 0)));
}
__attribute__((weak)) void b2Free_Default(void* memory) { vg::LibraryBlocks::Give(memory); }

// The library times each part of its step for a profile that nothing here reads. A crowd that it no longer solves as
// one touching whole is as many parts as it has bodies, and on some machines each reading of the clock costs more than
// solving a body: its clock is stopped for the whole program. A program that reads the profile brings its own.
__attribute__((weak)) b2Timer::b2Timer() = default;
__attribute__((weak)) void b2Timer::Reset() {}
__attribute__((weak)) float b2Timer::GetMilliseconds() const { return 0; }
