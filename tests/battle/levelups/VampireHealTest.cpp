/*
 * Checks the heal multiplier that a scaling system leaves on the hero for a given wave group, and
 * the log line it writes about it. Both tests go through HealAt, which sets the progress, steps
 * the world once and reads the multiplier back. The cases share one world, so each starts from
 * what the last one left.
 */
#include "battle/levelups/stats/ItemSystems.h"
#include "combat/components/Hero.h"
#include "combat/components/Waves.h"
#include "config/tuning/GameplayConfig.h"
#include "tests/battle/support/SystemFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vg {
namespace {

struct VampireHealTest : SystemFixture {
    VampireHealTest() {
        GameplayConfig& config = Get<GameplayConfig>();
        config.vampireBaseHealMultiplier = 0.005f;
        config.vampireHealEndCoefficient = 0.0005f;
        config.vampireBossHealCoefficient = 2;
        // Differs from each heal expected below, so the first step has to change it; the log test
        // meets it again as 0.0020.
        world.Add<VampireComponent>(hero).healMultiplier = 0.002f;
        AddSystem<VampireHealScalingSystem>();
    }

    float HealAt(int group, int totalGroups) {
        auto& progress = world.Get<EnhancedWaveProgressComponent>(waves);
        progress.currentWaveNumber = group;
        progress.totalWaveGroups = totalGroups;
        Step();
        return world.Get<VampireComponent>(hero).healMultiplier;
    }

    Entity hero = AddHero();
    Entity waves = world.CreateWith(EnhancedWaveProgressComponent{});
};

TEST_F(VampireHealTest, TheHealFallsFromTheBaseAtTheFirstGroupToItsEndShareAtTheLastAndABossHasItsOwn) {
    // The end value is 0.005 * 0.0005 = 0.0000025. Group 3 of 5 is (3 - 1) / (5 - 1) = half way
    // there, 0.00250125. Groups outside the range keep the nearer end, and a total of 1 or 0 gives
    // the base.
    const struct {
        int group, totalGroups;
        float heal;
    } cases[] = {
        {1, 5, 0.005f}, {3, 5, 0.00250125f}, {5, 5, 0.0000025f}, {7, 5, 0.0000025f},
        {0, 5, 0.005f}, {3, 1, 0.005f},      {4, 0, 0.005f},     {4, 5, 0.001251875f},
    };
    for (const auto& [group, totalGroups, heal] : cases)
        EXPECT_NEAR(HealAt(group, totalGroups), heal, 1e-9f) << group << " of " << totalGroups;

    world.CreateWith(EnhancedWaveStateComponent{.waveName = "Boss", .waveGroup = 3});
    // The base times the boss coefficient, 0.005 * 2, in place of the value on the line.
    EXPECT_NEAR(HealAt(3, 5), 0.01f, 1e-9f);
    EXPECT_NEAR(HealAt(4, 5), 0.001251875f, 1e-9f) << "the next ordinary group is back on the line";
}

TEST_F(VampireHealTest, ItTellsOfTheHealOnlyWhenItChanges) {
    const auto told = [this] {
        return std::ranges::count_if(log.lines, [](const std::string& line) {
            return line.find("[VampireHealScaling] Wave ") != std::string::npos;
        });
    };
    HealAt(1, 5);
    // The multiplier is already 0.005, so this step adds no line.
    HealAt(1, 5);
    EXPECT_EQ(told(), 1);
    EXPECT_THAT(log.lines,
                testing::Contains(testing::HasSubstr("[VampireHealScaling] Wave 1: healMultiplier 0.0020 → 0.0050")));
    HealAt(2, 5);
    EXPECT_EQ(told(), 2);
}

} // namespace
} // namespace vg
