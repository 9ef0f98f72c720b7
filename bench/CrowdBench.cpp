#include "Figures.h"
#include "app/App.h"
#include "base/container/Scope.h"
#include "base/math/Random.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/Workers.h"
#include "battle/context/IPauseController.h"
#include "battle/context/IPlayableAreaService.h"
#include "combat/components/BulletRequests.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Elements.h"
#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Runes.h"
#include "combat/components/Waves.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "engine/physics/Physics.h"
#include "engine/world/Renderer.h"
#include "tools/driver/BattleCommands.h"
#include "tools/driver/Driver.h"

#include <box2d/box2d.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <sstream>

// Every allocation of the process is counted, the physics library's own apart, so that a frame's can be told. The
// library asks for its memory through a function of its own, which this program's copy replaces.
namespace {

struct Tally {
    std::atomic<long> count{0};
    std::atomic<long> bytes{0};

    void Add(std::size_t size) {
        count.fetch_add(1, std::memory_order_relaxed);
        bytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
    }
};

/// The bytes that the process's blocks hold, by the allocator's own measure of each, and the most they ever held.
struct Heap {
    std::atomic<long> live{0};
    std::atomic<long> peak{0};

    void Add(void* memory) {
        if (!memory) return;
        const auto size = static_cast<long>(malloc_usable_size(memory));
        const long now = live.fetch_add(size, std::memory_order_relaxed) + size;
        for (long seen = peak.load(std::memory_order_relaxed);
             now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed);) {
        }
    }
    void Remove(void* memory) {
        if (memory) live.fetch_sub(static_cast<long>(malloc_usable_size(memory)), std::memory_order_relaxed);
    }
};

Tally ours;
Tally physicsOwn;
Heap heap;

} // namespace

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);

void* malloc(std::size_t size) noexcept {
    ours.Add(size);
    void* memory = __libc_malloc(size);
    heap.Add(memory);
    return memory;
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    ours.Add(count * size);
    void* memory = __libc_calloc(count, size);
    heap.Add(memory);
    return memory;
}
void* realloc(void* memory, std::size_t size) noexcept {
    ours.Add(size);
    const long before = memory ? static_cast<long>(malloc_usable_size(memory)) : 0;
    void* moved = __libc_realloc(memory, size);
    // A failed move leaves the old block as it was; a size of 0 frees it.
    if (moved || size == 0) {
        heap.live.fetch_sub(before, std::memory_order_relaxed);
        heap.Add(moved);
    }
    return moved;
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    ours.Add(size);
    void* memory = __libc_memalign(alignment, size);
    heap.Add(memory);
    return memory;
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return memalign(alignment, size); }
int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
    *memory = memalign(alignment, size);
    return *memory || size == 0 ? 0 : ENOMEM;
}
void free(void* memory) noexcept {
    heap.Remove(memory);
    __libc_free(memory);
}
}

void* b2Alloc_Default(int32 size) {
    physicsOwn.Add(static_cast<std::size_t>(size));
    void* memory = __libc_malloc(static_cast<std::size_t>(size));
    heap.Add(memory);
    return memory;
}
void b2Free_Default(void* memory) {
    heap.Remove(memory);
    __libc_free(memory);
}

std::size_t vg::HeapPeakBytes() { return static_cast<std::size_t>(heap.peak.load(std::memory_order_relaxed)); }

namespace vg {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int CrowdSize = 1500;
constexpr int SmallCrowdSize = 500;
constexpr int MeasuredFrames = 480;
constexpr int WarmUpFrames = 240;
constexpr int BulletCount = 1000;
/// A late chapter, a few wave groups in, with what its hordes are made of.
constexpr int Chapter = 25;
constexpr int StartingGroup = 11;
/// Short enough for a string to hold without an allocation of its own.
constexpr const char* CrowdEnemies[] = {"enemy_drone", "enemy_saw_bot", "enemy_mecha_bat", "enemy_mecha_cat",
                                        "enemy_golem"};
/// They have to outlive the measurement, and leave the hero standing. The wave's own enemies never have so much.
constexpr float CrowdHealth = 1e5f;
constexpr float CrowdDamage = 1e-4f;
/// A wildfire rune's reach, in which every tick of a burning enemy scorches its neighbours.
constexpr float WildfireRadius = 1.5f;

Physics::StepTally Between(const Physics::StepTally& before, const Physics::StepTally& after) {
    return {after.steps - before.steps, after.seconds - before.seconds, after.waited - before.waited};
}

struct Frame {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    long allocations = 0;
    long allocatedBytes = 0;
    long physicsAllocations = 0;
    std::size_t drawCalls = 0;
    std::size_t workerWakes = 0;
    Physics::StepTally steps; ///< The library's own steps in the frame.
};

template <class T> T Median(std::vector<T> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

struct CrowdFigures {
    std::vector<Frame> frames; ///< In the order played.
    int enemies = 0;           ///< The median of the live counts at the end of each measured frame.
    int bullets = 0;

    template <class T> std::vector<T> Each(T Frame::* field) const {
        std::vector<T> values;
        for (const Frame& frame : frames) values.push_back(frame.*field);
        return values;
    }
    template <class T> T MedianOf(T Frame::* field) const { return Median(Each(field)); }
    template <class T> T Total(T Frame::* field) const {
        const auto values = Each(field);
        return std::accumulate(values.begin(), values.end(), T{});
    }
    template <class T> T Most(T Frame::* field) const { return std::ranges::max(Each(field)); }
    double CpuPercentile(double share) const {
        auto values = Each(&Frame::cpuSeconds);
        std::ranges::sort(values);
        return values[std::min(values.size() - 1,
                               static_cast<std::size_t>(share * static_cast<double>(values.size())))];
    }
};

/// A battle of a late save, whose enemies and bullets are topped up to a count in every frame. Those that it adds
/// can't die. With a count of threads, the game's workers have that many. A burning crowd is set alight again
/// whenever its burn runs out, by a hero with wildfire.
class Crowd final {
public:
    explicit Crowd(std::optional<int> threads = std::nullopt, bool isBurning = false)
        : _isBurning(isBurning),
          _driver({.seed = 7,
                   .customize =
                       [threads](Scope& root) {
                           if (threads) root.Get<Workers>().SetThreads(*threads);
                       }},
                  _output) {
        _driver.Execute("saves late");
        _driver.WaitUntilReady();
        _driver.Execute("autoplay on");
        _driver.Execute(fmt::format("battle {} {}", Chapter, StartingGroup));
        _driver.RunSeconds(3);
        _battle = FindBattle(_driver.Root());
        if (!_battle) throw std::runtime_error("no battle began");
        _world = &_battle->Get<World>();
    }

    CrowdFigures Measure(int size) {
        // Growing pools, sprites drawn for the first time and the crowd closing in are not what is measured.
        for (int frame = 0; frame < WarmUpFrames;) frame += RunFrame(size).has_value();
        CrowdFigures figures;
        std::vector<int> enemies;
        std::vector<int> bullets;
        while (static_cast<int>(figures.frames.size()) < MeasuredFrames) {
            const auto frame = RunFrame(size);
            if (!frame) continue;
            figures.frames.push_back(*frame);
            enemies.push_back(CountEnemies());
            bullets.push_back(Filter<BulletComponent>(*_world).Count());
        }
        figures.enemies = Median(enemies);
        figures.bullets = Median(bullets);
        return figures;
    }

    Physics& GetPhysics() { return _driver.Root().Get<Physics>(); }
    int Threads() { return _driver.Root().Get<Workers>().Threads(); }

    Vec2 Hero() const {
        for (auto [hero, movement] : Filter<MovementComponent>(*_world, With<PlayerTagComponent>))
            return movement.worldPosition;
        return {};
    }

private:
    /// None while a popup holds the battle: a level-up's choice, say, which auto-play soon makes.
    std::optional<Frame> RunFrame(int size) {
        if (_battle->Get<IPauseController>().IsPaused()) {
            _driver.RunFrames();
            return std::nullopt;
        }
        Heal();
        TopUp(size);
        TopUpBullets();
        if (_isBurning) Ignite();
        const long allocations = ours.count.load(std::memory_order_relaxed);
        const long bytes = ours.bytes.load(std::memory_order_relaxed);
        const long physicsAllocations = physicsOwn.count.load(std::memory_order_relaxed);
        const std::size_t wakes = _driver.Root().Get<Workers>().Wakes();
        const Physics::StepTally steps = GetPhysics().StepsTaken();
        const double cpu = ProcessCpuSeconds();
        const Clock::time_point start = Clock::now();
        _driver.Game().RunFrame();
        const std::size_t drawCalls = _driver.Root().Get<Renderer>().ComposeScreen().batches.size();
        // The world steps while the frame is drawn, and that step is the frame's too.
        const Physics::StepTally stepped = GetPhysics().StepsTaken();
        return Frame{.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count(),
                     .cpuSeconds = ProcessCpuSeconds() - cpu,
                     .allocations = ours.count.load(std::memory_order_relaxed) - allocations,
                     .allocatedBytes = ours.bytes.load(std::memory_order_relaxed) - bytes,
                     .physicsAllocations = physicsOwn.count.load(std::memory_order_relaxed) - physicsAllocations,
                     .drawCalls = drawCalls,
                     .workerWakes = _driver.Root().Get<Workers>().Wakes() - wakes,
                     .steps = Between(steps, stepped)};
    }

    int CountEnemies() const {
        return Filter<MovementComponent>(*_world, With<EnemyTagComponent>, Without<IsDeadTagComponent>).Count();
    }

    /// Many blows are a share of the victim's health, and a corpse bursts with a share of its own: those that it adds
    /// would soon take each other down. Healed before each frame, they can only fall to what one frame deals.
    void Heal() {
        for (auto [enemy, health, initial] : Filter<HealthComponent, InitialHealthComponent>(
                 *_world, With<EnemyTagComponent>, Without<WaveEnemyComponent, IsDeadTagComponent>))
            if (initial.maxHealth >= static_cast<std::int64_t>(CrowdHealth)) health.amount = initial.maxHealth;
    }

    void TopUp(int size) {
        const Vec2 hero = Hero();
        for (int missing = size - CountEnemies(); missing > 0; --missing) {
            const Vec2 place = _battle->Get<IPlayableAreaService>().ClampPosition(
                hero + _dice.Direction() * _dice.Range(3.f, 16.f), 1);
            _world->Publish(
                SpawnEnemyRequest{CrowdEnemies[_spawned++ % std::size(CrowdEnemies)], place, CrowdHealth, CrowdDamage});
        }
    }

    void Ignite() {
        for (auto [hero, movement] : Filter<MovementComponent>(*_world, With<PlayerTagComponent>)) {
            auto* rune = _world->Find<PhaseRuneComponent>(hero);
            (rune ? *rune : _world->Add<PhaseRuneComponent>(hero)).wildfireAreaRadius = WildfireRadius;
        }
        const DamageContext hit = DamageContext::Default(10);
        for (auto [enemy, movement] :
             Filter<MovementComponent>(*_world, With<EnemyTagComponent>, Without<BurningComponent, IsDeadTagComponent>))
            _world->Publish(ApplyBurnRequest{enemy, hit, {.fireRateMultiplier = 1, .extraBurnTicks = 3}});
    }

    /// The hero's own shots, and as many more in every direction, as from a loadout that fires everywhere at once.
    void TopUpBullets() {
        const Vec2 hero = Hero();
        for (int missing = BulletCount - Filter<BulletComponent>(*_world).Count(); missing > 0; --missing)
            _world->Publish(SpawnDirectionalBulletRequest{.position = hero, .direction = _dice.Direction()});
    }

    bool _isBurning;
    std::ostringstream _output;
    Driver _driver;
    Scope* _battle = nullptr;
    World* _world = nullptr;
    Random _dice{11};
    std::size_t _spawned = 0;
};

/// A bare copy of the library's world: its bodies with their kinds, places, masses and damping, and their shapes with
/// their friction and filters, the walls among them, stepped as the game steps it, with every contact the library's.
class BareWorld final {
public:
    BareWorld(const b2World& source, Vec2 hero) : _hero(hero.x, hero.y) {
        _world.SetAllowSleeping(source.GetAllowSleeping());
        _world.SetContinuousPhysics(source.GetContinuousPhysics());
        for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) Copy(*body);
    }

    /// Each moving body is pushed towards the hero, as the crowd chases it.
    void Step() {
        for (b2Body* body : _chasers) {
            b2Vec2 toHero = _hero - body->GetPosition();
            toHero.Normalize();
            body->SetLinearVelocity(ChaseSpeed * toHero);
        }
        _world.Step(Scheduler::FixedDeltaTime, 4, 2);
    }

    int BodyCount() const { return _world.GetBodyCount(); }

private:
    static constexpr float ChaseSpeed = 2;

    void Copy(const b2Body& body) {
        b2BodyDef definition;
        definition.type = body.GetType();
        definition.position = body.GetPosition();
        definition.angle = body.GetAngle();
        definition.linearVelocity = body.GetLinearVelocity();
        definition.linearDamping = body.GetLinearDamping();
        definition.fixedRotation = body.IsFixedRotation();
        definition.bullet = body.IsBullet();
        definition.enabled = body.IsEnabled();
        definition.awake = body.IsAwake();
        b2Body* copy = _world.CreateBody(&definition);
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef shape;
            shape.shape = fixture->GetShape();
            shape.friction = fixture->GetFriction();
            shape.restitution = fixture->GetRestitution();
            shape.density = fixture->GetDensity();
            shape.isSensor = fixture->IsSensor();
            shape.filter = fixture->GetFilterData();
            // The game keeps its crowd apart itself; the copy leaves that to the library, as the bare world would.
            shape.filter.groupIndex = 0;
            copy->CreateFixture(&shape);
        }
        b2MassData mass{};
        body.GetMassData(&mass);
        copy->SetMassData(&mass);
        if (body.GetType() == b2_dynamicBody && body.IsEnabled()) _chasers.push_back(copy);
    }

    b2World _world{b2Vec2_zero};
    b2Vec2 _hero;
    std::vector<b2Body*> _chasers;
};

/// The processor time of the median step of the crowd's world, copied bare.
double PhysicsStepSeconds(BareWorld& world) {
    for (int frame = 0; frame < 120; ++frame) world.Step();
    std::vector<double> steps;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        const double start = ThreadCpuSeconds();
        world.Step();
        steps.push_back(ThreadCpuSeconds() - start);
    }
    return Median(steps);
}

} // namespace

void PrintCrowdFigures() {
    std::optional<BareWorld> bare;
    CrowdFigures small;
    CrowdFigures large;
    int workers = 1;
    {
        Crowd crowd;
        small = crowd.Measure(SmallCrowdSize);
        large = crowd.Measure(CrowdSize);
        bare.emplace(crowd.GetPhysics().LibraryWorld(), crowd.Hero());
        workers = crowd.Threads();
    }
    // The one-thread crowd plays the same battle to the same frame, small crowd first. A battle plays the same on any
    // number of threads, so both then measure the same crowd in the same places; one that starts at the large count
    // packs its crowd otherwise, which alone changes what a frame costs.
    CrowdFigures oneThread;
    {
        Crowd crowd(1);
        (void)crowd.Measure(SmallCrowdSize);
        oneThread = crowd.Measure(CrowdSize);
    }
    const double physics = PhysicsStepSeconds(*bare);

    const double cpu = large.MedianOf(&Frame::cpuSeconds);
    const double oneThreadCpu = oneThread.MedianOf(&Frame::cpuSeconds);
    fmt::print("crowd_enemies: {}\n", large.enemies);
    fmt::print("crowd_bullets: {}\n", large.bullets);
    fmt::print("crowd_cpu_ms: {:.2f}\n", 1000 * cpu);
    fmt::print("crowd_wall_ms: {:.2f}\n", 1000 * large.MedianOf(&Frame::wallSeconds));
    fmt::print("crowd_one_thread_ms: {:.2f}\n", 1000 * oneThreadCpu);
    fmt::print("physics_ref_bodies: {}\n", bare->BodyCount());
    fmt::print("physics_ref_ms: {:.2f}\n", 1000 * physics);
    fmt::print("crowd_cpu_vs_physics: {:.2f}\n", cpu / physics);
    fmt::print("crowd_one_thread_vs_physics: {:.2f}\n", oneThreadCpu / physics);
    // The library's step inside the game, against its step of the same world copied bare. Each counted step holds
    // the library's own step and the fetching of its bodies ahead of it, which hands them their speeds as it goes,
    // and nothing else of the bridge: the game's bodies are read and written on either side of the step, outside what
    // it counts, so that a figure near 1 says that the game's world steps as cheaply as the bare copy, not that the
    // physics costs the frame no more.
    const auto perStep = [](const CrowdFigures& figures) {
        double seconds = 0;
        std::size_t steps = 0;
        for (const Frame& frame : figures.frames) {
            seconds += frame.steps.seconds;
            steps += frame.steps.steps;
        }
        return steps > 0 ? seconds / static_cast<double>(steps) : 0;
    };
    fmt::print("crowd_step_ms: {:.2f}\n", 1000 * perStep(large));
    fmt::print("crowd_step_vs_physics: {:.2f}\n", perStep(large) / physics);
    // The threaded frame's own thread waits at its end for the step that began as drawing did: the frame's critical
    // path is that thread's work and this wait.
    std::vector<double> waits;
    for (const Frame& frame : large.frames) waits.push_back(frame.steps.waited);
    fmt::print("crowd_step_wait_ms: {:.2f}\n", 1000 * Median(waits));
    fmt::print("crowd_threads_cpu_cost: {:.2f}\n", cpu / oneThreadCpu);
    fmt::print("crowd_p99_cpu_vs_median: {:.2f}\n", large.CpuPercentile(0.99) / cpu);
    fmt::print("crowd_cpu_growth: {:.2f}\n", cpu / small.MedianOf(&Frame::cpuSeconds));
    fmt::print("crowd_allocations_total: {}\n", large.Total(&Frame::allocations));
    fmt::print("crowd_allocated_kb_total: {}\n", large.Total(&Frame::allocatedBytes) / 1024);
    fmt::print("physics_allocations_total: {}\n", large.Total(&Frame::physicsAllocations));
    fmt::print("crowd_allocations_max: {}\n", large.Most(&Frame::allocations));
    fmt::print("crowd_draw_calls: {}\n", large.MedianOf(&Frame::drawCalls));
    fmt::print("crowd_wakes_per_worker: {:.2f}\n",
               static_cast<double>(large.MedianOf(&Frame::workerWakes)) / std::max(workers - 1, 1));
}

void PrintBurningCrowdFigures() {
    Crowd crowd(std::nullopt, true);
    (void)crowd.Measure(SmallCrowdSize);
    const CrowdFigures burning = crowd.Measure(CrowdSize);
    fmt::print("burning_crowd_enemies: {}\n", burning.enemies);
    fmt::print("burning_crowd_cpu_ms: {:.2f}\n", 1000 * burning.MedianOf(&Frame::cpuSeconds));
    fmt::print("burning_crowd_p99_cpu_vs_median: {:.2f}\n",
               burning.CpuPercentile(0.99) / burning.MedianOf(&Frame::cpuSeconds));
    fmt::print("burning_crowd_allocations_total: {}\n", burning.Total(&Frame::allocations));
    fmt::print("burning_crowd_allocations_max: {}\n", burning.Most(&Frame::allocations));
    fmt::print("burning_crowd_draw_calls: {}\n", burning.MedianOf(&Frame::drawCalls));
}

void PrintLobbyFigures() {
    // A late save's lobby, with timers of its own running, at rest once what it puts up has been answered.
    std::ostringstream output;
    Driver driver({.seed = 7}, output);
    driver.Execute("saves late");
    driver.WaitUntilReady();
    driver.Execute("follow-lobby");
    driver.RunSeconds(3);
    long total = 0;
    long most = 0;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        const long before = ours.count.load(std::memory_order_relaxed);
        driver.Game().RunFrame();
        const long made = ours.count.load(std::memory_order_relaxed) - before;
        total += made;
        most = std::max(most, made);
    }
    fmt::print("lobby_allocations_total: {}\n", total);
    fmt::print("lobby_allocations_max: {}\n", most);
}

} // namespace vg
