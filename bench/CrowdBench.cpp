#include "Figures.h"
#include "app/App.h"
#include "base/container/Scope.h"
#include "base/math/Random.h"
#include "battle/context/IPauseController.h"
#include "battle/context/IPlayableAreaService.h"
#include "combat/components/BulletRequests.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Waves.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "engine/physics/Physics.h"
#include "engine/world/Renderer.h"
#include "tools/driver/BattleCommands.h"
#include "tools/driver/Driver.h"

#include <box2d/box2d.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>
#include <optional>
#include <sstream>

// Every allocation of the program is counted, so that a frame's can be told.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    if (void* memory =
            std::aligned_alloc(alignment, (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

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
double ProcessCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

struct Frame {
    double seconds = 0;
    long allocations = 0;
    std::size_t drawCalls = 0;
};

struct CrowdFigures {
    std::vector<Frame> frames; ///< Sorted by time.
    int enemies = 0;           ///< The median of the live counts at the end of each measured frame.
    int bullets = 0;

    const Frame& Median() const { return frames[frames.size() / 2]; }
    const Frame& Percentile(double share) const {
        return frames[std::min(frames.size() - 1,
                               static_cast<std::size_t>(share * static_cast<double>(frames.size())))];
    }
};

/// A battle of a late save, whose enemies and bullets are topped up to a count in every frame. Those that it adds
/// can't die.
class Crowd final {
public:
    Crowd() : _driver({.seed = 7}, _output) {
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
        std::ranges::sort(figures.frames, {}, &Frame::seconds);
        figures.enemies = Median(enemies);
        figures.bullets = Median(bullets);
        return figures;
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
        const long before = allocations.load(std::memory_order_relaxed);
        const Clock::time_point start = Clock::now();
        _driver.Game().RunFrame();
        const std::size_t drawCalls = _driver.Root().Get<Renderer>().ComposeScreen().batches.size();
        // The world steps while the frame is drawn, and that step is the frame's too.
        _driver.Root().Get<Physics>().FinishStep();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        return Frame{seconds, allocations.load(std::memory_order_relaxed) - before, drawCalls};
    }

    int CountEnemies() const {
        return Filter<MovementComponent>(*_world, With<EnemyTagComponent>, Without<IsDeadTagComponent>).Count();
    }

    Vec2 Hero() const {
        for (auto [hero, movement] : Filter<MovementComponent>(*_world, With<PlayerTagComponent>))
            return movement.worldPosition;
        return {};
    }

    static int Median(std::vector<int>& counts) {
        std::ranges::nth_element(counts, counts.begin() + static_cast<std::ptrdiff_t>(counts.size() / 2));
        return counts[counts.size() / 2];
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

    /// The hero's own shots, and as many more in every direction, as from a loadout that fires everywhere at once.
    void TopUpBullets() {
        const Vec2 hero = Hero();
        for (int missing = BulletCount - Filter<BulletComponent>(*_world).Count(); missing > 0; --missing)
            _world->Publish(SpawnDirectionalBulletRequest{.position = hero, .direction = _dice.Direction()});
    }

    std::ostringstream _output;
    Driver _driver;
    Scope* _battle = nullptr;
    World* _world = nullptr;
    Random _dice{11};
    std::size_t _spawned = 0;
};

/// One step of a bare world of touching circles, each pushed towards the centre, as the game steps its own.
double PhysicsStepSeconds() {
    b2World world({0, 0});
    b2CircleShape circle;
    circle.m_radius = 0.35f;
    std::vector<b2Body*> bodies;
    const int side = static_cast<int>(std::ceil(std::sqrt(CrowdSize)));
    for (int index = 0; index < CrowdSize; ++index) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.fixedRotation = true;
        definition.position = {0.7f * static_cast<float>(index % side - side / 2),
                               0.7f * static_cast<float>(index / side - side / 2)};
        b2Body* body = world.CreateBody(&definition);
        body->CreateFixture(&circle, 1);
        bodies.push_back(body);
    }
    const auto step = [&] {
        for (b2Body* body : bodies) {
            b2Vec2 toCentre = -body->GetPosition();
            toCentre.Normalize();
            body->SetLinearVelocity(2 * toCentre);
        }
        world.Step(1.f / 60, 4, 2);
    };
    for (int frame = 0; frame < 120; ++frame) step();
    std::vector<double> steps;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        step();
        steps.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::ranges::sort(steps);
    return steps[steps.size() / 2];
}

double StartCpuSeconds() {
    const double start = ProcessCpuSeconds();
    std::ostringstream output;
    Driver driver({.seed = 3}, output);
    driver.Execute("saves mid");
    driver.WaitUntilReady();
    driver.Execute("wait-for playButton 30");
    return ProcessCpuSeconds() - start;
}

} // namespace

void PrintCrowdFigures() {
    // First, while the program is fresh.
    const double startSeconds = StartCpuSeconds();

    Crowd crowd;
    const CrowdFigures small = crowd.Measure(SmallCrowdSize);
    const CrowdFigures large = crowd.Measure(CrowdSize);
    const double physics = PhysicsStepSeconds();

    fmt::print("crowd_enemies: {}\n", large.enemies);
    fmt::print("crowd_bullets: {}\n", large.bullets);
    fmt::print("crowd_median_ms: {:.2f}\n", 1000 * large.Median().seconds);
    fmt::print("physics_step_ms: {:.2f}\n", 1000 * physics);
    fmt::print("crowd_vs_physics: {:.2f}\n", large.Median().seconds / physics);
    fmt::print("crowd_p99_vs_median: {:.2f}\n", large.Percentile(0.99).seconds / large.Median().seconds);
    fmt::print("crowd_growth: {:.2f}\n", large.Median().seconds / small.Median().seconds);
    fmt::print("crowd_allocations: {}\n", large.Median().allocations);
    fmt::print("crowd_draw_calls: {}\n", large.Median().drawCalls);
    fmt::print("crowd_memory_mb: {:.0f}\n", PeakMegabytes());
    fmt::print("start_cpu_seconds: {:.2f}\n", startSeconds);
}

} // namespace vg
