/*
 * Checks two effects that answer events: a rain of bullets called by a hit, and a blast called by
 * a kill. Each test gives the fighter the component that enables one of them, raises events by
 * hand, runs a single step and reads the requests that come out. The rain draws from the match's
 * generator, so its test also compares that state with a copy advanced by hand.
 */
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "combat/shots/BulletIds.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/strikes/Pvp_OnHitStrikeSystems.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Messages.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

constexpr float Step = 1 / 60.f;

/// The rains of bullets and the corpse blasts, from the events of the step before.
class OnHitStrikesTest : public ::testing::Test {
protected:
    OnHitStrikesTest() {
        match = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(6)});
        group.Add(rain);
        group.Add(corpses);
        fighter = world.CreateWith(Pvp_TeamComponent{0, 0}, DamageStatComponent{40, 40}, AoeDamageStatComponent{{1, 1}},
                                   AOEStatComponent{{1.5f, 1.5f}});
    }
    // The hit waits in the world until the next group update, so several calls before one update
    // reach the rain system in the same step.
    void Hit(std::string_view bulletId, Vec2 at = {1, 2}) {
        Pvp_EnemyHitEvent hit;
        hit.hitPoint = at;
        hit.sourceBulletConfigId = bulletId;
        hit.owner = fighter;
        world.Raise(hit);
    }
    Pvp_MatchComponent& State() { return world.Get<Pvp_MatchComponent>(match); }

    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    Pvp_BulletRainSystem rain{world, gameplay};
    Pvp_CorpseExplosionSystem corpses{world, gameplay};
    SystemGroup group{world};
    Entity match;
    Entity fighter;
};

TEST_F(OnHitStrikesTest, ABulletHitMayCallARainAndTheRuneThenWaitsItsCooldown) {
    // With a chance of 1 the draw cannot fail, so a missing rain can come only from the kind of
    // hit or from the cooldown.
    world.Set(fighter, PhaseRuneComponent{.bulletRainOnHitChance = 1});
    Hit(BulletIds::Beam);
    Hit("");
    Pvp_SeededRng twin = State().rng;
    group.Update(Step);
    EXPECT_EQ(State().rng.State(), twin.State()) << "neither a beam nor a hit of no bullet draws";

    Hit("bullet");
    Hit("bullet");
    group.Update(Step);
    const auto rains = world.Consume<Pvp_SpawnBulletRainRotZoneRequest>();
    ASSERT_EQ(rains.size(), 1u) << "the second waits for the cooldown";
    EXPECT_EQ(rains[0].position, (Vec2{1, 2}));
    EXPECT_EQ(rains[0].damageContext.finalDamage, 40);
    EXPECT_FLOAT_EQ(rains[0].pulsePeriod, 0.25f);
    twin.NextUInt();
    EXPECT_EQ(State().rng.State(), twin.State()) << "one draw for the chance, none for a hit in the cooldown";
    // The timer holds the full cooldown at the end of the step that started it: nothing has been
    // taken off for that step yet.
    EXPECT_FLOAT_EQ(world.Get<PhaseRuneComponent>(fighter).bulletRainCooldownTimer, gameplay.bulletRainCooldown);
}

TEST_F(OnHitStrikesTest, AKillOfTheCorpseItemsFighterBlowsUpAShareOfTheVictimsHealthAroundItButNotOnIt) {
    world.Set(fighter, CorpseExplosionComponent{0.15f});
    // The victim has 0 health left of 1000, so the share must be taken from the maximum: 0.15 *
    // 1000 = 150.
    const Entity victim =
        world.CreateWith(Pvp_TeamComponent{1, 0}, MovementComponent{{3, 4}}, HealthStatComponent{0, 1000, 1000});
    const Entity plain = world.CreateWith(Pvp_TeamComponent{1, 1});
    world.Raise(Pvp_FighterKilledEvent{victim, fighter, 0});
    // The second kill is by a fighter without the corpse component, and it must add no blast.
    world.Raise(Pvp_FighterKilledEvent{victim, plain, 1});
    group.Update(Step);
    const auto blasts = world.Consume<Pvp_ExplosionRequest>();
    ASSERT_EQ(blasts.size(), 1u) << "only the item's fighter";
    EXPECT_EQ(blasts[0].damageContext.finalDamage, 150);
    EXPECT_TRUE(blasts[0].damageContext.isAoe && !blasts[0].damageContext.isCritical);
    EXPECT_EQ(blasts[0].excludeEntityId, victim);
    // The fighter's area stat of 1.5 widens the configured radius; the damage of 150 is not scaled
    // by it.
    EXPECT_FLOAT_EQ(blasts[0].radius, gameplay.corpseExplosionAOERadius * 1.5f);
    EXPECT_EQ(world.Consume<Pvp_SpawnCorpseSplashZoneRequest>().size(), 1u);
}

} // namespace
} // namespace vg
