/*
 * Runs the orbital systems together, from the request that fills a ring to the hits its orbitals
 * deal. Ring publishes a request, the next group update spawns the orbitals and moves them, and
 * Hits runs one more step and returns the damage dealt in it. The phase of a ring is drawn at
 * random, so the tests either follow the draw with a copy of the generator, wait for a full turn,
 * or place their targets where an orbital already is. Rings, shields, elements, blades and the
 * reversed spin are covered in turn.
 */
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Elements.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "config/tuning/GameplayConfig.h"
#include "config/tuning/OrbitalConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/orbitals/Pvp_OrbitalCollisionSystem.h"
#include "pvp/arsenal/orbitals/Pvp_OrbitalSystems.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/sim/PlainEntities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vg {
namespace {

constexpr float Step = 1 / 60.f;
constexpr float FighterRadius = 0.35f;

/// The orbital systems in the order of the match's table, on plain fighters.
class OrbitalsTest : public ::testing::Test {
protected:
    OrbitalsTest() {
        match = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(3)});
        // The group gets the systems in this order, so an orbital spawned in a step can be scaled,
        // moved and tested for collisions in that same step.
        for (System* system :
             std::initializer_list<System*>{&spawn, &stats, &enhancement, &reverse, &motion, &collisions})
            group.Add(*system);
        owner = Fighter(0, 0, {0, 0});
        // Together these two stats give the damage the tests expect of a plain orbital: 100 * 1.5
        // = 150.
        world.Set(owner, DamageStatComponent{100, 100});
        world.Set(owner, OrbitalDamageStatComponent{{1.5f, 1.5f}});
    }
    Entity Fighter(int team, int heroIndex, Vec2 position) {
        return world.CreateWith(Pvp_TeamComponent{team, heroIndex}, MovementComponent{position},
                                FireRateStatComponent{{1, 1}}, AOEStatComponent{{1, 1}}, HeroAbilityComponent{});
    }
    // Nothing spawns until the next group update, so a test can queue several rings and have them
    // handled in one step, in the order they were asked for.
    void Ring(int count, OrbitType ring = OrbitType::First, OrbitalEffectType effect = OrbitalEffectType::None) {
        world.Publish(Pvp_SpawnOrbitalRequest{owner, count, ring, effect});
    }
    std::vector<float> Angles(OrbitType ring) {
        std::vector<float> angles;
        for (auto [orbital, motion, ownership] : Filter<OrbitalComponent, Pvp_BulletOwnerComponent>(world))
            if (motion.orbitType == ring) angles.push_back(motion.currentAngle);
        std::ranges::sort(angles);
        return angles;
    }
    // Calling this moves the world on by one step, so it is not a mere query: 240 calls are 4 s of
    // play.
    std::vector<int> Hits() {
        group.Update(Step);
        std::vector<int> dealt;
        for (const BulletHitRequest& hit : world.Consume<BulletHitRequest>())
            dealt.push_back(hit.damageContext.finalDamage);
        return dealt;
    }
    Pvp_MatchComponent& State() { return world.Get<Pvp_MatchComponent>(match); }

    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    OrbitalConfig orbitals;
    PvpModeConfig mode;
    PlainEntities views{world};
    ElementalEffectApplier elements{{world}};
    Pvp_OrbitalSpawnSystem spawn{world, views, orbitals, gameplay, mode};
    Pvp_OrbitalStatScaleSystem stats{world, orbitals};
    Pvp_OrbitalEnhancementSystem enhancement{world, gameplay, orbitals};
    Pvp_OrbitalReverseSpinSystem reverse{world};
    Pvp_OrbitalSystem motion{world, orbitals};
    Pvp_OrbitalCollisionSystem collisions{world, orbitals, elements, FighterRadius};
    SystemGroup group{world};
    Entity match;
    Entity owner;
};

TEST_F(OrbitalsTest, ARingTakesAtMostEightAndIsSpacedAfreshFromADrawnPhase) {
    Ring(3);
    Pvp_SeededRng twin = State().rng;
    world.Get<MovementComponent>(owner).worldPosition = {1, 2};
    // A step of no time spawns the ring without turning it, so the angles read below are still the
    // seats it was given.
    group.Update(0);
    const float phase = twin.NextFloat01() * 360;
    const std::vector<float> angles = Angles(OrbitType::First);
    ASSERT_EQ(angles.size(), 3u);
    for (float angle : angles) {
        // Three orbitals sit 120 degrees apart, so each angle must lie a multiple of 120 from the
        // phase. Adding 720 keeps the argument positive, as fmod keeps the sign of a negative one.
        // With a phase of 250 a seat is at 10, and 10 - 250 + 720 = 480 leaves 0. Rounding may
        // also leave a hair less than 120, hence the two accepted ends.
        const float seat = std::fmod(angle - phase + 720, 120.f);
        EXPECT_TRUE(seat < 0.01f || seat > 119.99f) << angle << " from a phase of " << phase;
    }
    Ring(3);
    Ring(5);
    group.Update(0);
    EXPECT_EQ(Angles(OrbitType::First).size(), 8u) << "3, then 3, then the 2 the ring still has room for";
    // The copy is taken after the earlier rings have drawn. The first ring is full, so the request
    // for one more costs no draw, and the Third ring takes the single one.
    twin = State().rng;
    Ring(1);
    Ring(2, OrbitType::Third);
    group.Update(0);
    EXPECT_EQ(Angles(OrbitType::First).size(), 8u);
    EXPECT_EQ(Angles(OrbitType::Third).size(), 2u) << "each ring counts apart";
    twin.NextUInt();
    EXPECT_EQ(State().rng.State(), twin.State()) << "one draw, for the ring that grew";
}

TEST_F(OrbitalsTest, AnOrbitalHitsEachOpponentOnceATurnAndAShieldStopsTheirShots) {
    Ring(1);
    const Entity opponent = Fighter(1, 0, {0, 1});
    group.Update(Step);
    // Whatever the phase, within a turn the orbital passes the opponent once, for 150 with no crit stats.
    std::vector<int> turn;
    for (int i = 0; i < 240; ++i)
        for (int dealt : Hits()) turn.push_back(dealt);
    EXPECT_EQ(turn, (std::vector<int>{150})) << "a turn takes four seconds at 90 degrees a second";
    for (int i = 0; i < 240; ++i)
        for (int dealt : Hits()) turn.push_back(dealt);
    // The vector still holds the hit of the first turn, so 2 means exactly one more in the second.
    EXPECT_EQ(turn.size(), 2u);

    world.Set(owner, HeroAbilityComponent{});
    Ring(3, OrbitType::Second, OrbitalEffectType::Shield);
    group.Update(Step);
    // Both shots name the opponent as their owner and differ in the team number and the place. The
    // one for team 0 sits right on the shield and still survives, so being touched is not enough
    // to be stopped.
    const auto shot = [&](int team, Vec2 at) {
        return world.CreateWith(BulletComponent{}, Pvp_BulletOwnerComponent{opponent, team},
                                BulletPositionComponent{at, at});
    };
    Entity theirs;
    Entity ours;
    for (auto [orbital, motion, ownership] : Filter<OrbitalComponent, Pvp_BulletOwnerComponent>(world))
        if (motion.orbitalEffect == OrbitalEffectType::Shield && !theirs) {
            theirs = shot(1, motion.currentPosition + Vec2{0.5f, 0});
            ours = shot(0, motion.currentPosition);
        }
    // The plain orbital of the First ring is still circling. With the opponent left in its path, a
    // hit by it could be taken for one by the shield.
    world.Get<MovementComponent>(opponent).worldPosition = {9, 9};
    EXPECT_TRUE(Hits().empty()) << "a plain shield hurts nobody";
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(theirs));
    EXPECT_FALSE(world.Has<IsDestroyedComponent>(ours));
}

TEST_F(OrbitalsTest, AnElementalOrbitalHitsWithThePlainOrbitalsShare) {
    // A multiplier of 3 would give 450 if it were applied to the hit. The expected 150 shows that
    // contact damage leaves it out.
    orbitals.elementalOrbitalMultiplier = 3;
    Ring(1, OrbitType::First, OrbitalEffectType::Fire);
    Fighter(1, 0, {0, 1});
    group.Update(Step);
    std::vector<int> turn;
    for (int i = 0; i < 240; ++i)
        for (int dealt : Hits()) turn.push_back(dealt);
    EXPECT_EQ(turn, (std::vector<int>{150}));
}

TEST_F(OrbitalsTest, ABladeCutsWithItsCapsuleAndCarriesTheOwnersElementAndSlow) {
    auto& ability = world.Get<HeroAbilityComponent>(owner);
    // With cuts enabled, the orbital asked for below comes up as a blade with a
    // KatanaOrbitalComponent. Its damage is 100 * 1.5 * 2 = 300.
    ability.orbitalCutsEnabled = true;
    ability.orbitalKatanaElements = true;
    ability.orbitalKatanaDamageMult = 2;
    world.Set(owner, BurningBulletsComponent{{.fireRateMultiplier = 1}});
    world.Set(owner, ActiveElementalComponent{ElementalType::Burning});
    Ring(1, OrbitType::Third);
    group.Update(Step);
    const Entity blade = Filter<KatanaOrbitalComponent>(world).First();
    ASSERT_TRUE(blade);
    EXPECT_TRUE(world.Has<BurningEffectComponent>(blade)) << "the owner's element";
    // The slow is put on the blade by hand, after the spawn, to see that a cut passes it on to the
    // one it hits.
    world.Set(blade, SlowDownEffectComponent{.slowPercent = 0.5f, .duration = 2});
    // Put an opponent on the blade's outer end, beyond the reach of a plain orbital's circle.
    const auto& katana = world.Get<KatanaOrbitalComponent>(blade);
    // The owner stands at the origin, so the direction of the capsule's centre is also the
    // direction away from the owner. Half the capsule's length further along it lies the outer
    // end. This must be read after the spawn, because the drawn phase decides where the blade is.
    const Vec2 outward = Normalized(katana.capsuleCenter);
    const Entity opponent = Fighter(1, 0, katana.capsuleCenter + outward * (katana.capsuleSize.y * 0.5f));
    const std::vector<int> cut = Hits();
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0], 300) << "the blade doubles the orbital's 150";
    EXPECT_EQ(world.Consume<Pvp_ApplyBurnRequest>().size(), 1u);
    EXPECT_FLOAT_EQ(world.Get<SlowEffectComponent>(opponent).speedMultiplier, 0.5f);
}

TEST_F(OrbitalsTest, WithTheRuneTheSpinTurnsAroundForItsTimeAndOnlyWhileTheRoundRuns) {
    // A chance of 1 makes the roll succeed whenever it is made, which leaves the time of the roll
    // and the state of the round as what is tested.
    world.Set(owner, PrimalRuneComponent{.reverseOrbitalChance = 1,
                                         .reverseOrbitalDuration = 2,
                                         .reverseOrbitalDamageMultiplier = 2,
                                         .reverseOrbitalSpeedMultiplier = 1});
    State().state = Pvp_MatchState::RoundEnded;
    // 400 steps are about 6.7 s, longer than the 5 s until a roll, so a timer that ran outside the
    // round would have shown itself here.
    for (int i = 0; i < 400; ++i) group.Update(Step);
    EXPECT_FALSE(world.Has<ReverseSpinComponent>(owner));
    State().state = Pvp_MatchState::Running;
    // Runs up to a moment on the world's clock, so calls must come in rising order. The small
    // margin keeps rounding in the summed time from costing an extra step.
    const auto signAt = [&](float seconds) {
        while (world.Time() < seconds - 0.0001f) group.Update(Step);
        return world.Get<ReverseSpinComponent>(owner).currentDirectionSign;
    };
    // Later moments count from here, so they do not depend on what the clock shows after the ended
    // round. The probes stand a little off the expected turns, which leaves room for a step or two
    // of rounding.
    const float start = world.Time();
    EXPECT_EQ(signAt(start + 4.9f), 1);
    EXPECT_EQ(signAt(start + 5.6f), -1) << "rolled at 5 s, turned in half a second";
    EXPECT_EQ(signAt(start + 7.4f), -1);
    EXPECT_EQ(signAt(start + 8.1f), 1) << "held for 2 s, then turned back";
}

} // namespace
} // namespace vg
