/*
 * Checks how a shock request turns into hits, a weakening and a chain between teammates, with the
 * shocking system alone in its group. A test places fighters, publishes a request through Shock,
 * then steps the group with Struck, which takes the hit requests and returns their targets. The
 * hits come a step after the weakening, so a test needs two steps to see both.
 */
#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/statuses/Pvp_ShockingSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vg {
namespace {

class ShockingTest : public ::testing::Test {
protected:
    ShockingTest() {
        match = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(3)});
        group.Add(shocking);
        attacker = Fighter(0, 0, {0, -5});
        world.Set(attacker, ShockingStatComponent{{0.5f, 0.5f}});
    }
    Entity Fighter(int team, int heroIndex, Vec2 position) {
        return world.CreateWith(Pvp_TeamComponent{team, heroIndex}, MovementComponent{position}, WeakenedComponent{});
    }
    void Shock(Entity target, int hitDamage) {
        Pvp_ApplyShockRequest request;
        request.targetEntity = target;
        request.damageContext = DamageContext::Default(hitDamage);
        request.values = {.stunDuration = 0.5f, .weakenDamageReduction = 0.2f, .weakenDuration = 3};
        request.attacker = attacker;
        world.Publish(request);
    }
    // Each hit must deal 20, the shock's 40 times the attacker's shocking stat of 0.5. A repeated
    // shock of 400 that did deal damage would therefore fail here as well, with 200.
    std::vector<Entity> Struck(int steps) {
        std::vector<Entity> struck;
        for (int i = 0; i < steps; ++i) {
            group.Update(1 / 60.f);
            for (const auto& hit : world.Consume<BulletHitRequest>()) {
                EXPECT_TRUE(hit.damageContext.isShocked);
                EXPECT_EQ(hit.damageContext.finalDamage, 20);
                struck.push_back(hit.targetEntity);
            }
        }
        return struck;
    }

    // Declared first, since the system and the group below are built from it. Unread requests are
    // kept, so hits wait in the world until Struck takes them.
    World world{World::UnreadRequests::Keep};
    Pvp_ShockingSystem shocking{world};
    SystemGroup group{world};
    Entity match;
    Entity attacker;
};

TEST_F(ShockingTest, AShockHitsOnceInTheNextStepWeakensAndNeverStuns) {
    const Entity victim = Fighter(1, 0, {0, 5});
    Shock(victim, 40);
    EXPECT_TRUE(Struck(1).empty());
    EXPECT_EQ(world.Get<ShockingComponent>(victim).timeRemaining, 0) << "no stun";
    EXPECT_FLOAT_EQ(world.Get<WeakenedComponent>(victim).shockDamageReduction, 0.2f);
    EXPECT_EQ(Struck(1), std::vector<Entity>{victim});
    Shock(victim, 400); // Shown still: no more damage, only a fresh display time.
    EXPECT_TRUE(Struck(20).empty());
    EXPECT_TRUE(world.Has<ShockingComponent>(victim));
    EXPECT_TRUE(Struck(20).empty());
    EXPECT_FALSE(world.Has<ShockingComponent>(victim)) << "gone once it no longer shows";
}

TEST_F(ShockingTest, TheChainJumpsToTheNearestTeammatesNeverTwiceAndLowerHeroIndexFirst) {
    world.Set(attacker, PhaseRuneComponent{.shockChainJumpCount = 2, .shockChainRadius = 2});
    const Entity victim = Fighter(1, 0, {0, 5});
    const Entity left = Fighter(1, 2, {-2, 5}); // At the radius, tied with the next.
    const Entity right = Fighter(1, 1, {2, 5}); // Wins the tie.
    // At 4 from the victim it loses the first jump to the nearer fighters, and it is about 4.47
    // from right, out of reach even at the radius of 4 used below.
    const Entity far = Fighter(1, 3, {0, 9});
    Shock(victim, 40);
    std::vector<Entity> struck = Struck(2);
    std::ranges::sort(struck, {}, &Entity::index);
    EXPECT_EQ(struck, (std::vector<Entity>{victim, right})) << "the third link is too far from the second";
    EXPECT_FALSE(world.Has<ShockingComponent>(left));
    EXPECT_FALSE(world.Has<ShockingComponent>(far));

    // Left and right are exactly 4 apart, so the second jump now reaches left.
    world.Get<PhaseRuneComponent>(attacker).shockChainRadius = 4;
    // A second of steps lets the first shock stop showing; while it shows, another shock on the
    // same victim deals nothing.
    for (int i = 0; i < 60; ++i) group.Update(1 / 60.f);
    world.Consume<BulletHitRequest>();
    Shock(victim, 40);
    EXPECT_EQ(Struck(2).size(), 3u) << "the target and two more, as many as the rune's jumps";
}

} // namespace
} // namespace vg
