/*
 * Plays weapons, orbitals, melee and summoned companions through a simulated battle and checks the
 * hits, shots and blasts that come out. A test sets the hero's stats and tuning, publishes a
 * request or presses the skill, lets whole frames pass, then takes the requests the systems left
 * behind. Taking them empties the queue, so a second check sees just what happened since the
 * first. The hero's components are shared state that tests change through references, often in the
 * middle of a fight. A few tests skip the battle and check pure geometry.
 */
#include "base/files/AssetFiles.h"
#include "base/signals/Router.h"
#include "battle/projectiles/ProjectileDirectionSystem.h"
#include "battle/weapons/DualWeaponSystem.h"
#include "battle/weapons/MeleeAttackSystem.h"
#include "battle/weapons/StackSystems.h"
#include "battle/weapons/orbitals/OrbitalCollisionSystem.h"
#include "battle/weapons/orbitals/OrbitalSystems.h"
#include "battle/weapons/skills/CompanionSystems.h"
#include "battle/weapons/skills/GrenadeSystems.h"
#include "battle/weapons/skills/IncinerateSystems.h"
#include "battle/weapons/skills/ShadowSystems.h"
#include "combat/InstallWeaponViews.h"
#include "combat/components/Areas.h"
#include "combat/components/Elements.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Runes.h"
#include "combat/melee/MeleeArcVisualizer.h"
#include "combat/melee/MeleeRules.h"
#include "combat/melee/MeleeSwings.h"
#include "combat/orbitals/OrbitalHits.h"
#include "combat/orbitals/OrbitalMotion.h"
#include "combat/orbitals/OrbitalSpawner.h"
#include "combat/skills/IncinerateDebugConeView.h"
#include "combat/views/EntityViewSystem.h"
#include "combat/views/FanMesh.h"
#include "config/loading/DesignerAsset.h"
#include "config/tuning/LevelConfigSo.h"
#include "config/visuals/MeleeIndicatorColorConfig.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/base/support/LogCapture.h"
#include "tests/battle/projectiles/ShotFixture.h"
#include "tests/battle/support/HeapCount.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace vg {
namespace {

class WeaponFixture : public ShotFixture {
protected:
    WeaponFixture() { InstallWeaponViews(views); }

    // Rounds to the nearest whole frame, so float error in the division can't lose a frame. Checks
    // that depend on time therefore sit well clear of the moment they are about, not exactly on
    // it.
    void Play(float seconds) { Step(RoundToInt(seconds / FrameTime)); }
};

class OrbitalTest : public WeaponFixture {
protected:
    OrbitalTest() {
        battle.Add<OrbitalSpawner>();
        battle.Add<OrbitalHits>();
        AddSystem<OrbitalSpawnSystem>();
        AddSystem<OrbitalFireRateSpeedSystem>();
        AddSystem<OrbitalAreaRadiusSystem>();
        AddSystem<OrbitalEnhancementSystem>();
        AddSystem<OrbitalReverseSpinSystem>();
        AddSystem<OrbitalSystem>();
        AddSystem<OrbitalCollisionSystem>();
        // Melee swings and grenades in these tests build on a damage of 100, so an orbital hit of
        // 150 shows that this stat was applied.
        SetStats<OrbitalDamageStatComponent>(1.5f);
    }

    // Only publishes the request. The orbitals exist after the next Step or Play, so a test that
    // counts them has to let a frame pass first.
    void Give(int count, OrbitType ring, OrbitalEffectType effect = OrbitalEffectType::None) {
        world.Publish(SpawnOrbitalRequest{count, ring, effect});
    }
    // Health matters here beyond surviving the hits: shields ignore shots while no enemy has a
    // HealthComponent, so a bare AddTarget would not wake them.
    Entity AddVictim(Vec2 position) {
        const Entity enemy = AddTarget(position);
        world.Set(enemy, HealthComponent{1000});
        return enemy;
    }

    Filter<OrbitalComponent> orbitals{world};
};

// The second ring gets two orbitals a pick plus one from the rune, so four picks make 4 * 3 = 12,
// and the fifth pick adds nothing. Those twelve are the ones that carry an element. The remaining
// eight of the twenty are the shields.
TEST_F(OrbitalTest, ARingHoldsFourPicksAndTheRuneAddsToAllButShields) {
    OfHero<PrimalRuneComponent>().orbitalCountBonus = 1;
    for (int pick = 0; pick < 5; ++pick) {
        Give(3, OrbitType::First, OrbitalEffectType::Shield);
        Give(2, OrbitType::Second, pick % 2 ? OrbitalEffectType::Fire : OrbitalEffectType::Frost);
    }
    Step();
    EXPECT_EQ(orbitals.Count(), 8 + 12);
    EXPECT_EQ(CountOf<ActiveElementalComponent>(), 12);
}

// Each string is the ring wanted in the end, seat by seat, with o for an orbital already there and
// n for a new one. In "onon" the old ones start at 10 and 12 degrees and must end at 0 and 180,
// with the new ones at 90 and 270. "nnn" covers a ring with no old orbitals at all.
TEST(OrbitalMotionTest, NewOrbitalsGoBetweenTheOldOnes) {
    for (const std::string_view expected : {"onon", "oonnnn", "ooon", "onnn", "nnn", "oonoon"}) {
        std::vector<OrbitalComponent> ring(expected.size());
        std::vector<OrbitalComponent*> old, added;
        for (std::size_t seat = 0; seat < ring.size(); ++seat) {
            // Small rising angles give the old orbitals a clear order round the ring without
            // placing them anywhere near their final seats.
            ring[seat].currentAngle = static_cast<float>(10 + seat);
            // Old orbitals are handed over in reverse, so the spacing has to sort them by angle
            // and can't lean on the order of the list.
            if (expected[seat] == 'o')
                old.insert(old.begin(), &ring[seat]);
            else
                added.push_back(&ring[seat]);
        }
        OrbitalMotion::SpaceEvenly(old, added, {});
        // The division is between integers, which is exact here because the rings hold 3, 4 or 6
        // orbitals. A pattern of 7 would get a truncated step and wrong expectations.
        for (std::size_t seat = 0; seat < ring.size(); ++seat)
            EXPECT_FLOAT_EQ(ring[seat].currentAngle, static_cast<float>(360 / ring.size() * seat)) << expected;
    }
}

// The first Step places the orbital, so the sparks are still silent after the second and play
// after the third. Starting them in the frame of placement would fail the first check.
TEST_F(OrbitalTest, AnOrbitalsSparksStartTwoFramesAfterItIsPlaced) {
    Give(1, OrbitType::First, OrbitalEffectType::Fire);
    Step();
    ASSERT_EQ(orbitals.Count(), 1);
    const auto* view = dynamic_cast<Behaviour*>(world.Get<EntityViewComponent>(orbitals.First()).entityViewRef);
    const auto& sparks = view->GetNode().GetInChildren<ParticleEmitter>();
    EXPECT_FALSE(sparks.IsPlaying());
    Step();
    EXPECT_FALSE(sparks.IsPlaying());
    Step();
    EXPECT_TRUE(sparks.IsPlaying());
}

// The ring turns 90 degrees a second, so a lap takes 4 seconds and the orbital passes the top
// about 1 second in, then again at about 5. The newcomer appears at 1 second, while the orbital is
// still there, and is struck once by 4.5 seconds. The last second takes in the next pass and its
// second hit.
TEST_F(OrbitalTest, HitsAnEnemyOnceATurnButANewcomerAtOnce) {
    const Entity first = AddVictim({0, 4});
    Give(1, OrbitType::Third);
    Play(1);
    EXPECT_EQ(TakeHits(), (Hits{{first, 150}}));

    ReleaseEntity(world, first);
    const Entity second = AddVictim({0, 4});
    Play(3.5f);
    EXPECT_EQ(TakeHits(), (Hits{{second, 150}}));
    Play(1);
    EXPECT_EQ(TakeHits(), (Hits{{second, 150}}));
}

// The ring's radius is 4, so the enemy at 5.8 is struck only because of the katana's longer reach.
// The hit is 150 * 2 = 300, while the on-hit request still carries the 150 from before the
// katana's multiplier.
TEST_F(OrbitalTest, AKatanaReachesFurtherCarriesTheHerosElementAndThrowsTheRunesBlades) {
    auto& ability = OfHero<HeroAbilityComponent>();
    ability.orbitalCutsEnabled = ability.orbitalKatanaElements = true;
    ability.orbitalKatanaDamageMult = 2;
    world.Set(hero, ActiveElementalComponent{ElementalType::Burning});
    OfHero<BurningBulletsComponent>();
    OfHero<PhaseRuneComponent>().orbProjectileSpawnCount = 3;
    const Entity far = AddVictim({0, 5.8f});
    Give(1, OrbitType::Third);
    Play(1.5f);

    EXPECT_EQ(TakeHits(), (Hits{{far, 300}}));
    const EnemyHitRequest onHit = Take<EnemyHitRequest>().at(0);
    EXPECT_EQ(onHit.damageContext.finalDamage, 150);
    EXPECT_TRUE(world.Has<BurningEffectComponent>(onHit.fromEntity));
    const auto blades = Take<SpawnOrbProjectileRequest>();
    ASSERT_EQ(blades.size(), 3u);
    EXPECT_EQ(blades[0].bulletId, "bullet_damage_katana");
    // The orbital meets the enemy at the top of the ring, so the three blades fan out round 90
    // degrees in steps of 15: 75, 90 and 105.
    EXPECT_NEAR(AngleOf(blades[0].normalizedDirection), 75, 0.01);
    EXPECT_NEAR(AngleOf(blades[2].normalizedDirection), 105, 0.01);
}

TEST_F(OrbitalTest, AShieldStopsShotsAndHurtsOnlyWithSpikes) {
    const Entity enemy = AddVictim({0, 1});
    const Entity shot = Get<IViewSpawner>().SpawnEntity("enemy_bullet", {0, 1});
    Give(1, OrbitType::First, OrbitalEffectType::Shield);
    Play(1);
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(shot));
    EXPECT_EQ(TakeHits(), Hits{});

    OfHero<HeroAbilityComponent>().shieldOrbitalDamage = 0.5f;
    Give(1, OrbitType::First, OrbitalEffectType::Shield);
    Play(3.9f);
    EXPECT_EQ(TakeHits(), (Hits{{enemy, 50}}));
}

// The shield passes over the shot for a whole second without effect. The victim added afterwards
// stands two units away from the shot, so it is its presence, not any contact with it, that makes
// the shield work within a tenth of a second.
TEST_F(OrbitalTest, WithNoEnemyThatHasHealthAShieldLeavesShotsAlone) {
    AddTarget({0, 3});
    const Entity shot = Get<IViewSpawner>().SpawnEntity("enemy_bullet", {0, 1});
    Give(1, OrbitType::First, OrbitalEffectType::Shield);
    Play(1);
    EXPECT_FALSE(world.Has<IsDestroyedComponent>(shot));
    AddVictim({0, 3});
    Play(0.1f);
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(shot));
}

TEST_F(OrbitalTest, EnhancedRingsBreatheAndZeroTuningKeepsThemInPlace) {
    // Zeroes in the stats and in the transition time are the point of this test. A division by one
    // of them would give a NaN or an infinity, which fails the near checks, and a radius scaled by
    // zero would collapse onto the hero.
    SetStats<FireRateStatComponent, AOEStatComponent>(0);
    config.enhancedOrbitalTransitionDuration = 0;
    Give(1, OrbitType::Third);
    Step();
    OfHero<EnhancedOrbitalsComponent>();
    Play(2.9f);
    // The base radius of 4 swings between 1.2 and 0.8 times itself, so the samples read 4.8 and,
    // three seconds later, 3.2. The size goes to 1.5 and does not breathe.
    EXPECT_NEAR(Length(orbitals.Single()->currentPosition), 4 * 1.2f, 0.01);
    EXPECT_FLOAT_EQ(orbitals.Single()->currentSizeMultiplier, 1.5f);
    Play(3);
    EXPECT_NEAR(Length(orbitals.Single()->currentPosition), 4 * 0.8f, 0.01);
}

// The rune's 2 seconds count from when the ring is turning fully backwards, not from when it
// begins to slow down. The samples fall at about 4.9, 7.3 and 8.1 seconds: before the reversal,
// during it and after it.
TEST_F(OrbitalTest, AReversalHoldsOnlyOnceTheRingHasTurnedRound) {
    auto& rune = OfHero<PrimalRuneComponent>();
    rune.reverseOrbitalChance = 1;
    rune.reverseOrbitalDuration = 2;
    Give(1, OrbitType::Third);
    // Measures the speed over a single frame, in degrees a second. The signed shortest difference
    // keeps a step across 360 degrees from looking like a jump of almost a full turn.
    const auto turnAfter = [&](float seconds) {
        Play(seconds);
        const float before = orbitals.Single()->currentAngle;
        Step();
        return DeltaAngle(before, orbitals.Single()->currentAngle) / FrameTime;
    };
    EXPECT_NEAR(turnAfter(4.9f), 90, 0.1);
    EXPECT_NEAR(turnAfter(2.4f), -90, 0.1);
    EXPECT_NEAR(turnAfter(0.8f), 90, 0.1);
}

class MeleeTest : public WeaponFixture {
protected:
    // Every multiplier is 1 and the arc is fixed at 90 degrees, so a plain swing deals 100 at a
    // range of 4 and a test needs to change only what it is about. The bat can be written here
    // because members with initialisers are set up before the constructor's body runs.
    MeleeTest() {
        battle.Add<MeleeSwings>();
        AddSystem<MeleeAttackSystem>();
        SetStats<RangeStatComponent>(4);
        bat.weaponType = WeaponType::BaseballBat;
        bat.meleeDamageMultiplier = bat.meleeRangeMultiplier = bat.meleeFireRateMultiplier = bat.meleeInnerRadius = 1;
        bat.meleeArcAngleMin = bat.meleeArcAngleMax = 90;
        bat.meleeSwingDuration = bat.meleeSwingDuration360 = 0.4f;
    }

    // Asks twice on purpose: the second request falls into a swing already under way and must not
    // bring a second set of hits. Half a second outlasts the 0.4 of the swing, so its last hits
    // are in before they are taken.
    Hits Swing() {
        world.Publish(StartMeleeAttackRequest{});
        world.Publish(StartMeleeAttackRequest{});
        Play(0.5f);
        return TakeHits();
    }

    WeaponComponent& bat = OfHero<WeaponComponent>();
    Vec2& walked = OfHero<PlayerLastDirectionComponent>().direction;
};

// The damage shares are 1, then 0.75, then the floor of 0.6. As a float 0.6 is a hair above its
// decimal value, and rounding up turns the 60 into 61. The enemy underfoot is nearer than the
// inner radius and is struck first, whatever the angle. The one at distance 5 is out of range.
TEST_F(MeleeTest, SweepsFromAboveOnEitherSideAndEachHitIsWeakerThanTheLast) {
    bat.meleeHitDamageBonus = -0.25f;
    bat.meleeHitDamageMinCap = 0.6f;
    const Entity underfoot = AddTarget({0, -0.8f});
    const Entity lowRight = AddTarget({3, -2}), highRight = AddTarget({3, 2});
    const Entity lowLeft = AddTarget({-3, -2}), highLeft = AddTarget({-3, 2});
    AddTarget({5, 0});

    EXPECT_EQ(Swing(), (Hits{{underfoot, 100}, {highRight, 75}, {lowRight, 61}}));
    const auto balls = Take<SpawnBaseballBulletRequest>();
    ASSERT_EQ(balls.size(), 3u);
    // A ball leaves out the enemy it was struck from, or it would hit that enemy again as it
    // starts.
    EXPECT_EQ(balls[1].excludedEntityId, highRight);
    // Walking left mirrors the swing, yet it still comes down from above: the high enemy is struck
    // before the low one on both sides.
    walked = {-1, 0};
    EXPECT_EQ(Swing(), (Hits{{underfoot, 100}, {highLeft, 75}, {lowLeft, 61}}));
    // The swing lives as an entity of its own, so one left behind here would pile up with every
    // attack.
    EXPECT_EQ(CountOf<MeleeSwingComponent>(), 0);
}

// With the chance at 1 the roll can't fail, so both struck enemies send out three balls: one
// straight ahead and one turned 30 degrees to either side.
TEST_F(MeleeTest, ARolledRuneThrowsTwoSideBallsFromEveryStruckEnemyAlsoOneOnTheHerosSpot) {
    OfHero<PrimalRuneComponent>() = {
        .extraDiagonalShotChance = 1, .diagonalShotAngle = 30, .diagonalShotDamageBonus = 0.5f};
    bat.bulletDamageMultiplier = 1;
    const Entity ahead = AddTarget({3, -2});
    const Entity onSpot = AddTarget({0, 0});
    EXPECT_EQ(Swing().size(), 2u);

    std::vector<Vec2> fromAhead, fromSpot;
    std::vector<int> damage;
    for (const auto& ball : Take<SpawnBaseballBulletRequest>()) {
        (ball.excludedEntityId == ahead ? fromAhead : fromSpot).push_back(ball.normalizedDirection);
        // The line above puts any ball that is not from the enemy ahead into the other list, so
        // this check is what catches a ball with a wrong owner.
        EXPECT_TRUE(ball.excludedEntityId == ahead || ball.excludedEntityId == onSpot);
        damage.push_back(ball.damageContext.finalDamage);
    }
    ASSERT_EQ(fromAhead.size(), 3u);
    const float aimed = std::atan2(fromAhead[0].y, fromAhead[0].x);
    EXPECT_NEAR(std::atan2(fromAhead[1].y, fromAhead[1].x) - aimed, std::numbers::pi_v<float> / 6, 1e-4f);
    EXPECT_NEAR(std::atan2(fromAhead[2].y, fromAhead[2].x) - aimed, -std::numbers::pi_v<float> / 6, 1e-4f);
    // An enemy exactly on the hero gives a zero vector, which has no direction. Turning it by 30
    // degrees leaves it zero, and normalising it carelessly would give NaN, which compares unequal
    // to everything.
    EXPECT_EQ(fromSpot, (std::vector<Vec2>{{}, {}, {}})) << "the side balls go too, along no direction";
    // Sorted because only the amounts matter: two straight balls at 100 and four side balls at 100
    // * 1.5 = 150.
    std::ranges::sort(damage);
    EXPECT_EQ(damage, (std::vector<int>{100, 100, 150, 150, 150, 150})) << "the side balls take the bonus";
}

// The hero faces right, so the turn begins at the left and passes over the top, the right and the
// bottom. An enemy standing exactly on the starting line is struck at the end of the turn, and
// only once.
TEST_F(MeleeTest, AFullTurnStartsBehindTheHerosHead) {
    bat.meleeFullCircle = true;
    const Entity behind = AddTarget({-3, 0}), below = AddTarget({0, -3}), above = AddTarget({0, 3});
    EXPECT_EQ(Swing(), (Hits{{above, 100}, {below, 100}, {behind, 100}}));
}

// A duration of zero must still deliver its one hit without dividing by it. At ten times the fire
// rate two hits fit into the same half second, and a swing is still running when it ends.
TEST_F(MeleeTest, ASwingWithoutDurationIsInstantAndAFastHeroNeverRests) {
    const Entity enemy = AddTarget({3, -2});
    bat.meleeSwingDuration = 0;
    EXPECT_EQ(Swing(), (Hits{{enemy, 100}}));

    bat.meleeSwingDuration = 0.4f;
    SetStats<FireRateStatComponent>(10);
    EXPECT_EQ(Swing().size(), 2u);
    EXPECT_TRUE(world.Has<MeleeAttackComponent>(hero));
}

// The second swing over a crowd finds the room that the first one made: more enemies than any fixed room holds.
TEST_F(MeleeTest, ASwingThroughACrowdTakesNothingFromTheHeap) {
    bat.meleeFullCircle = true;
    // Steps of 0.13 radians put 48 enemies on 6.1 of the circle's 6.28 radians, so no two share a
    // spot. All stand 2.5 away, inside the range of 4.
    for (int i = 0; i < 48; ++i)
        AddTarget(2.5f * Vec2(std::cos(static_cast<float>(i) * 0.13f), std::sin(static_cast<float>(i) * 0.13f)));
    const auto swing = [&] {
        world.Publish(StartMeleeAttackRequest{});
        Step();
        // Counting begins once the swing has started, so what the request and the first frame take
        // from the heap stays out of it.
        const HeapCount heap;
        std::size_t hits = 0;
        while (world.Has<MeleeAttackComponent>(hero)) {
            Step();
            // The requests are consumed every frame to keep their queues short, and the hits are
            // only counted, since a growing list here would itself take from the heap.
            hits += world.Consume<BulletHitRequest>().size();
            world.Consume<EnemyHitRequest>();
            world.Consume<SpawnBaseballBulletRequest>();
        }
        EXPECT_GT(hits, 40u);
        return heap.Taken();
    };
    // This first result is dropped on purpose: the buffers may grow to the size of the crowd now,
    // and the second swing has to manage with that.
    swing();
    EXPECT_EQ(swing(), 0u);
}

TEST_F(MeleeTest, TheFullCircleRingTakesTheElementAndItsOwnColoursBackWithout) {
    Node& indicator = Build(R"(<node>
        <node name="arc"><mesh name="band"/><mesh name="rim" data-inner-radius="0.98"/></node>
        <node name="fullCircle">
          <sprite name="circleA" src="fx/ring" color="white 0.35"/>
          <sprite name="circleB" src="fx/slash_circle" color="#ffeedd 0.2"/>
          <sprite name="circleC" src="fx/disc" color="white 0.1"/>
          <particles name="sparks" src="fx/spark" loop="true" rate="24"/>
        </node>
      </node>)",
                            Get<Scene>().Root());
    const auto ring = [&] {
        std::vector<Color> colors;
        for (const char* name : {"circleA", "circleB", "circleC"}) colors.push_back(indicator.Find(name).Tint());
        return colors;
    };
    // Read before the visualizer is added, so these are the colours of the markup and not anything
    // the visualizer has written.
    const std::vector<Color> created = ring();
    battle.Add<MeleeIndicatorColorConfig>();
    // This local config hides the fixture's member of the same name for the rest of the test.
    auto& config = Get<MeleeIndicatorColorConfig>();
    // Three different alphas, none equal to those in the markup, so a swapped circle or a leftover
    // alpha shows up in the comparison.
    config.alphaA = 0.5f;
    config.alphaB = 0.25f;
    config.alphaC = 0.125f;
    indicator.Add<MeleeArcVisualizer>(hero);
    bat.meleeFullCircle = true;
    bat.meleeEffectiveRange = 3;
    RunFrames(1);
    EXPECT_EQ(ring(), created) << "no element: the ring keeps its own colours";

    world.Set(hero, ActiveElementalComponent{ElementalType::Burning});
    RunFrames(1);
    EXPECT_EQ(ring(),
              (std::vector{config.burningColor.WithAlpha(config.alphaA), config.burningColor.WithAlpha(config.alphaB),
                           config.burningColor.WithAlpha(config.alphaC)}));

    // The visualizer has to remember the first colours itself. By now the sprites hold the burning
    // tint, so their own colours can no longer be read back from them.
    world.Remove<ActiveElementalComponent>(hero);
    RunFrames(1);
    EXPECT_EQ(ring(), created);
}

// The ring's parts are drawn with the designer's materials for the shadow state, part by part; a gap in the list, or
// a list too short, leaves a part as it is.
TEST_F(MeleeTest, TheFullCircleRingTakesItsMaterialsFromTheListOfItsShadowState) {
    Node& indicator = Build(R"(<node>
        <node name="arc"><mesh name="band"/><mesh name="rim" data-inner-radius="0.98"/></node>
        <node name="fullCircle">
          <sprite name="circleA" src="fx/ring"/>
          <sprite name="circleB" src="fx/slash_circle"/>
          <sprite name="circleC" src="fx/disc"/>
          <particles name="sparks" src="fx/spark" loop="true" rate="24"/>
        </node>
      </node>)",
                            Get<Scene>().Root());
    battle.Add<MeleeIndicatorColorConfig>();
    auto& config = Get<MeleeIndicatorColorConfig>();
    const Material additive = Material::Additive(), grey = Material::Grey(), gold = Material::Gold();
    // The lists run in the order circleA, circleB, circleC, sparks. The gap at the second place
    // must leave circleB with the plain material it was built with.
    config.normalParticleMaterials = {additive, std::nullopt, additive, additive};
    config.shadowParticleMaterials = {grey, gold};
    indicator.Add<MeleeArcVisualizer>(hero);
    bat.meleeFullCircle = true;
    bat.meleeEffectiveRange = 3;
    const auto drawnWith = [&] {
        std::vector<Material> materials;
        for (const char* name : {"circleA", "circleB", "circleC"})
            materials.push_back(indicator.Find<SpriteRenderer>(name).GetMaterial());
        materials.push_back(indicator.Find<ParticleEmitter>("sparks").Settings().material);
        return materials;
    };
    // An ASSERT inside a lambda leaves only the lambda. That is enough to keep the loop from
    // indexing past a shorter list, but the test goes on after a mismatch.
    const auto same = [](const std::vector<Material>& actual, const std::vector<Material>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].effect, expected[i].effect) << i;
            EXPECT_EQ(actual[i].additive, expected[i].additive) << i;
        }
    };
    const Material plain;

    world.Set(hero, ActiveElementalComponent{ElementalType::Burning});
    RunFrames(1);
    same(drawnWith(), {additive, plain, additive, additive});

    world.Set(hero, ShadowModeComponent{.isActive = true});
    RunFrames(1);
    // The shadow list covers two parts. The other two keep the additive material from the normal
    // state, so a change of state does not first reset them to plain.
    same(drawnWith(), {grey, gold, additive, additive});
}

// The aim stays on the walking direction while only an ordinary enemy is about, even one in range.
// Once a boss exists, the swing aims at the nearest enemy, here the ordinary one above at (0, 2),
// and not at the boss nine units away.
TEST_F(MeleeTest, ItemsLengthenItAndABossMakesItAimItself) {
    OfHero<RangeStatComponent>().effective = 6;
    SetStats<AOEStatComponent>(1.2f);
    bat.meleeRangeMultiplier = bat.meleeRangeItemScaling = 0.5f;
    bat.meleeAOEMultiplier = bat.meleeBossAutoAim = 1;
    AddTarget({0, 2});
    Step();
    EXPECT_FLOAT_EQ(bat.meleeEffectiveRange, 3.3f);
    EXPECT_EQ(bat.meleeAimDirection, Vec2(1, 0));

    world.Add<BossTagComponent>(AddTarget({-9, 0}));
    Step();
    EXPECT_EQ(bat.meleeAimDirection, Vec2(0, 1));
}

using GearTest = WeaponFixture;

TEST_F(GearTest, EachOfTwoGunsAimsFromItsOwnPivot) {
    AddFake<ProjectileDirectionSystem, IProjectileDirectionProvider>();
    AddSystem<DualWeaponSystem>();
    auto& guns = OfHero<DualWieldComponent>().weapons;
    guns[0].pivotOffset = {-0.5f, 0};
    guns[1].pivotOffset = {0.5f, 0};
    AddTarget({-5, 0});
    const Entity right = AddTarget({5, 0});
    Step();
    // Directions run from the gun's pivot to the target and are not normalised: from -0.5 to -5 is
    // -4.5. One shared aim for both guns would point them the same way.
    EXPECT_EQ(guns[0].direction, Vec2(-4.5f, 0));
    EXPECT_EQ(guns[1].direction, Vec2(4.5f, 0));

    world.Add<IsDeadTagComponent>(right);
    Step();
    // With its own target dead the right gun turns to the enemy on the left: -5 - 0.5 = -5.5.
    EXPECT_EQ(guns[1].direction, Vec2(-5.5f, 0));
}

// Where shots leave the guns is the rules', from the aims and the tuning, whatever the rig on screen does.
TEST_F(GearTest, MuzzlesStandOnTheAimsAndASecondGunTakesTheOtherHand) {
    HeroMuzzleTuning& muzzles = Get<GameplayConfig>().heroMuzzles;
    muzzles = {.gunPivot = {0, -0.2f},
               .guns = {{"weapon_rail_gun", {.reach = 1, .lift = 0.1f}}},
               .otherGun = {.reach = 0.5f},
               .dualGunPivots = {Vec2{0.1f, 0}, Vec2{-0.1f, 0}},
               .dualGun = {.reach = 0.5f, .lift = 0.1f}};
    battle.AddInstance<IProjectileDirectionProvider>(AddSystem<ProjectileDirectionSystem>());
    AddSystem<DualWeaponSystem>();
    auto& weapon = OfHero<WeaponComponent>();
    const Vec2& offset = OfHero<GunDirectionComponent>().offset;
    AddTarget({-5, 0});

    const auto expectNear = [](Vec2 actual, Vec2 expected) {
        EXPECT_LT(Distance(actual, expected), 1e-5f) << actual.x << " " << actual.y;
    };
    weapon.weaponVisualId = "weapon_rail_gun";
    Step();
    // Pivot (0, -0.2) plus a reach of 1 to the left plus a lift of 0.1 gives (-1, -0.1). Turning
    // the lift along with the aim would put it below the barrel, at -0.3.
    expectNear(offset, {-1, -0.1f}); // Turned to the left, the lift still above the barrel.
    weapon.weaponVisualId = "weapon_pistol";
    Step();
    // The pistol is not in the list of guns, so it takes the fallback: a reach of 0.5 and no lift.
    expectNear(offset, {-0.5f, -0.2f});
    EXPECT_FALSE(world.Has<DualWieldComponent>(hero));

    weapon.dualWield = true;
    Step();
    // The component is fetched only now because it did not exist before the Step that took up the
    // second gun.
    const auto& guns = world.Get<DualWieldComponent>(hero).weapons;
    EXPECT_EQ(guns[0].pivotOffset, Vec2(0.1f, 0));
    EXPECT_EQ(guns[0].direction, Vec2(-5.1f, 0)) << "aimed in the update that took it up";
    // Each muzzle starts from its own pivot: 0.1 - 0.5 = -0.4 for the first gun and -0.1 - 0.5 =
    // -0.6 for the second, both lifted by 0.1.
    expectNear(guns[0].fireOffset, {-0.4f, 0.1f});
    expectNear(guns[1].fireOffset, {-0.6f, 0.1f});
}

// Rage stacks arrive at seconds 0, 1 and 2. The request at second 3 finds the buff full and renews
// the oldest stack, which now lasts until 7 instead of 4. The others still end at 5 and 6, which
// gives 3, 2, 1, 0 for the last four samples.
TEST_F(GearTest, AFullBuffRenewsItsOldestStackAndEachRunsOutByItself) {
    AddSystem<RageSystem>();
    AddSystem<RushSystem>();
    auto& rage = world.Set(hero, RageComponent{{.maxStacks = 3, .stackDuration = 4}});
    auto& rush = world.Set(hero, RushComponent{{.maxStacks = 10, .stackDuration = 60}});
    std::vector<int> stacks;
    for (int second = 0; second < 8; ++second) {
        if (second < 4) world.Publish(RageStackRequest{hero});
        world.Raise(EnemyKilledEvent{});
        // Sampling in the middle of a second keeps the counts clear of the frames where stacks
        // arrive or run out.
        Play(0.5f);
        stacks.push_back(rage.activeStacks);
        Play(0.5f);
    }
    EXPECT_EQ(stacks, (std::vector{1, 2, 3, 3, 3, 2, 1, 0}));
    // The tuning allows 10 stacks, but the component has a fixed number of slots, and that number
    // wins. With 60 seconds a stack, none has run out by now.
    EXPECT_EQ(rush.activeStacks, RushComponent::StackSlotLimit);
}

class SkillTest : public WeaponFixture {
protected:
    SkillTest() {
        battle.AddInstance<IProjectileDirectionProvider>(AddSystem<ProjectileDirectionSystem>());
        AddSystem<ActiveSkillGateSystem>();
        AddSystem<ClusterGrenadeSystem>();
        AddSystem<GrenadeBulletSystem>();
        AddSystem<ElvenArcherSummonSystem>();
        AddSystem<ShadowSummonSystem>();
        AddSystem<ShadowMimicSystem>();
        AddSystem<IncinerateSystem>();
        AddSystem<IncinerateConeSystem>();
        AddSystem<CompanionFollowSystem>();
        AddSystem<CompanionAttackSystem>();
        AddSystem<EntityViewSystem>();
    }

    /// The first frame lets a skill that was just switched on arm the gate.
    void Press() {
        Step();
        world.Publish(ActivateHeroAbilityRequest{});
        Step();
    }

    // Both references are bound to the hero's components once, so a test can change the skill or
    // read the gate's timer between presses.
    HeroAbilityComponent& ability = OfHero<HeroAbilityComponent>();
    ActiveSkillComponent& gate = OfHero<ActiveSkillComponent>();
};

// One grenade, two bomblets and four from those make seven blasts. A tier multiplies the damage by
// 1.5 and the result is rounded up: 25, then 37.5 to 38, then 57.
TEST_F(SkillTest, AGrenadeWaitsForATargetAndBreaksUpTwiceWithRecursion) {
    ability.clusterGrenadeEnabled = ability.bombletRecursion = true;
    ability.clusterGrenadeCooldown = 10;
    ability.clusterGrenadeDamageMult = 0.25f;
    ability.bombletCount = 2;
    ability.explosionTierDamageScale = 1.5f;
    Press();
    // A press with no target must not start the ten-second cooldown, or the next press would be
    // wasted.
    EXPECT_EQ(gate.timer, 0);

    AddTarget({5, 0});
    Press();
    // This press comes during the cooldown and must throw nothing; a second grenade would double
    // the seven blasts.
    Press();
    Play(3);
    const auto blasts = Take<SpawnAreaOfEffectRequest>();
    std::multiset<int> damages;
    for (const auto& blast : blasts) damages.insert(blast.damageContext.finalDamage);
    EXPECT_EQ(damages, (std::multiset{25, 38, 38, 57, 57, 57, 57}));
    EXPECT_EQ(blasts.at(0).position, Vec2(5, 0));
}

// Bomblets that land together blast in the order they were thrown, whichever pooled views they were given: their
// blasts draw from the battle's random numbers, so the order decides the fight.
TEST_F(SkillTest, BombletsThatLandTogetherBlastInTheOrderThrown) {
    ability.clusterGrenadeEnabled = true;
    ability.clusterGrenadeCooldown = 2;
    ability.bombletCount = 4;
    // Equal minimum and maximum take the chance out of distance and fuse, so the four bomblets
    // land in the same frame and only their order is in question.
    ability.clusterGrenadeBombletScatterMin = ability.clusterGrenadeBombletScatterMax = 2;
    ability.clusterGrenadeBombletFuseMin = ability.clusterGrenadeBombletFuseMax = 0.5f;
    AddTarget({5, 0});
    // Later throws get views that earlier ones have given back, possibly in another order, which
    // is why one throw would prove little.
    for (int thrown = 0; thrown < 3; ++thrown) {
        Press();
        Play(2);
        const auto blasts = Take<SpawnAreaOfEffectRequest>();
        ASSERT_EQ(blasts.size(), 5u);
        // Each bomblet lands in its own quarter of the circle, counted anticlockwise from the right.
        for (std::size_t bomblet = 1; bomblet < blasts.size(); ++bomblet) {
            const Vec2 away = blasts[bomblet].position - Vec2(5, 0);
            const float turn = std::atan2(away.y, away.x) / (2 * std::numbers::pi_v<float>);
            // atan2 gives turns from -0.5 to 0.5, so anything below -0.125 is moved up by one to
            // count anticlockwise from the right. A bomblet straight down has -0.25, which becomes
            // 0.75, the middle of the fourth quarter. The first blast is the grenade itself and is
            // skipped.
            EXPECT_NEAR(turn < -0.125f ? turn + 1 : turn, 0.25f * static_cast<float>(bomblet - 1), 0.125f + 1e-4f)
                << "throw " << thrown << ", bomblet " << bomblet;
        }
    }
}

TEST_F(SkillTest, TheConeTicksFromItsStartToItsEndAndASecondChargeKeepsTheGateOpen) {
    // Assigns only the incinerate part of the ability, and fields not named here go back to their
    // defaults. The rest of the component is untouched.
    static_cast<IncinerateAbility&>(ability) = {.incinerateEnabled = true,
                                                .incinerateCooldown = 10,
                                                .incinerateDamageMult = 2,
                                                .incinerateCharges = 2,
                                                .incinerateLifetime = 1};
    const Entity inside = AddTarget({3, 0});
    AddTarget({4, 3});
    AddTarget({19, 0});
    Press();
    Play(2);
    // Five ticks in a lifetime of one second means that both the start and the end count. The
    // enemy at (4, 3) stands about 37 degrees off the aim and outside the arc, and the one at 19
    // is beyond the reach.
    EXPECT_EQ(TakeHits(), Hits(5, {inside, 200}));
    EXPECT_EQ(gate.timer, 0);

    Press();
    Press();
    EXPECT_EQ(CountOf<BlazeConeComponent>(), 1);
    // The second charge is spent two seconds after the first, so the gate closes for what is left
    // of the first recharge, 10 - 2 = 8, and not for a full ten. The extra press finds no charge
    // and makes no cone.
    EXPECT_NEAR(gate.timer, 8, 0.1);
}

// The flames stand where the hero walks at their own size and keep facing the spot of the cast; the fan takes the
// cone's reach. A cone of another kind puts the other flames out at once, and a kind without flames says so. The view
// hears the casts on the router once it has started.
TEST_F(SkillTest, TheConesLookFollowsTheHeroAndAimsAtTheSpotOfTheCast) {
    AddAsset("prefabs/test/flames.xml", R"(<node scale="2"><particles src="fx/spark" loop="true" rate="50"/></node>)");
    const auto cone = [&](std::string_view wide) -> IncinerateDebugConeView& {
        return Build(fmt::format(R"(<node data-star1="test/flames" data-star2="{}" data-arc-segments="0">
                                      <mesh name="IncinerateDebugCone"/></node>)",
                                 wide),
                     Get<Scene>().Root())
            .Add<IncinerateDebugConeView>(world);
    };
    const auto cast = [&](const IncinerateCastEvent& event) { Get<Router>().Publish(event); };
    IncinerateDebugConeView& view = cone("test/flames");
    // The mesh is child 0 and the flames follow in the order of their kinds, so this index relies
    // on the view adding them in that order.
    const auto flames = [&](int kind) -> Node& { return *view.GetNode().Children()[1 + kind]; };
    Vec2& walked = OfHero<MovementComponent>().worldPosition;

    cast({.origin = {}, .cachedEnemyPos = {6, 0}, .arc = 74.9f, .range = 9, .lifetime = 1});
    EXPECT_EQ(view.GetNode().Children().size(), 1u) << "a view that hasn't started hears nothing";
    Play(0.1f);
    cast({.origin = {}, .cachedEnemyPos = {6, 0}, .arc = 74.9f, .range = 9, .lifetime = 1});
    walked = {3, 3};
    Play(0.5f);
    Node& narrow = flames(0);
    EXPECT_EQ(narrow.Name(), "test/flames (runtime)");
    EXPECT_EQ(narrow.WorldPosition(), Vec2(3, 3));
    // The hero has walked to (3, 3) and the cast was at (6, 0), so the flames look along (3, -3).
    // Keeping the angle from the moment of the cast would give 0.
    EXPECT_NEAR(narrow.Rotation(), -45, 0.01f);
    EXPECT_EQ(narrow.Scale(), Vec2(2, 2));
    EXPECT_EQ(view.GetNode().Find("IncinerateDebugCone").Scale(), Vec2(9, 9));
    EXPECT_TRUE(view.GetNode().Find("IncinerateDebugCone").IsActiveSelf());

    // An arc of 74.9 was the narrow kind and 75 is already the wide one. The swap is checked
    // before any frame runs, so it has to happen inside the handler of the event.
    cast({.origin = {3, 3}, .cachedEnemyPos = {3, 9}, .arc = 75, .range = 9, .lifetime = 0});
    EXPECT_FALSE(narrow.IsActiveSelf());
    EXPECT_TRUE(flames(1).IsActiveSelf());
    Play(0.1f);
    EXPECT_FALSE(view.GetNode().Find("IncinerateDebugCone").IsActiveSelf());

    cone("");
    Play(0.1f);
    LogCapture log;
    cast({.origin = {}, .cachedEnemyPos = {6, 0}, .arc = 90, .range = 9, .lifetime = 1});
    // The first view hears this cast as well, but it has flames for both kinds, so exactly one
    // warning is expected, from the view built with an empty name.
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("The flames for Star2 are not assigned")));
}

// The cone's glow is a plain fan: its centre, one corner on the rim for each end of a part of the arc, and a
// triangle for each part, however few parts it is given.
TEST(ConeFan, IsACentreAndOneTriangleForEachPartOfTheArc) {
    // Zero segments must still give one triangle. With 24 parts there are 26 vertices: the centre,
    // and 25 on the rim from -30 to 30 degrees.
    for (const auto& [segments, parts] : {std::pair{0, 1}, {1, 1}, {24, 24}}) {
        const FanMesh::Shape fan = FanMesh{.arc = 60, .segments = segments}.Build();
        ASSERT_EQ(fan.vertices.size(), static_cast<std::size_t>(parts + 2)) << segments;
        EXPECT_EQ(fan.vertices[0].position, Vec2(0, 0));
        EXPECT_NEAR(AngleOf(fan.vertices[1].position), -30, 0.01f);
        EXPECT_NEAR(AngleOf(fan.vertices.back().position), 30, 0.01f);
        for (const MeshVertex& vertex : fan.vertices) EXPECT_EQ(vertex.color, Colors::White);
        std::vector<std::uint16_t> triangles;
        for (int part = 0; part < parts; ++part)
            triangles.insert(triangles.end(),
                             {0, static_cast<std::uint16_t>(part + 1), static_cast<std::uint16_t>(part + 2)});
        EXPECT_EQ(fan.indices, triangles) << segments;
    }
}

TEST_F(SkillTest, ArchersFollowShootAndLeaveWhenTheirTimeIsUp) {
    SetStats<AccuracyStatComponent>(1);
    SetStats<MovementSpeedStatComponent>(5);
    ability.elvenArchersEnabled = true;
    ability.elvenArchersCount = 3;
    ability.elvenArchersDuration = 6;
    Press();
    Press();
    EXPECT_EQ(CountOf<CompanionComponent>(), 3);

    // The chained assignment moves the hero and keeps a copy of the spot. The archers then have to
    // run ten units to get back into their ring.
    const Vec2 away = OfHero<MovementComponent>().worldPosition = {10, 0};
    Play(4);
    for (auto [archer, companion] : Filter<CompanionComponent>(world))
        EXPECT_NEAR(Distance(companion.position, away), 2.75f, 1.3f);
    AddTarget({0, 0});
    Play(0.5f);
    EXPECT_EQ(Take<SpawnDirectionalBulletRequest>().size(), 3u);

    // About 4.5 of the 6 seconds have gone, so these three carry the archers past their end and
    // leave time for them to disappear.
    Play(3);
    EXPECT_EQ(CountOf<CompanionComponent>(), 0);
}

// A cast fills the band up from its first missing archer and puts every archer on a new ring; with the band full it
// only re-forms it. Either way its time starts again, and when the time is up the band dies once.
TEST_F(SkillTest, ACastRefillsTheBandFromItsFirstGapAndReformsEveryArcher) {
    ability.elvenArchersEnabled = true;
    ability.elvenArchersCount = 3;
    ability.elvenArchersDuration = 6;
    Press();
    Press();
    // Skips archers that are dying or already destroyed, since their entities can outlive their
    // place in the band.
    const Filter<CompanionComponent> living(world, Without<IsDeadTagComponent, IsDestroyedComponent>);
    ASSERT_EQ(living.Count(), 3);
    world.Add<IsDeadTagComponent>(living.First());
    // Makes the death take effect now, so the band really has two members when the next cast
    // counts them.
    world.Commit();
    Play(1);
    std::map<std::uint64_t, Vec2> before;
    for (auto [archer, companion] : living) before[archer.Key()] = companion.position;
    ASSERT_EQ(before.size(), 2u);

    LogCapture log;
    Press();
    ASSERT_EQ(living.Count(), 3);
    for (auto [archer, companion] : living) {
        EXPECT_EQ(companion.sectorCount, 3);
        if (before.contains(archer.Key())) {
            EXPECT_NE(companion.position, before[archer.Key()]);
            // The survivors close up onto sectors 0 and 1, whichever archer died, and the newcomer
            // takes sector 2. Keeping old sectors could put two archers on the same one.
            EXPECT_LT(companion.sectorIndex, 2);
        } else {
            EXPECT_EQ(companion.sectorIndex, 2);
        }
    }
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("[ElvenArchers] Summoned 2 -> 3")));
    EXPECT_NEAR(ability.elvenArchersTimer, 6, 0.1f);

    Play(2);
    // The earlier summoning is still in the log and would spoil the check that a full band summons
    // nobody.
    log.lines.clear();
    std::map<std::uint64_t, Vec2> full;
    for (auto [archer, companion] : living) full[archer.Key()] = companion.position;
    Press();
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("Summoned"))));
    EXPECT_NEAR(ability.elvenArchersTimer, 6, 0.1f);
    for (auto [archer, companion] : living) EXPECT_NE(companion.position, full.at(archer.Key()));

    Play(8);
    EXPECT_EQ(living.Count(), 0);
    EXPECT_EQ(std::ranges::count_if(log.lines,
                                    [](const std::string& line) {
                                        return line.find("Duration ended; archers dying.") != std::string::npos;
                                    }),
              1);
}

// A lasting band comes as soon as the skill is switched on, before any cast, and its time never runs out.
TEST_F(SkillTest, ALastingBandComesWithTheSkillAndStays) {
    ability.elvenArchersEnabled = ability.elvenArchersPermanent = true;
    ability.elvenArchersCount = 2;
    ability.elvenArchersDuration = 1;
    Step();
    EXPECT_EQ(CountOf<CompanionComponent>(), 2);
    Play(30);
    EXPECT_EQ(CountOf<CompanionComponent>(), 2);
}

// The rules aim arrows from the tuning, which was measured off the archers' rig: the two agree once a bow has come
// round to its target.
TEST_F(SkillTest, ArrowsLeaveWhereTheDrawnBowsTipIs) {
    // Uses the designers' own tuning in place of the fixture's, so changing either the tuning or
    // the archers' rig without the other fails here.
    Get<GameplayConfig>().heroMuzzles =
        LoadDesignerAsset<LevelConfigSo>(Get<AssetFiles>(), "LevelConfig").level.gameplayConfig.heroMuzzles;
    SetStats<AccuracyStatComponent>(1);
    ability.elvenArchersEnabled = true;
    ability.elvenArchersCount = 2;
    ability.elvenArchersDuration = 60;
    Press();
    Press();
    AddTarget({6, 3});
    Play(3);
    for (auto [archer, companion] : Filter<CompanionComponent>(world)) {
        const Node& view = dynamic_cast<Behaviour&>(*world.Get<ReleaseComponent>(archer).releasableRef).GetNode();
        const Vec2 drawn = view.Find("bulletSpawnPoint").WorldPosition() - companion.position;
        // Rules out a false pass in which both offsets are close to zero and agree for no reason.
        EXPECT_GT(Length(companion.bulletOffset), 0.3f);
        EXPECT_LT(Distance(drawn, companion.bulletOffset), 0.03f);
    }
}

// Three seconds pass in all against a duration of 2, so the shadow is still there only because the
// second cast started its time again. It trails 1.5 units behind the hero's direction, hence (0,
// -1.5).
TEST_F(SkillTest, TheShadowTrailsTheHeroAndACastRefreshesIt) {
    ability.shadowEnabled = true;
    ability.shadowDuration = 2;
    OfHero<MovementComponent>().direction = {0, 1};
    Press();
    Play(1.5f);
    Press();
    Play(1.5f);
    ASSERT_EQ(CountOf<ShadowComponent>(), 1);
    EXPECT_EQ(Filter<ShadowComponent>(world).Single()->position, Vec2(0, -1.5f));
    EXPECT_TRUE(OfHero<ShadowModeComponent>().isActive);

    // Its time runs out as the hero walks on: it fades where it trails, behind the hero.
    const Entity shadow = Filter<ShadowComponent>(world).First();
    OfHero<MovementComponent>().worldPosition = {4, 0};
    // Brings the time since the second cast to about 2.2 seconds: past the end, but early enough
    // that the fading view can still be looked at.
    Play(0.7f);
    ASSERT_TRUE(world.Has<IsDeadTagComponent>(shadow));
    const Node& look = dynamic_cast<Behaviour&>(*world.Get<ReleaseComponent>(shadow).releasableRef).GetNode();
    EXPECT_LT(Distance(look.WorldPosition(), {4, -1.5f}), 0.01f);
    // Once it is vanishing it stays where it fell.
    OfHero<MovementComponent>().worldPosition = {8, 0};
    Play(0.3f);
    EXPECT_LT(Distance(look.WorldPosition(), {4, -1.5f}), 0.01f);

    Play(2);
    EXPECT_FALSE(OfHero<ShadowModeComponent>().isActive);
    EXPECT_EQ(CountOf<ShadowComponent>(), 0);
}

// While it appears its hands are empty and it faces the way it was cast, however the hero walks meanwhile.
TEST_F(SkillTest, TheShadowAppearsFacingItsCastWithEmptyHandsAndHoldsItsAim) {
    ability.shadowEnabled = true;
    ability.shadowDuration = 5;
    OfHero<PlayerLastDirectionComponent>().direction = {1, 0};
    Press();
    const Entity shadow = Filter<ShadowComponent>(world).First();
    const Node& look = dynamic_cast<Behaviour&>(*world.Get<ReleaseComponent>(shadow).releasableRef).GetNode();
    const Node& body = look.Find("bodyFlip");
    const Node& arm = look.Find("armFlip");
    OfHero<MovementComponent>().direction = {-1, 0};
    Play(0.5f);
    EXPECT_GT(body.Scale().x, 0);
    EXPECT_FALSE(arm.IsActiveInHierarchy());

    Play(0.5f);
    EXPECT_LT(body.Scale().x, 0);
    EXPECT_TRUE(arm.IsActiveInHierarchy());

    // With nothing to aim at, its gun stays where it last pointed.
    const Node& gun = look.Find("gun");
    const Entity target = AddTarget({3, 3});
    Play(1);
    const float aimed = gun.Rotation();
    EXPECT_NEAR(aimed, 45, 1);
    // Without its tag the entity no longer counts as an enemy, so the hero's aim falls to zero. An
    // angle worked out from a zero vector would swing the gun round to 0 degrees, so the shadow
    // has to keep its last one.
    world.Remove<EnemyTagComponent>(target);
    Play(0.5f);
    ASSERT_EQ(OfHero<GunDirectionComponent>().direction, Vec2{});
    EXPECT_FLOAT_EQ(gun.Rotation(), aimed);
}

} // namespace

} // namespace vg
