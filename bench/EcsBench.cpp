/*
 * Times the same arithmetic over 2000 entities through a filter and over three plain vectors, and
 * returns the ratio of the two best times. Both passes call one function, so only the way of
 * reaching the data differs.
 */
#include "Figures.h"
#include "base/math/Vec2.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"

#include <benchmark/benchmark.h>

namespace vg {
namespace {

constexpr std::size_t EntityCount = 2000;
constexpr int CallsPerRound = 100;
constexpr int Rounds = 200;
constexpr float DeltaTime = 1.f / 60;

struct Place {
    Vec2 position;
};
struct Motion {
    Vec2 velocity{1, 2};
};
struct Flight {
    float distance = 0;
};

void Fly(Place& place, const Motion& motion, Flight& flight) {
    const Vec2 step = motion.velocity * DeltaTime;
    place.position += step;
    flight.distance += Length(step);
}

} // namespace

double EcsVsArrays() {
    World world;
    for (std::size_t i = 0; i < EntityCount; ++i) world.CreateWith(Place{}, Motion{}, Flight{});
    const Filter<Place, Motion, Flight> bullets(world);
    const auto throughFilter = [&] {
        for (auto [bullet, place, motion, flight] : bullets) Fly(place, motion, flight);
        // Makes the compiler treat the pass's writes as read by someone, so that it can't drop
        // them as unused.
        benchmark::ClobberMemory();
    };

    std::vector<Place> places(EntityCount);
    std::vector<Motion> motions(EntityCount);
    std::vector<Flight> flights(EntityCount);
    const auto throughArrays = [&] {
        for (std::size_t i = 0; i < EntityCount; ++i) Fly(places[i], motions[i], flights[i]);
        benchmark::ClobberMemory();
    };

    // Above 1 the filter is the slower: 3 µs against 2 µs gives 1.5.
    return BestSeconds(throughFilter, CallsPerRound, Rounds) / BestSeconds(throughArrays, CallsPerRound, Rounds);
}

} // namespace vg
