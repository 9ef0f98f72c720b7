/*
 * Casts a burning cone from a skill timer and collects the hits it deals, step by step. The
 * casting system runs before the cone system in the group, and a new cone deals its first pass in
 * the step that cast it. Passes steps the group, checks each hit against the damage field, and
 * returns the targets of the steps that hit anyone. The tests place opponents around the cone's
 * edges, then take away the target or kill the caster.
 */
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "combat/components/Damage.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/abilities/Pvp_IncinerateSystems.h"
#include "pvp/sim/PlainEntities.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

constexpr float Step = 1 / 60.f;

/// The blaze cone, cast on its timer toward the caster's target, on plain fighters.
class IncinerateTest : public ::testing::Test {
protected:
    IncinerateTest() {
        match = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(4)});
        group.Add(casts);
        group.Add(cones);
        caster = world.CreateWith(Pvp_TeamComponent{0, 0}, MovementComponent{{0, 0}}, DamageStatComponent{100, 100},
                                  AoeDamageStatComponent{{1, 1}},
                                  ActiveSkillComponent{.available = true, .cooldown = 30, .timer = Step / 2});
        auto& ability = world.Set(caster, HeroAbilityComponent{});
        ability.incinerateEnabled = true;
        ability.incinerateDamageMult = 1.5f;
        // The arc is the full width, so the cone reaches 30 degrees to either side of the aim. The
        // target stands straight up from the caster, which makes the aim +y.
        ability.incinerateArc = 60;
        ability.incinerateRange = 5;
        ability.incinerateLifetime = 3;
        // Three hits over three seconds set a pass each second. The one at the start comes on top,
        // which makes four.
        ability.incinerateHitPerLifetime = 3;
        target = Fighter(2, {0, 4});
        weapon = world.CreateWith(Pvp_WeaponInstanceComponent{.owner = caster, .closestTarget = target});
    }
    Entity Fighter(int heroIndex, Vec2 position) {
        return world.CreateWith(Pvp_TeamComponent{1, heroIndex}, MovementComponent{position});
    }
    /// Each pass's targets, in order, step by step.
    std::vector<std::vector<Entity>> Passes(int steps) {
        std::vector<std::vector<Entity>> passes;
        for (int step = 0; step < steps; ++step) {
            group.Update(Step);
            std::vector<Entity> burnt;
            for (const BulletHitRequest& hit : world.Consume<BulletHitRequest>()) {
                EXPECT_TRUE(hit.damageContext.isBurning && hit.damageContext.isAoe);
                EXPECT_EQ(hit.damageContext.finalDamage, damage);
                burnt.push_back(hit.targetEntity);
            }
            if (!burnt.empty()) passes.push_back(burnt);
        }
        return passes;
    }

    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    Scheduler scheduler;
    Router router{scheduler};
    PlainEntities views{world};
    Pvp_IncinerateSystem casts{world, views, router};
    Pvp_IncinerateConeSystem cones{world, gameplay};
    SystemGroup group{world};
    Entity match;
    Entity caster;
    Entity target;
    Entity weapon;
    // Base damage 100 x the 1.5 multiplier. A test that changes the expected damage must set this
    // before it calls Passes.
    int damage = 150;
};

TEST_F(IncinerateTest, AConeBurnsWhatItCoversAtEachPassLowestHeroIndexFirstAndHarderInACrowd) {
    // About 18 degrees off the aim and 3.2 away, so well inside. It is made after the target but
    // has the lower hero index, which tells sorting by index from order of creation.
    const Entity inside = Fighter(1, {1, 3});
    const Entity behind = Fighter(0, {0, -1});
    const Entity beyond = Fighter(3, {0, 5.01f});
    world.Set(caster, PrimalRuneComponent{.aoeCrowdDamagePerEnemy = 0.1f, .aoeCrowdDamageMaxBonus = 1});
    // 150 x 1.1 = 165: the second opponent inside adds the 0.1, the first adds nothing.
    damage = 165; // Two inside: a tenth more.
    // Five steps beyond the three seconds leave room for the last pass and for the cone's removal.
    const auto passes = Passes(3 * 60 + 5);
    EXPECT_EQ(passes.size(), 4u) << "at 0, 1, 2 and 3 seconds";
    for (const auto& pass : passes) EXPECT_EQ(pass, (std::vector<Entity>{inside, target}));
    EXPECT_TRUE(Filter<BlazeConeComponent>(world, Without<IsDestroyedComponent>).IsEmpty()) << "over with its time";
    (void)behind;
    (void)beyond;
}

TEST_F(IncinerateTest, AnOpponentIsCaughtByTheAngleThatItsCosineGivesWhicheverSideItStandsOn) {
    // At the caster's own spot there is no angle to measure, yet the opponent counts as inside.
    const Entity onTheCaster = Fighter(0, {0, 0});
    // About 29.9 degrees to the left, just within the edge. The two fighters below stand at 30 on
    // either side and are both left out.
    const Entity left = Fighter(1, {-1.99f, 3.46410155f});
    // The nearest point to the edge at 30 degrees: its cosine's angle comes out a hair beyond it.
    Fighter(3, {2, 3.46410155f});
    Fighter(4, {-2, 3.46410155f});
    const auto passes = Passes(1);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0], (std::vector<Entity>{onTheCaster, left, target}));
}

TEST_F(IncinerateTest, WithNoTargetTheCooldownIsSpentAndAFallenCastersConeGoesOut) {
    world.Get<Pvp_WeaponInstanceComponent>(weapon).closestTarget = {};
    EXPECT_TRUE(Passes(2).empty());
    EXPECT_GT(world.Get<ActiveSkillComponent>(caster).timer, 29);

    world.Get<Pvp_WeaponInstanceComponent>(weapon).closestTarget = target;
    world.Get<ActiveSkillComponent>(caster).timer = Step / 2;
    EXPECT_EQ(Passes(1).size(), 1u) << "the first pass in the cast's own step";
    world.Add<IsDeadTagComponent>(caster);
    // Two seconds would bring the passes due at 1 s and 2 s if the cone still burned, and are too
    // short for a new cast.
    EXPECT_TRUE(Passes(120).empty());
    EXPECT_TRUE(Filter<BlazeConeComponent>(world, Without<IsDestroyedComponent>).IsEmpty());
}

} // namespace
} // namespace vg
