/*
 * Checks where fighters walk and whom their weapons aim at, with just the movement and targeting
 * systems on a small arena. Step runs movement first, so the aim follows the new positions, and
 * then moves the tick on. Each fighter's weapon is a separate entity that names its owner, and
 * TargetOf looks the target up through it. The random generator sits in the match component, where
 * the tests compare it with a copy to count draws.
 */
#include "combat/components/Gear.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "engine/ecs/SystemGroup.h"
#include "engine/ecs/World.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/systems/Pvp_FighterMovementSystem.h"
#include "pvp/systems/Pvp_WeaponTargetingSystem.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

/// Fighters on an open field, with the movement and the aim of a match and nothing else.
class PvpSteeringTest : public testing::Test {
protected:
    static constexpr float Dt = 1.f / 60;

    PvpSteeringTest() {
        systems.Add(movement);
        systems.Add(targeting);
        matchEntity =
            world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(3), .arenaHalfWidth = 5, .arenaHalfHeight = 10});
    }

    // The position is taken as given, even outside the arena, which one test relies on.
    Entity AddFighter(int team, int slot, Vec2 position, float range = 4) {
        const Entity fighter = world.CreateWith(Pvp_TeamComponent{team, slot, slot == 0}, Pvp_FighterStatsComponent{},
                                                Pvp_MoveTargetComponent{}, MovementComponent{position},
                                                WeaponComponent{}, RangeStatComponent{{range, range}},
                                                MovementSpeedStatComponent{{3, 3}}, GunDirectionComponent{});
        world.CreateWith(Pvp_WeaponInstanceComponent{.owner = fighter});
        return fighter;
    }
    void Step(int steps = 1) {
        for (int step = 0; step < steps; ++step) {
            systems.Update(Dt);
            systems.LateUpdate(Dt);
            ++world.Get<Pvp_MatchComponent>(matchEntity).tick;
        }
    }
    Vec2 PositionOf(Entity fighter) { return world.Get<MovementComponent>(fighter).worldPosition; }
    Entity TargetOf(Entity fighter) {
        for (auto [entity, weapon] : Filter<Pvp_WeaponInstanceComponent>(world))
            if (weapon.owner == fighter) return weapon.closestTarget;
        // No weapon with this owner. A weapon without a target may give an empty entity too.
        return {};
    }

    PvpModeConfig mode;
    World world{World::UnreadRequests::Keep};
    Pvp_FighterMovementSystem movement{world, mode};
    Pvp_WeaponTargetingSystem targeting{world};
    SystemGroup systems{world};
    Entity matchEntity;
};

TEST_F(PvpSteeringTest, AFarOpponentIsChasedAtOnceAndANearOneWaitsForTheStartDelay) {
    const Entity chaser = AddFighter(0, 0, {-4, 0}, 4);
    const Entity waiter = AddFighter(1, 0, {4, 0}, 20);
    Step();
    EXPECT_GT(PositionOf(chaser).x, -4);       // 8 apart, reach 4: it walks.
    EXPECT_EQ(PositionOf(waiter), Vec2(4, 0)); // Within its reach: it stands until its delay is over.
    const int start = world.Get<Pvp_MoveTargetComponent>(waiter).moveStartTick;
    // The delay is drawn in seconds and kept as a tick: 0.75 s is tick 45 and 2.5 s is tick 150.
    EXPECT_GE(start, RoundToInt(0.75f / Dt));
    EXPECT_LE(start, RoundToInt(2.5f / Dt));
}

TEST_F(PvpSteeringTest, DrawsOnlyTheStartDelaysAWanderAndEachArrivalsRest) {
    AddFighter(0, 0, {-4, 0}, 4);
    AddFighter(1, 0, {4, 0}, 4);
    // Copied before the first step, since the start delays are drawn in it.
    Pvp_SeededRng expected = world.Get<Pvp_MatchComponent>(matchEntity).rng;
    Step();
    expected.NextFloat01();
    expected.NextFloat01(); // One start delay each; both chase, which draws nothing.
    EXPECT_EQ(world.Get<Pvp_MatchComponent>(matchEntity).rng.State(), expected.State());
    // At speed 3 each walks 0.05 a step, so after 11 steps they are still about 6.9 apart. That is
    // beyond the reach of 4, so both go on chasing and nothing is drawn.
    Step(10);
    EXPECT_EQ(world.Get<Pvp_MatchComponent>(matchEntity).rng.State(), expected.State());
}

TEST_F(PvpSteeringTest, FightersAreKeptApartAndInsideTheArena) {
    // These two start 0.4 apart, and a single step must already part them to about 1. The check at
    // 0.99 allows for rounding.
    const Entity left = AddFighter(0, 0, {0, 0.2f});
    const Entity right = AddFighter(1, 0, {0, -0.2f});
    const Entity outside = AddFighter(0, 1, {9, 30});
    Step();
    EXPECT_GE(Distance(PositionOf(left), PositionOf(right)), 0.99f);
    EXPECT_LE(PositionOf(outside).x, 5);
    EXPECT_LE(PositionOf(outside).y, 10);
}

TEST_F(PvpSteeringTest, AWeaponKeepsItsTargetUnlessAnotherIsMuchCloser) {
    const Entity shooter = AddFighter(0, 0, {0, 0});
    // Added first but with the higher slot, so that picking by order of creation would give the
    // wrong answer.
    const Entity first = AddFighter(1, 1, {3, 0});
    const Entity second = AddFighter(1, 0, {0, 3});
    // The system is called directly from here on, without the group's step, so the test commits
    // its changes itself.
    world.Commit();
    // Equally far: the lower hero index wins, whatever the order of the world.
    targeting.OnUpdate(0);
    EXPECT_EQ(TargetOf(shooter), second);
    world.Get<MovementComponent>(second).worldPosition = {0, 3.4f};
    targeting.OnUpdate(0);
    EXPECT_EQ(TargetOf(shooter), second); // 0.4 farther than the closest: kept.
    // Now 0.6 farther than the other, which is enough to switch. The margin therefore lies between
    // 0.4 and 0.6.
    world.Get<MovementComponent>(second).worldPosition = {0, 3.6f};
    targeting.OnUpdate(0);
    EXPECT_EQ(TargetOf(shooter), first);
    // A reviving fighter is no target, so the weapon turns back to the farther one, still within
    // its reach of 4.
    world.Add<Pvp_RevivingTagComponent>(first);
    world.Commit();
    targeting.OnUpdate(0);
    EXPECT_EQ(TargetOf(shooter), second);
    const auto& gun = world.Get<GunDirectionComponent>(shooter);
    EXPECT_EQ(gun.direction, Vec2(0, 3.6f)); // The target less the pivot, not a unit vector.
}

} // namespace
} // namespace vg
