/*
 * Tests the boss fights at two levels. The first tests call the pattern functions with plain
 * numbers and need no world. The rest spawn real bosses through BossTest and advance the game
 * frame by frame, then look at components, at view nodes found by name, at log lines, or at the
 * request components that attacks leave behind. Requests stay in the world until they are taken,
 * so a test that runs several fights has to clear the enemies of one before the next. Many
 * durations are set to fractions of FrameTime, so that an expected frame count shows whether two
 * phases share one clock or are each rounded up to whole frames.
 */
#include "battle/context/IPlayableAreaService.h"
#include "battle/enemies/bosses/bouncer/BouncerConfigs.h"
#include "battle/enemies/bosses/charger/ChargerBossConfig.h"
#include "battle/enemies/bosses/charger/RockView.h"
#include "battle/enemies/bosses/jumper/JumperBossConfig.h"
#include "battle/enemies/bosses/kit/BossPatterns.h"
#include "battle/enemies/bosses/robot/RobotBossConfig.h"
#include "battle/enemies/bosses/shooter/ShooterBossConfig.h"
#include "battle/enemies/bosses/shooter/ShooterPatterns.h"
#include "battle/enemies/bosses/slug/SlugBossConfig.h"
#include "battle/enemies/looks/EnemyLookConfig.h"
#include "combat/components/Areas.h"
#include "combat/components/BulletRequests.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Elements.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/base/support/LogCapture.h"
#include "tests/battle/enemies/EnemyFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

namespace vg {
namespace {

// The roll is a share of the total weight, here 10. A roll of 0.39 gives 3.9, inside the first
// entry's stretch from 0 to 4; 0.4 gives exactly 4, which already belongs to the second. A roll of
// 1 lands on the very end and has to give the last entry that has weight, not the zero behind it.
// With no weight at all the answer is the first entry.
TEST(BossPatternsTest, WeightsAreLaidEndToEnd) {
    const float weights[] = {4, 3, 3, 0};
    EXPECT_EQ(PickByWeight(weights, 0.39f), 0u);
    EXPECT_EQ(PickByWeight(weights, 0.4f), 1u);
    EXPECT_EQ(PickByWeight(weights, 1), 2u);
    EXPECT_EQ(PickByWeight(std::array{0.f, 0.f}, 0.9f), 0u);
}

// Here the roll is compared with the running sum itself, and a boundary belongs to the entry that
// reaches it: the sums are 0.5, 0.8 and 1.0, so 0.5 still picks entry 0, while PickByWeight would
// move on. A roll above the whole sum, such as 1.01, falls back to entry 0.
TEST(BossPatternsTest, ARunningSumGoesToTheFirstEntryThatItReaches) {
    const float weights[] = {0.5f, 0.3f, 0.2f};
    for (const auto [roll, pick] : {std::pair{0.5f, 0u}, {0.6f, 1u}, {0.95f, 2u}, {1.01f, 0u}})
        EXPECT_EQ(PickByRunningSum(weights, roll), pick) << roll;
    // A roll of 0 is already reached by a running sum of 0, so an entry of zero weight at the
    // front has to be passed over explicitly.
    EXPECT_EQ(PickByRunningSum(std::array{0.f, 1.f}, 0), 1u) << "never an entry of no weight";
}

// A fan is laid out from minus half the spread upwards, so three bullets over 60 degrees stand at
// -30, 0 and 30. A single bullet keeps the first place and is not centred, which is why a count of
// 1 gives -30 for both front and back.
TEST(BossPatternsTest, AFanStartsAtOneEdgeOfItsSpread) {
    // A fan of one is its first bullet alone, half the spread aside; with no spread it is the aim.
    for (const auto [count, spread, first, last] :
         {std::tuple{3, 60.f, -30.f, 30.f}, {1, 60.f, -30.f, -30.f}, {1, 0.f, 0.f, 0.f}}) {
        const auto fan = FanDirections({1, 0}, count, spread);
        ASSERT_EQ(fan.size(), static_cast<std::size_t>(count));
        EXPECT_NEAR(AngleOf(fan.front()), first, 1e-3f) << count << " " << spread;
        EXPECT_NEAR(AngleOf(fan.back()), last, 1e-3f) << count << " " << spread;
    }
}

// The default wave has five bullets, 3 units apart across the aim, from -6 to 6. The forward
// offsets fit 2 * (1 - t * t) with t running from -1 to 1: t = 0.5 gives 1.5 and the middle gives
// 2. A lone bullet takes the middle's place, 2 units ahead, and not an end of the row.
TEST(BossPatternsTest, AWaveBulgesTowardsItsAimAndALoneBulletLeadsIt) {
    ShooterBossConfig config;
    EXPECT_EQ(WaveOffsets(config, {1, 0}), (std::vector<Vec2>{{0, -6}, {1.5f, -3}, {2, 0}, {1.5f, 3}, {0, 6}}));
    config.bouncyWaveBulletCount = 1;
    EXPECT_EQ(WaveOffsets(config, {1, 0}), (std::vector<Vec2>{{2, 0}}));
}

TEST(BossPatternsTest, ARingsGapsOpenAtTheHeroAndThenTurn) {
    // Returns the angles of a twelve-place ring, 30 degrees apart and starting at firstAngle, at
    // which the ring has no bullet. Bullets are matched by exact whole degrees, so firstAngle also
    // fixes how the ring is turned: a ring lying between these places would erase nothing and
    // leave all twelve in the set.
    const auto missing = [](const std::vector<Vec2>& ring, int firstAngle) {
        std::set<int> angles;
        for (int place = 0; place < 12; ++place) angles.insert((firstAngle + 30 * place) % 360);
        // AngleOf can return negative angles, as the fan test shows, and % keeps the sign in C++.
        // Adding 360 first brings -30 to 330, so that it matches the angles in the set.
        for (const Vec2& direction : ring) angles.erase(RoundToInt(AngleOf(direction) + 360) % 360);
        return angles;
    };
    ShooterBossConfig config;
    EXPECT_EQ(missing(GappedRing(config, FromAngle(45), 0), 45), std::set{45});
    // The second argument is the aim and the third the number of the ring. Ring 1 has its gap at
    // 85 instead of 45, and its other bullets lie on the places counted from 85, so the whole ring
    // has turned by 40 degrees and not just its gap.
    EXPECT_EQ(missing(GappedRing(config, FromAngle(45), 1), 85), std::set{85});
    config.ringGapCount = config.ringGapSize = 2;
    // Two gaps of two places each: the first covers 330 and 0, starting at the aim, and the second
    // lies opposite, at 150 and 180. The places are counted from 0 here, since 330 is itself a
    // multiple of 30.
    EXPECT_EQ(missing(GappedRing(config, FromAngle(330), 0), 0), (std::set{330, 0, 150, 180}));
}

// Fixture for whole fights. The arena is 18 by 24 around the origin, so its walls are at x = 9 and
// -9 and at y = 12 and -12; many expected positions below follow from that.
struct BossTest : EnemyFixture {
    BossTest() {
        area.UpdateBossArea({}, {18, 24}, AreaShape::Rectangular);
        for (const char* id :
             {"robot_boss_head", "enemy_bouncer_minion", "enemy_bug", "enemy_blue_bug", "enemy_ranged_bug"})
            AddRow(id);
    }

    /// Every boss's entrance is over at once.
    void Play(float seconds) {
        // Plays whole frames until the time is used up, so any positive duration plays at least
        // one frame and a fraction counts as a full one. RunSeconds, by contrast, does not cut
        // entrances short, so tests that need a boss still waiting for its entrance use that
        // instead.
        for (; seconds > 0; seconds -= FrameTime) {
            // Set before every step and not once, because bosses may spawn at any time during the
            // run and each new one brings an entrance of its own.
            for (auto [boss, phase] : _entrances) phase.spawnPhaseComplete = true;
            Step();
        }
    }
    /// The first such requests, within ten seconds.
    template <class Request> std::vector<Request> PlayUntil() {
        // Stops at the first frame that leaves a request and returns what that one frame produced,
        // so the size of the result is the size of a volley. It returns an empty vector when ten
        // seconds pass without one, which some tests expect. Requests of other types stay in the
        // world for a later Take.
        std::vector<Request> requests;
        for (float time = 0; requests.empty() && time < 10; time += FrameTime) {
            Play(FrameTime);
            requests = Take<Request>();
        }
        return requests;
    }
    /// The tuning as the code has it, in place of the shipped one.
    template <class Config> Config& Defaults() { return Get<Config>() = {}; }
    Vec2 PositionOf(Entity boss) { return world.Get<MovementComponent>(boss).worldPosition; }
    bool IsTouchable(Entity boss) { return ViewOf(boss).Get<Collider>().IsEnabled(); }
    // Counts only the markers that are switched on, because a marker node can remain a child after
    // its warning is over.
    int CountWarnings(Entity boss) {
        return static_cast<int>(std::ranges::count_if(ViewOf(boss).Find("markers").Children(), &Node::IsActiveSelf));
    }

    IPlayableAreaService& area = Get<IPlayableAreaService>();
    const ColliderEntityRegistry& colliders = Get<ColliderEntityRegistry>();

private:
    // Bound to the world and read anew in each frame of Play, so it needs no refreshing when
    // bosses come and go.
    Filter<BossSpawnPhaseComponent> _entrances{world};
};

struct EachBossTest : BossTest, testing::WithParamInterface<const char*> {};

// One script for all bosses: wait, enter, be worn down, and leave the world as it was. The second
// fight shows that the first left nothing that disturbs a new boss of the same kind.
TEST_P(EachBossTest, IsFoughtToItsDeathTwiceAndLeavesNothingBehind) {
    const int entitiesBefore = world.EntityCount();
    for (int fight = 0; fight < 2; ++fight) {
        const Entity boss = SpawnEnemy(GetParam());
        // RunSeconds leaves the entrance unfinished, so after two seconds the boss must still be
        // hidden and out of reach. The Play that follows ends the entrance.
        RunSeconds(2);
        EXPECT_FALSE(IsTouchable(boss) || ViewOf(boss).Find("rig").IsActiveInHierarchy()) << "before its entrance";
        Play(1.3f);
        EXPECT_TRUE(IsTouchable(boss));
        EXPECT_EQ(ViewOf(boss).Find("rig").InheritedAlpha(), 1);
        EXPECT_EQ(colliders.TryGetEntity(ViewOf(boss).Get<Collider>()), boss) << "for the strikes that find it";

        // Each second takes a 25th of full health from every enemy that can be touched, so one
        // full pool lasts about 25 hits. The limit of 200 leaves time for a second pool, for split
        // children and minions, and for the seconds in which an enemy cannot be touched. If the
        // limit runs out, the entity count below fails.
        for (int second = 0; second < 200 && !enemies.IsEmpty(); ++second) {
            Play(1);
            for (auto [enemy] : enemies) {
                // The margin of 5 units allows for enemies that leave the arena for a while, as a
                // chasing charger does.
                EXPECT_TRUE(area.GetCurrentAreaBounds().Expanded(5).Contains(PositionOf(enemy)));
                if (IsTouchable(enemy)) Hurt(enemy, FullHealth / 25);
            }
        }
        Play(3);
        // Compared with the count before the first fight, so bullets, puddles, minions and markers
        // all have to be gone, in the second fight as well as the first.
        EXPECT_EQ(world.EntityCount(), entitiesBefore);
        EXPECT_EQ(colliders.Count(), 0u) << "every piece's collider forgotten as it went";
    }
}

// The boss's id becomes the end of the test's name. GoogleTest accepts only letters, digits and
// underscores there, which these ids keep to.
INSTANTIATE_TEST_SUITE_P(All, EachBossTest,
                         testing::Values("boss_slug", "boss_shooter", "boss_robot", "boss_jumper", "boss_charger",
                                         "boss_bouncer"),
                         [](const auto& boss) { return boss.param; });

// The hero moves to {5, 5} only after 1.4 s, when the charge has its aim, so a burst still on the
// line x = 0 shows that neither the move nor the ice changed the target.
TEST_F(BossTest, AFreezeHoldsAChargeWhichThenBurstsWhereItWasAimed) {
    Defaults<ChargerBossConfig>().initialState = ChargerInitialState::Charge;
    const Entity charger = SpawnEnemy("boss_charger", {0, 6});
    Play(1.4f);
    world.Get<MovementComponent>(hero).worldPosition = {5, 5};
    // The charger has to stand still for three seconds although timeRemaining is 1: in these tests
    // a freeze lasts as long as its component is there, and is ended by removing it.
    world.Set(charger, FreezingComponent{.timeRemaining = 1});
    Play(0.1f);
    const Vec2 frozenAt = PositionOf(charger);
    Play(3);
    EXPECT_EQ(PositionOf(charger), frozenAt);
    // The freeze must have caught the charge on its way, between its start at y = 6 and its end at
    // y = -6. Otherwise the standstill above would prove nothing.
    EXPECT_TRUE(frozenAt.y < 6 && frozenAt.y > -6);

    world.Remove<FreezingComponent>(charger);
    const auto bursts = PlayUntil<SpawnRotBurstRequest>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].position, Vec2(0, -6));
}

TEST_F(BossTest, TheChargersAimLineKeepsItsReachOnceItLocksOnASpotShortOfTheHero) {
    Defaults<ChargerBossConfig>().initialState = ChargerInitialState::Charge;
    const Entity charger = SpawnEnemy("boss_charger", {0, 6});
    // Refers to the component itself, so each assignment below moves the hero in the world.
    Vec2& heroAt = world.Get<MovementComponent>(hero).worldPosition;
    heroAt = {0, -11}; // Past the inset: the spot is locked three units inside the wall, at -9.
    Play(0.5f);
    const Node& line = *ViewOf(charger).Find("markers").Children().front();
    // The line is 18 long while the hero is still being followed, and must stay so after the lock.
    // From y = 6 the clamped spot at -9 is 15 away, and the hero, once moved to the origin, only
    // 6, so a line measured anew to either of them would be visibly shorter.
    EXPECT_NEAR(line.Size().y, 18, 0.01f);
    Play(0.45f); // Locked by now.
    heroAt = {0, 0};
    Play(0.05f);
    EXPECT_NEAR(line.Size().y, 18, 0.01f) << "neither the clamped spot's reach nor the hero's";
    // A rotation of 0 points up and -180 straight down, towards the locked spot.
    EXPECT_NEAR(line.Rotation(), -180, 0.01f) << "still turned to the locked spot";
}

// The hero stands far outside the arena so that the chase never arrives. The expected positions
// mean a steady 2 units a second from the very first frame: 0.5 s brings -10 to -11, and 1.9 s in
// all brings it to -13.8, past the wall at -12. The tolerance of 0.1 is worth only 0.05 s of
// walking, so a pause before the first step would show.
TEST_F(BossTest, TheChargerChasesFromItsEntranceOnAndWhereverTheHeroLeadsIt) {
    Defaults<ChargerBossConfig>();
    world.Get<MovementComponent>(hero).worldPosition = {0, -30};
    const Entity charger = SpawnEnemy("boss_charger", {0, -10});
    Play(0.5f);
    EXPECT_NEAR(PositionOf(charger).y, -11, 0.1f) << "no clip before its first step";
    Play(1.4f);
    EXPECT_NEAR(PositionOf(charger).y, -13.8f, 0.1f) << "past the arena's edge";
    EXPECT_FALSE(area.GetCurrentAreaBounds().Contains(PositionOf(charger)));
}

// Without its tag the hero no longer counts as one, though its entity remains. The slug has to
// stop at once, while the charger keeps walking to the last place it saw.
TEST_F(BossTest, WithTheHeroGoneAChaseStandsOrGoesOnToWhereTheHeroWasLastSeen) {
    Defaults<SlugBossConfig>().initialState = SlugInitialState::Chase;
    Defaults<ChargerBossConfig>();
    struct Case {
        const char* boss;
        bool goesOn;
    };
    for (const auto& [id, goesOn] : {Case{"boss_slug", false}, Case{"boss_charger", true}}) {
        world.Get<MovementComponent>(hero).worldPosition = {0, -30};
        const Entity boss = SpawnEnemy(id, {0, -10});
        Play(1.4f);
        ASSERT_LT(PositionOf(boss).y, -10.5f) << id << " chasing";
        world.Remove<PlayerTagComponent>(hero);
        // One frame lets the bosses notice that the hero has gone; the position is read only after
        // it, so the slug may still have moved in that frame.
        Play(FrameTime);
        const Vec2 lastSeen = PositionOf(boss);
        // At the charger's 2 units a second, 0.3 s is worth 0.6 units, enough to pass the 0.5
        // asked for below. The slug must not move at all, hence the exact comparison.
        Play(0.3f);
        EXPECT_EQ(PositionOf(boss).x, 0) << id;
        if (goesOn)
            EXPECT_LT(PositionOf(boss).y, lastSeen.y - 0.5f) << id;
        else
            EXPECT_EQ(PositionOf(boss).y, lastSeen.y) << id;
        world.Add<PlayerTagComponent>(hero);
        Hurt(boss, FullHealth);
        Play(4);
        ASSERT_TRUE(enemies.IsEmpty());
    }
}

// With the other two weights at 0 a chase can be followed only by another chase. At 3.5 frames
// each, every chase ends inside a frame, and 40 frames contain about ten changes. One frame
// without movement at any of them makes the count positive.
TEST_F(BossTest, AChargersChaseThatFollowsAChaseGoesOnWithoutAPause) {
    auto& config = Defaults<ChargerBossConfig>();
    config.chaseToCharge = config.chaseToStomp = 0;
    config.chaseDuration = 3.5f * FrameTime;
    world.Get<MovementComponent>(hero).worldPosition = {0, -30};
    const Entity charger = SpawnEnemy("boss_charger", {0, -10});
    Play(0.5f);
    int stillFrames = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const Vec2 before = PositionOf(charger);
        Play(FrameTime);
        stillFrames += PositionOf(charger) == before;
    }
    EXPECT_EQ(stillFrames, 0);
}

TEST_F(BossTest, EveryOrdinaryHitSquashesABossAnew) {
    const Entity shooter = SpawnEnemy("boss_shooter");
    Play(2);
    const Node& squashed = ViewOf(shooter).Find("damageTransform");
    // A squash ends after half of the configured duration; the frame arithmetic below is built on
    // that length.
    const float squashSeconds = Get<EnemyLookConfig>().boss.squash.duration / 2;
    IDamageView& view = *world.Get<DamageViewComponent>(shooter).damageViewRef;
    // The hit goes straight to the view, which leaves the boss's look as the only thing under
    // test.
    view.OnDamage(DamageContext::Default(1));
    Play(squashSeconds - 2 * FrameTime);
    view.OnDamage(DamageContext::Default(1));
    // By now the first squash has run its full length and would be back at scale 1. A scale still
    // below 1 can only come from the second hit, two frames old.
    Play(2 * FrameTime);
    EXPECT_LT(squashed.Scale().x, 1) << "the second hit starts a squash of its own";
    // The second squash has now had its whole length and two frames more, so the scale must be
    // exactly 1 again.
    Play(squashSeconds);
    EXPECT_EQ(squashed.Scale(), Vec2(1, 1));
}

TEST_F(BossTest, AHitOnlyColoursTheSlugAndTheRobotAndNeverSquashesThem) {
    for (const char* id : {"boss_slug", "boss_robot", "robot_boss_head"}) {
        const Entity boss = SpawnEnemy(id);
        Play(2);
        const Node& squashed = ViewOf(boss).Find("damageTransform");
        world.Get<DamageViewComponent>(boss).damageViewRef->OnDamage(DamageContext::Default(1));
        // Checks every one of the ten frames after the hit, as a short squash could come and go
        // between two distant samples.
        for (int frame = 0; frame < 10; ++frame) {
            Play(FrameTime);
            EXPECT_EQ(squashed.Scale(), Vec2(1, 1)) << id << " " << frame;
        }
        world.Add<IsDestroyedComponent>(boss);
        Play(FrameTime);
    }
}

TEST_F(BossTest, ABossShowsTheIconOfTheOneElementThatColoursItAlone) {
    const Entity shooter = SpawnEnemy("boss_shooter");
    Play(2);
    const Node& view = ViewOf(shooter);
    // Lists the icons that are switched on, in the order of the list here, so a test can require
    // that there is exactly one.
    const auto shown = [&] {
        std::vector<std::string> icons;
        for (const char* icon : {"freezeVfx", "shockVfx", "burnVfx", "poisonVfx", "slowVfx"})
            if (view.Find(icon).IsActiveSelf()) icons.emplace_back(icon);
        return icons;
    };
    IDamageView& damage = *world.Get<DamageViewComponent>(shooter).damageViewRef;
    world.Add<PoisonComponent>(shooter);
    world.Set(shooter, SlowEffectComponent{.remainingDuration = 100, .speedMultiplier = 0.5f});
    Play(2 * FrameTime);
    EXPECT_THAT(shown(), testing::ElementsAre("poisonVfx")) << "no slow icon on a boss";

    DamageContext burn = DamageContext::Default(1);
    burn.isBurning = true;
    damage.OnDamage(burn);
    Play(2 * FrameTime);
    EXPECT_THAT(shown(), testing::ElementsAre("burnVfx")) << "the burn's glow outranks the poison";
    // The burn's glow lasts 0.2 s, so after this the poison, which was there all along, shows
    // again.
    Play(0.3f);
    EXPECT_THAT(shown(), testing::ElementsAre("poisonVfx")) << "the flames go with the glow";

    damage.OnDamage(DamageContext::Default(1));
    Play(FrameTime);
    EXPECT_THAT(shown(), testing::IsEmpty()) << "a hit's flash shows no icon";
}

// Glows that arrive together must wait for each other: one that is covered does not run out
// underneath, but starts its full time when it becomes visible.
TEST_F(BossTest, ABossShowsEachGlowInFullOnceWhatOutranksItHasGone) {
    const Entity shooter = SpawnEnemy("boss_shooter");
    Play(2);
    const Node& view = ViewOf(shooter);
    const StatusLookConfig& looks = Get<EnemyLookConfig>().boss;
    IDamageView& damage = *world.Get<DamageViewComponent>(shooter).damageViewRef;
    // The colours shown from the next frame on, until the body is plain again, with the frames each lasts.
    const auto shown = [&] {
        // Consecutive frames of one colour are merged into a run of a letter and a frame count.
        // Any colour other than shock, burn or hit ends the list, so the caller must make sure one
        // of them shows in the very next frame. The limit of 120 frames keeps a glow that never
        // ends from hanging the test.
        std::vector<std::pair<char, int>> runs;
        for (int frame = 0; frame < 120; ++frame) {
            Play(FrameTime);
            const Color colour =
                view.Find("damageTransform").GetAllInChildren<SpriteRenderer>().front()->GetMaterial().color;
            const char letter = colour == looks.shock  ? 's'
                                : colour == looks.burn ? 'b'
                                : colour == looks.hit  ? 'h'
                                                       : 0;
            if (!letter) break;
            if (runs.empty() || runs.back().first != letter) runs.emplace_back(letter, 0);
            ++runs.back().second;
        }
        return runs;
    };
    // A frame more where the seconds don't add up to whole frames exactly.
    const auto about = [](char letter, float seconds) {
        const int frames = RoundToInt(seconds / FrameTime);
        return testing::AnyOf(std::pair{letter, frames}, std::pair{letter, frames + 1});
    };
    DamageContext burn = DamageContext::Default(1);
    burn.isBurning = true;

    damage.OnDamage(burn);
    damage.OnDamage(DamageContext::Default(1));
    // If the hit's time ran under the burn, its run would be shorter by the burn's 0.2 s or
    // missing altogether.
    EXPECT_THAT(shown(), testing::ElementsAre(about('b', 0.2f), about('h', looks.hitEffectDuration)))
        << "a burn's tick and a hit together";

    world.Set(shooter, ShockingComponent{.timeRemaining = 100});
    damage.OnDamage(burn);
    damage.OnDamage(DamageContext::Default(1));
    // Half a second is longer than the burn's glow. Had the burn been counting down beneath the
    // shock, it would be over by the time the shock is removed.
    Play(0.5f);
    world.Remove<ShockingComponent>(shooter);
    EXPECT_THAT(shown(), testing::ElementsAre(about('b', 0.2f), about('h', looks.hitEffectDuration)))
        << "a shock holds both back";
}

TEST_F(BossTest, ADyingBossKeepsShowingWhatAilsItButNoLink) {
    const Entity charger = SpawnEnemy("boss_charger");
    Play(2);
    const Node& view = ViewOf(charger);
    const auto shows = [&](const char* icon) { return view.Find(icon).IsActiveSelf(); };
    const auto colour = [&] {
        return view.Find("damageTransform").GetAllInChildren<SpriteRenderer>().front()->GetMaterial().color;
    };
    const StatusLookConfig& looks = Get<EnemyLookConfig>().boss;
    world.Add<PoisonComponent>(charger);
    world.Set(charger, ShockingComponent{.timeRemaining = 100});
    world.Set(charger, LinkedComponent{.timeRemaining = 100});
    Play(2 * FrameTime);
    ASSERT_TRUE(shows("shockVfx") && shows("linkIcon"));

    Hurt(charger, FullHealth);
    Play(2 * FrameTime);
    // The look is checked while the boss is dying: already tagged as dead, yet still an entity
    // with a view. Without this the lines below could read a boss that was never struck down or is
    // already gone.
    ASSERT_TRUE(world.Has<IsDeadTagComponent>(charger) && world.IsAlive(charger));
    EXPECT_TRUE(shows("shockVfx"));
    EXPECT_EQ(colour(), looks.shock);
    EXPECT_FALSE(shows("linkIcon"));
    world.Remove<ShockingComponent>(charger);
    Play(0.3f);
    ASSERT_TRUE(world.IsAlive(charger)) << "still dying";
    EXPECT_TRUE(shows("poisonVfx") && !shows("shockVfx")) << "the shock over";
    EXPECT_EQ(colour(), looks.poison);
}

TEST_F(BossTest, TheShooterTurnsToTheHeroUntilItIsGone) {
    const Entity shooter = SpawnEnemy("boss_shooter");
    Play(2);
    const Node& flip = ViewOf(shooter).Find("flipTransform");
    // Puts the hero 5 units to one side of wherever the shooter is now and returns the side it
    // then faces. The sign alone is compared, so the test does not fix which sign means left.
    const auto heroTo = [&](float side) {
        world.Get<MovementComponent>(hero).worldPosition = PositionOf(shooter) + Vec2{side * 5, 0};
        Play(2 * FrameTime);
        return Sign(flip.Scale().x);
    };
    const float left = heroTo(-1);
    EXPECT_EQ(heroTo(1), -left);
    Hurt(shooter, FullHealth);
    Play(2 * FrameTime);
    ASSERT_TRUE(world.Has<IsDeadTagComponent>(shooter));
    // The hero was on the right in the call before, so getting the left side again means that the
    // shooter really turned while dying.
    EXPECT_EQ(heroTo(-1), left) << "dying";
}

TEST_F(BossTest, ABlobFlinchesAtEveryHitInFlightAndAtNoneAsItComes) {
    const Entity blob = SpawnEnemy("boss_bouncer");
    const Node& squashed = ViewOf(blob).Find("damageTransform");
    IDamageView& view = *world.Get<DamageViewComponent>(blob).damageViewRef;
    // Reports whether a hit squashes the body. The second played afterwards lets a squash run out,
    // so the next call starts from rest.
    const auto squashesAt = [&](const DamageContext& hit) {
        view.OnDamage(hit);
        Play(2 * FrameTime);
        const bool squashing = squashed.Scale() != Vec2(1, 1);
        Play(1);
        return squashing;
    };
    // The blob is still on its way in after this frame, even though Play has already marked its
    // entrance phase as complete.
    Play(FrameTime);
    EXPECT_FALSE(squashesAt(DamageContext::Default(1))) << "coming in";
    Play(2);
    DamageContext burn = DamageContext::Default(1);
    burn.isBurning = true;
    // A burn tick squashes the blob too, where only ordinary hits are tested on the shooter above.
    EXPECT_TRUE(squashesAt(burn)) << "in flight";
}

TEST_F(BossTest, AChargerOrJumperStruckDownBeforeItsEntranceIsShownFallingAndAShooterIsNot) {
    // The charger's and the jumper's entrances show them as they end, the fall included; the shooter's only as it
    // rises.
    for (const auto& [id, isShown] :
         {std::pair{"boss_charger", true}, {"boss_jumper", true}, {"boss_shooter", false}}) {
        const Entity boss = SpawnEnemy(id);
        // RunSeconds and not Play, since Play would end the entrance and show the boss before the
        // blow falls.
        RunSeconds(0.5f);
        ASSERT_FALSE(ViewOf(boss).Find("bossVisualsContainer").IsActiveSelf()) << id;
        Hurt(boss, FullHealth);
        RunSeconds(0.2f);
        EXPECT_TRUE(ViewOf(boss).Find("deathBurst").IsActiveSelf()) << id;
        EXPECT_EQ(ViewOf(boss).Find("bossVisualsContainer").IsActiveSelf(), isShown) << id;
        // Being shown for the fall must not make the boss touchable: its collider stays off
        // although it died before it was ever switched on.
        EXPECT_FALSE(IsTouchable(boss)) << id;
        RunSeconds(3);
        EXPECT_TRUE(enemies.IsEmpty()) << id;
    }
}

TEST_F(BossTest, ABossIsDrawnInTheOrderOfItsEntity) {
    for (const char* id : {"boss_shooter", "boss_charger"}) {
        const Entity boss = SpawnEnemy(id);
        EXPECT_EQ(ViewOf(boss).Get<SortingGroup>().Order(), static_cast<int>(boss.index)) << id;
        Hurt(boss, FullHealth);
        Play(3);
    }
}

// Covers both orders: ice first and then the deadly blow, and a fall that has begun and is then
// frozen. In both the five seconds in the ice are longer than an unfrozen fall takes, so the boss
// survives them only if its death stands still.
TEST_F(BossTest, AFrozenBossFallsOnlyOnceItThaws) {
    const Entity charger = SpawnEnemy("boss_charger");
    Play(2.5f);
    world.Set(charger, FreezingComponent{.timeRemaining = 100});
    Hurt(charger, FullHealth);
    Play(5);
    EXPECT_TRUE(world.IsAlive(charger)) << "the ice holds it whole";
    EXPECT_FALSE(IsTouchable(charger));

    world.Remove<FreezingComponent>(charger);
    Play(5);
    EXPECT_FALSE(world.IsAlive(charger));

    const Entity falling = SpawnEnemy("boss_charger");
    Play(2.5f);
    Hurt(falling, FullHealth);
    Play(2 * FrameTime);
    world.Set(falling, FreezingComponent{.timeRemaining = 100});
    Play(5);
    EXPECT_TRUE(world.IsAlive(falling)) << "its fall held by the ice";
    world.Remove<FreezingComponent>(falling);
    Play(5);
    EXPECT_FALSE(world.IsAlive(falling));
}

// The charger is killed 1.5 s in, with rocks on their way. The bursts gather untaken until the
// single Take at the end, so the two counted include any rock that landed before the charger was
// gone.
TEST_F(BossTest, RocksThatAreFallingOutlastTheCharger) {
    Defaults<ChargerBossConfig>().initialState = ChargerInitialState::Stomp;
    const Entity charger = SpawnEnemy("boss_charger");
    Play(1.5f);
    Hurt(charger, FullHealth);
    Play(4);
    const auto rocks = Take<SpawnRotBurstRequest>();
    ASSERT_EQ(rocks.size(), 2u);
    EXPECT_EQ(rocks[0].damageContext.finalDamage, 15);
}

// 2003 rocks are asked for and 2000 have to come. After its one stomp the charger can only chase,
// for 100 s, so no second stomp adds to the count within the three seconds played.
TEST_F(BossTest, AStompBringsDownTwoThousandRocksAtMost) {
    auto& config = Defaults<ChargerBossConfig>();
    config.initialState = ChargerInitialState::Stomp;
    config.rockCount = 2003;
    config.rockSpawnDelay = 0;
    config.rockFallDuration = 0.1f;
    config.stompToChase = 1;
    config.stompToCharge = config.stompToStomp = 0;
    config.chaseDuration = 100;
    SpawnEnemy("boss_charger");
    std::size_t rocks = 0;
    for (float time = 0; time < 3; time += FrameTime) {
        Play(FrameTime);
        // Taken and added up frame by frame. The rock's bullet id is compared because a charge's
        // end leaves the same type of request.
        for (const SpawnRotBurstRequest& burst : Take<SpawnRotBurstRequest>())
            rocks += burst.bulletId == config.rockBulletId;
    }
    EXPECT_EQ(rocks, 2000u);
}

// A rock is made for its one fall and goes with its mark, a moment after it has burst: none waits for the next stomp.
TEST_F(BossTest, ARocksMarkStaysAMomentAfterItHasBurstAndThenTheRockIsGone) {
    auto& config = Defaults<ChargerBossConfig>();
    config.initialState = ChargerInitialState::Stomp;
    config.rockCount = 1;
    // Rocks hang from the scene's root and not from the charger's view, so they are searched for
    // there. Nodes already marked as destroyed are left out, since they can still be listed among
    // the children.
    const auto rocks = [this] {
        std::vector<const Node*> found;
        for (const Node* child : Get<Scene>().Root().Children())
            if (child->TryGet<RockView>() && !child->IsDestroyed()) found.push_back(child);
        return found;
    };
    SpawnEnemy("boss_charger");
    ASSERT_EQ(PlayUntil<SpawnRotBurstRequest>().size(), 1u);
    ASSERT_EQ(rocks().size(), 1u);
    // At the burst only the mark remains visible, while the rock's own picture is switched off. A
    // quarter of a second later the whole node must be gone.
    EXPECT_TRUE(rocks()[0]->Find("marker").IsActiveSelf());
    EXPECT_FALSE(rocks()[0]->Find("rock").IsActiveSelf());
    Play(0.25f);
    EXPECT_TRUE(rocks().empty());
}

TEST_F(BossTest, ACrushLandsWhereItLockedOnAndADeathInTheAirCallsItOff) {
    Defaults<JumperBossConfig>().initialState = JumperInitialState::Crush;
    world.Get<MovementComponent>(hero).worldPosition = {8.5f, 0};
    Entity jumper = SpawnEnemy("boss_jumper");
    Play(1.2f);
    EXPECT_FALSE(IsTouchable(jumper));
    // The hero leaves after the lock, so the landing has to ignore it. The hero stood at x = 8.5,
    // but the wall is at 9 and the spot is kept 3 units inside it, which gives the expected 6.
    world.Get<MovementComponent>(hero).worldPosition = {};
    const auto rot = PlayUntil<SpawnRotRequest>();
    ASSERT_EQ(rot.size(), 1u);
    EXPECT_EQ(rot[0].position, Vec2(6, 0));
    EXPECT_EQ(Take<SpawnEnemyBulletRequest>().size(), 8u);

    // The first jumper is not killed, so it is still in the world during this half. The empty
    // result at the end therefore means that neither of them has landed a crush in the 3.3 s
    // since.
    jumper = SpawnEnemy("boss_jumper");
    Play(1.2f);
    EXPECT_EQ(CountWarnings(jumper), 2);
    Hurt(jumper, FullHealth);
    Play(0.1f);
    EXPECT_EQ(CountWarnings(jumper), 0);
    Play(2);
    EXPECT_TRUE(Take<SpawnRotRequest>().empty());
}

TEST_F(BossTest, ACrushComesDownOnTheClockOfItsLeap) {
    // Frames of a quarter of a frame each: the lock comes 1.5 frames into the leap, and the fall takes 1.25 more, so
    // the impact is due 2.75 frames in, in the third frame after the one in which the leap begins.
    auto& config = Defaults<JumperBossConfig>();
    config.initialState = JumperInitialState::Crush;
    config.crushAnimationRefLength = config.crushAnimationLength = 10 * FrameTime;
    config.crushAnimationTotalFrames = 40;
    config.crushIndicationTrigger = config.crushTranslateTrigger = 2;
    config.crushLockTrigger = 6;
    config.crushImpactTrigger = 11;
    SpawnEnemy("boss_jumper");
    int frames = 0;
    // The requests are taken before each further frame, so the counter ends at the number of
    // frames played up to and including the impact. A fall timed from the end of the frame that
    // noticed the lock would be due at 2 + 1.25 = 3.25 frames and would raise the result to 5.
    for (; frames < 10 && Take<SpawnRotRequest>().empty(); ++frames) Play(FrameTime);
    EXPECT_EQ(frames, 4) << "the leap begins as the entrance ends, in the first";
}

// The frames of a dash, and then one in which the jumper stands where the dash left it before it aims again.
TEST_F(BossTest, AJumperStandsAFrameAfterEachDash) {
    auto& config = Defaults<JumperBossConfig>();
    config.initialState = JumperInitialState::Dash;
    config.dashDelay = 0;
    config.dashAnimationLength = config.dashAnimationRefLength = 20 * FrameTime;
    // Twenty clip frames spread over twenty game frames make one clip frame last exactly one game
    // frame.
    config.dashAnimationTotalFrames = 20;
    world.Get<MovementComponent>(hero).worldPosition = {5, 0};
    const Entity jumper = SpawnEnemy("boss_jumper");
    const Animator& puppet = ViewOf(jumper).Find<Animator>("puppet");
    for (int frame = 0; frame < 300 && puppet.CurrentClip() != "Boss_Jumper_Dash"; ++frame) Play(FrameTime);
    ASSERT_EQ(puppet.CurrentClip(), "Boss_Jumper_Dash");
    const Node& flip = ViewOf(jumper).Find("flipTransform");
    int dashing = 0;
    float sideAsItDashed = 0;
    // The clip has already been on for one frame when this loop begins, and each pass plays one
    // more. The pass with dashing at 19 therefore plays the 21st frame, the one in which the
    // jumper stands, and the pass after it plays the first idle one, which leaves the count at 21.
    for (; dashing < 100 && puppet.CurrentClip() == "Boss_Jumper_Dash"; ++dashing) {
        if (dashing == 19) {
            // The hero goes behind it as the dash ends: it keeps its side through the dash, and turns as it stands.
            sideAsItDashed = flip.Scale().x;
            world.Get<MovementComponent>(hero).worldPosition = {-5, 0};
        }
        Play(FrameTime);
        if (dashing == 19) EXPECT_EQ(flip.Scale().x, -sideAsItDashed) << "in the frame in which it stands";
    }
    EXPECT_EQ(puppet.CurrentClip(), "Boss_Jumper_Idle");
    EXPECT_EQ(dashing, 21);
}

TEST_F(BossTest, AJumpersRushOfAirLeadsItsDashAndGoesWithIt) {
    auto& config = Defaults<JumperBossConfig>();
    config.initialState = JumperInitialState::Dash;
    world.Get<MovementComponent>(hero).worldPosition = {5, 0};
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "killed as it rushes" : "to the end of the dash");
        const Entity jumper = SpawnEnemy("boss_jumper");
        const Node& rush = ViewOf(jumper).Find("dashVfxTransform");
        int shown = 0;
        // Runs until the rush has been seen and has disappeared again. Stopping at the first frame
        // without it would end the loop before the dash even begins; the 300 frames are only a
        // limit.
        for (int frame = 0; frame < 300 && !(shown > 0 && !rush.IsActiveSelf()); ++frame) {
            Play(FrameTime);
            if (!rush.IsActiveSelf()) continue;
            ++shown;
            EXPECT_NEAR(rush.Rotation(), -90, 1e-3f) << "its top towards the hero, to the right";
            // In the second round the jumper dies in the first frame in which the rush shows, so
            // its disappearance has to come from the death and not from the end of the dash.
            if (isKilled) Hurt(jumper, FullHealth);
        }
        EXPECT_GT(shown, 0);
        EXPECT_FALSE(rush.IsActiveSelf());
        if (!isKilled) Hurt(jumper, FullHealth);
        Play(3);
    }
}

// The slug can be hit while it is still rising, unlike the bosses that stay untouchable until they
// have entered. The blow comes 0.2 s in. At 0.7 s nothing of the death may show yet, and by 1.7 s
// it must have begun.
TEST_F(BossTest, ASlugStruckDownAsItRisesFallsOnlyOnceItHasRisen) {
    const Entity slug = SpawnEnemy("boss_slug");
    Play(0.2f);
    ASSERT_TRUE(IsTouchable(slug));
    Hurt(slug, FullHealth);
    Play(0.5f);
    EXPECT_FALSE(ViewOf(slug).Find("deathBurst").IsActiveSelf()) << "while its entrance plays";
    Play(1);
    EXPECT_TRUE(ViewOf(slug).Find("deathBurst").IsActiveSelf());
    Play(3);
    EXPECT_TRUE(enemies.IsEmpty());
}

TEST_F(BossTest, ALinkedBossShowsNoLinkFromItsLeapUntilItHasSettledButAlwaysWhatAilsIt) {
    Defaults<JumperBossConfig>().initialState = JumperInitialState::Crush;
    const Entity jumper = SpawnEnemy("boss_jumper");
    world.Set(jumper, LinkedComponent{.timeRemaining = 100});
    world.Add<PoisonComponent>(jumper);
    const Node& link = ViewOf(jumper).Find("linkIcon");
    Play(0.2f);
    EXPECT_FALSE(link.IsActiveSelf()) << "in the air";
    EXPECT_TRUE(ViewOf(jumper).Find("poisonVfx").IsActiveSelf()) << "in the air";
    // The impact is the fixed point for what follows: 1 s after it the link is still hidden, and
    // at 1.4 s the jumper hops and shows it again. The poison icon is checked in the air to show
    // that only the link is held back.
    ASSERT_EQ(PlayUntil<SpawnRotRequest>().size(), 1u);
    Play(1);
    EXPECT_FALSE(link.IsActiveSelf()) << "settling after the impact";
    Play(0.4f);
    EXPECT_TRUE(link.IsActiveSelf()) << "hopping again";
}

TEST_F(BossTest, TheSlugsRageCallsOffABirthAndEnlargesTheNext) {
    auto& config = Defaults<SlugBossConfig>();
    config.initialState = SlugInitialState::Birth;
    // With these weights at 0 a chase leads only to a birth, so the birth that was called off is
    // followed by another as soon as possible.
    config.chaseToChase = config.chaseToSpit = 0;
    config.enragedMinionsPerBirth = 12;
    const Entity slug = SpawnEnemy("boss_slug");
    Play(2);
    EXPECT_EQ(CountWarnings(slug), 3);
    // Seven tenths are multiplied before they are divided; in whole numbers 7 / 10 on its own
    // would be 0. The blow enrages the slug while its three portals are still filling, so two
    // seconds later the slug must be alone.
    Hurt(slug, FullHealth * 7 / 10);
    Play(2);
    EXPECT_EQ(enemies.Count(), 1);
    Play(3.2f);
    // Twelve minions are asked for, but one birth brings at most ten.
    EXPECT_EQ(enemies.Count(), 1 + 10);

    Hurt(slug, FullHealth);
    Play(2);
    // The hatched minions are struck by nothing here, yet they have to go when the slug dies.
    EXPECT_TRUE(enemies.IsEmpty());
}

TEST_F(BossTest, ASlugsBirthThatEndsBeforeItsPortalsFillHatchesNothingAndLeavesNoPortal) {
    auto& config = Defaults<SlugBossConfig>();
    config.initialState = SlugInitialState::Birth;
    config.birthToSpit = config.birthToBirth = config.chaseToSpit = config.chaseToBirth = 0;
    // The portals need half a second more than the whole birth lasts, end delay included, so they
    // are still filling when the next state begins. The weights above allow only chases after
    // that, so no later birth can hide a leftover portal or add a minion.
    config.indicatorFillDuration = config.birthDuration + config.birthEndDelay + 0.5f;
    const Entity slug = SpawnEnemy("boss_slug");
    Play(2);
    EXPECT_EQ(CountWarnings(slug), config.minionsPerBirth);
    Play(3);
    EXPECT_EQ(enemies.Count(), 1);
    EXPECT_EQ(CountWarnings(slug), 0);
}

TEST_F(BossTest, AnAcidBallsPuddleSpreadsInTheFrameAfterItLands) {
    auto& config = Defaults<SlugBossConfig>();
    // Spits only ever follow spits here. A chasing slug leaves rot requests of its own, which
    // would be mistaken for the ball's puddle.
    config.initialState = SlugInitialState::Spit;
    config.spitToChase = config.spitToBirth = 0;
    config.spitBallCount = 1;
    config.spitBallDuration = 2.5f * FrameTime;
    SpawnEnemy("boss_slug");
    LogCapture log;
    std::optional<int> sinceThrown;
    for (int frame = 0; frame < 600 && !HasFailure(); ++frame) {
        Play(FrameTime);
        // The throw is recognised by its log line. The frame that logs it counts as 0 and each
        // later one adds 1, so a flight of 2.5 frames fills frames 1 to 3 and the puddle comes in
        // frame 4.
        if (sinceThrown)
            ++*sinceThrown;
        else if (std::ranges::any_of(log.lines, [](const std::string& line) {
                     return line.find("[AcidBall] Initialized") != line.npos;
                 }))
            sinceThrown = 0;
        const auto puddles = Take<SpawnRotRequest>();
        if (puddles.empty()) continue;
        ASSERT_TRUE(sinceThrown);
        EXPECT_EQ(*sinceThrown, 4) << "three frames of flight, then the landing's frame";
        // The puddle belongs to no entity, while the trail of a chasing slug names the slug as its
        // owner.
        EXPECT_EQ(puddles.front().ownerEntityId, Entity{});
        return;
    }
    FAIL() << "no puddle";
}

TEST_F(BossTest, ASlugsTrailHurtsByItsContactDamageRoundedToTheEvenOrByThreeWithoutOne) {
    auto& config = Defaults<SlugBossConfig>();
    config.rotDamageMultiplier = 1.5f;
    // With a multiplier of 1.5 every case falls on a half: 7 gives 10.5 and rounds to 10, 5 gives
    // 7.5 and rounds to 8, and without a contact component the base is 3, so 4.5 rounds to 4.
    // Rounding halves upwards would give 11, 8 and 5.
    for (const auto [contact, trail] : {std::pair{std::optional{7}, 10}, {std::optional{5}, 8}, {std::nullopt, 4}}) {
        const Entity slug = SpawnEnemy("boss_slug");
        if (contact)
            world.Set(slug, CollisionDamageComponent{*contact});
        else
            world.Remove<CollisionDamageComponent>(slug);
        const auto zones = PlayUntil<SpawnRotRequest>();
        ASSERT_FALSE(zones.empty());
        EXPECT_EQ(zones.front().damageContext.finalDamage, trail) << contact.value_or(0);
        EXPECT_EQ(zones.front().ownerEntityId, slug);
        Hurt(slug, FullHealth);
        Play(3);
        // Throws away what the dying slug still left behind, so that the next round's PlayUntil
        // returns a zone of its own slug.
        Take<SpawnRotRequest>();
    }
}

TEST_F(BossTest, ASlugsChaseLeavesSlimeThatOutlastsTheRotInItByASecond) {
    Defaults<SlugBossConfig>();
    const Entity slug = SpawnEnemy("boss_slug");
    LogCapture log;
    const auto zones = PlayUntil<SpawnRotRequest>();
    ASSERT_FALSE(zones.empty());
    EXPECT_EQ(zones.front().duration, 19);
    EXPECT_THAT(log.lines, testing::Contains("[BOSS] [SlugBoss] Trail particles started with lifetime: 20s"));
    for (const char* name : {"trailParticle", "secondaryTrailParticle", "bubbleParticle"}) {
        const auto& particles = ViewOf(slug).Find(name).Get<ParticleEmitter>();
        EXPECT_EQ(particles.Settings().lifetime, (Vec2{20, 20})) << name;
        EXPECT_GT(particles.ParticleCount(), 0u) << name;
    }
}

TEST_F(BossTest, AFrozenSlugsAttackGoesOnWhereItStoppedOnceItThaws) {
    // Each attack lasts as long again as the ice held it, and no longer: the ice neither ends it nor starts it over.
    auto& config = Defaults<SlugBossConfig>();
    for (const SlugInitialState attack : {SlugInitialState::Chase, SlugInitialState::Spit, SlugInitialState::Birth}) {
        config.initialState = attack;
        std::vector<int> lengths;
        // The run with 0 frozen frames is the yardstick. It goes through the same code, but sets
        // and removes the ice before the same frame is played, so no frame is ever spent frozen.
        for (const int frozenFrames : {0, 40}) {
            const Entity slug = SpawnEnemy("boss_slug", {0, -10});
            LogCapture log;
            std::optional<int> began;
            int frame = 0;
            for (; frame < 900; ++frame) {
                if (began && frame == *began + 10) world.Set(slug, FreezingComponent{.timeRemaining = 100});
                if (began && frame == *began + 10 + frozenFrames) world.Remove<FreezingComponent>(slug);
                // Only log lines added by this frame are searched, because earlier entries would
                // match again. The first state entered marks the start of the attack, the second
                // its end.
                const std::size_t seen = log.lines.size();
                Play(FrameTime);
                const bool enters =
                    std::any_of(log.lines.begin() + static_cast<std::ptrdiff_t>(seen), log.lines.end(),
                                [](const std::string& line) { return line.find("STATE ENTERED") != line.npos; });
                if (!enters) continue;
                if (began) break;
                began = frame;
            }
            ASSERT_TRUE(began);
            lengths.push_back(frame - *began);
            Hurt(slug, FullHealth);
            Play(4);
        }
        // Forty frozen frames have to lengthen the attack by exactly forty. If it started over,
        // the ten frames played before the ice would be added as well; if the ice used up its
        // time, the difference would be smaller.
        EXPECT_EQ(lengths[1] - lengths[0], 40) << static_cast<int>(attack);
    }
}

TEST_F(BossTest, ASlugsNextAttackBeginsInTheFrameInWhichTheLastOneEnds) {
    // Chase, spit and birth in turn, each tuned to end in the middle of a frame: a chase of 4 frames and an end delay
    // of 2; a spit whose wind-up and end, of 1.5 and 2.25 frames, run on one clock, 4 in all; a birth of 4 in all.
    auto& config = Defaults<SlugBossConfig>();
    config.initialState = SlugInitialState::Chase;
    // The zeros leave one way out of each state: chase to spit, spit to birth and birth to chase.
    config.chaseToChase = config.chaseToBirth = config.spitToChase = config.spitToSpit = 0;
    config.birthToSpit = config.birthToBirth = 0;
    config.chaseDuration = 3.5f * FrameTime;
    config.chaseEndDelay = config.spitWindupDuration = 1.5f * FrameTime;
    config.spitEndDelay = 2.25f * FrameTime;
    config.birthDuration = 2.5f * FrameTime;
    config.birthEndDelay = FrameTime;
    SpawnEnemy("boss_slug");
    LogCapture log;
    std::vector<int> starts;
    for (int frame = 0; frame < 600 && starts.size() < 7; ++frame) {
        const std::size_t seen = log.lines.size();
        Play(FrameTime);
        if (std::any_of(log.lines.begin() + static_cast<std::ptrdiff_t>(seen), log.lines.end(),
                        [](const std::string& line) { return line.find("STATE ENTERED") != line.npos; }))
            starts.push_back(frame);
    }
    ASSERT_EQ(starts.size(), 7u);
    std::vector<int> lengths;
    for (std::size_t attack = 1; attack < starts.size(); ++attack)
        lengths.push_back(starts[attack] - starts[attack - 1]);
    // Seven starts give six lengths, which is two full rounds. The chase rounds its two parts up
    // separately, 4 + 2 = 6. The spit adds its parts first, 1.5 + 2.25 = 3.75, and so takes 4
    // frames, where separate rounding would give 5. The birth's 2.5 + 1 also ends in its fourth
    // frame.
    EXPECT_EQ(lengths, (std::vector{6, 4, 4, 6, 4, 4}));
}

TEST_F(BossTest, TheRobotsFanMayBeAnySize) {
    auto& config = Defaults<RobotBossConfig>();
    // A speed of 0 keeps the robot where it spawned, so the aim stays straight down at -90.
    // Thirteen bullets over 60 degrees then run from -120 to -60, one every 5 degrees.
    config.chaseToChase = config.chaseToShootSingle = config.chaseSpeed = 0;
    config.multiBulletCount = 13;
    SpawnEnemy("boss_robot");
    const auto fan = PlayUntil<SpawnRigidbodyBulletRequest>();
    ASSERT_EQ(fan.size(), 13u);
    EXPECT_NEAR(AngleOf(fan.front().direction), -120, 0.01f);
    EXPECT_NEAR(AngleOf(fan.back().direction), -60, 0.01f);
}

TEST_F(BossTest, ARobotsShotAndTheDelayAfterItRunOnOneClock) {
    // A wind-up of 1.5 frames and an end delay of 1.5: the shot leaves in the second frame, and the next shot's
    // wind-up begins in the third.
    auto& config = Defaults<RobotBossConfig>();
    config.chaseToChase = config.chaseToShootMulti = config.chaseDuration = 0;
    config.shootSingleToChase = config.shootSingleToShootMulti = 0;
    config.singleWindup = config.singleEndDelay = 1.5f * FrameTime;
    SpawnEnemy("boss_robot");
    ASSERT_EQ(PlayUntil<SpawnRigidbodyBulletRequest>().size(), 1u);
    std::vector<int> shots;
    for (int frame = 1; frame <= 9; ++frame) {
        Play(FrameTime);
        if (!Take<SpawnRigidbodyBulletRequest>().empty()) shots.push_back(frame);
    }
    // Wind-up and delay add up to exactly 3 frames on one clock, so a shot comes every third
    // frame. If each were rounded up by itself, a round would take 2 + 2 = 4 frames and the shots
    // would come in frames 4 and 8.
    EXPECT_EQ(shots, (std::vector{3, 6, 9}));
}

TEST_F(BossTest, TheRobotsAimLineFadesQuicklyAtFirstOnceItHasFired) {
    auto& config = Defaults<RobotBossConfig>();
    config.chaseToChase = config.chaseToShootMulti = 0;
    config.chaseDuration = 0.1f;
    const Entity robot = SpawnEnemy("boss_robot");
    ASSERT_EQ(PlayUntil<SpawnRigidbodyBulletRequest>().size(), 1u);
    const Node& line = *ViewOf(robot).Find("markers").Children().front();
    // Halfway through, a quarter is left: more than a frame's fading from where an even fade would be.
    for (int frame = 0; frame < 6; ++frame) Play(FrameTime);
    // An even fade would still show 0.5 at the halfway point. The fast start leaves about 0.5 *
    // 0.5 = 0.25, and the bound of 0.4 lies between the two with room for a frame either way.
    EXPECT_LT(line.Alpha(), 0.4f);
    Play(config.indicatorFadingDuration / 2 + FrameTime);
    EXPECT_FALSE(line.IsActiveSelf());
}

TEST_F(BossTest, WithNoHeroTheRobotsSingleShotHasNoWayToGoAndItsFanOpensAlongTheXAxis) {
    struct Case {
        bool isFan;
        float firstAngle;
    };
    // firstAngle is read for the fan only: its 60 degrees are centred on the x axis when there is
    // nobody to aim at, so it starts at -30. The single shot gets a zero vector as its direction.
    for (const auto [isFan, firstAngle] : {Case{false, 0}, Case{true, -30}}) {
        auto& config = Defaults<RobotBossConfig>();
        config.chaseToChase = config.chaseDuration = 0;
        (isFan ? config.chaseToShootSingle : config.chaseToShootMulti) = 0;
        world.Remove<PlayerTagComponent>(hero);
        const Entity robot = SpawnEnemy("boss_robot", {3, 2});
        const auto shots = PlayUntil<SpawnRigidbodyBulletRequest>();
        ASSERT_EQ(shots.size(), isFan ? 8u : 1u);
        if (isFan)
            EXPECT_NEAR(AngleOf(shots.front().direction), firstAngle, 0.01f);
        else
            EXPECT_EQ(shots.front().direction, Vec2{}) << "not along some axis of its own";
        // Gives the hero its tag back and removes the robot, so the second case starts from the
        // same state as the first.
        world.Add<PlayerTagComponent>(hero);
        world.Add<IsDestroyedComponent>(robot);
        Play(FrameTime);
    }
}

TEST_F(BossTest, TheRobotsAimLinesGoWithTheirAttackThoughTheirFadeIsLonger) {
    auto& config = Defaults<RobotBossConfig>();
    config.chaseToChase = config.chaseToShootSingle = 0;
    config.shootMultiToShootSingle = config.shootMultiToShootMulti = 0;
    config.chaseDuration = 0.1f;
    // Five seconds of fading would reach far into the chase that follows. All eight lines must
    // still be there shortly before the end delay runs out and gone one frame after it, so they
    // are cleared by the change of state and not by their fade.
    config.indicatorFadingDuration = 5;
    const Entity robot = SpawnEnemy("boss_robot");
    ASSERT_EQ(PlayUntil<SpawnRigidbodyBulletRequest>().size(), 8u);
    Play(config.multiEndDelay - 2 * FrameTime);
    EXPECT_EQ(CountWarnings(robot), 8) << "still fading through the end delay";
    Play(3 * FrameTime);
    EXPECT_EQ(CountWarnings(robot), 0) << "gone as the chase begins";
}

TEST_F(BossTest, TheShootersWaveIsThrownOnlyWhileItsAttackLasts) {
    // The gesture takes 0.2 s before the wave leaves.
    for (const auto [duration, thrown] : {std::pair{0.1f, false}, std::pair{0.3f, true}}) {
        auto& config = Defaults<ShooterBossConfig>();
        config.initialState = ShooterInitialState::BouncyWave;
        // The wave can only follow itself. With the window of 0.1 s, every wave tried in
        // PlayUntil's ten seconds must therefore end before its throw, not just the first.
        config.bouncyWaveToRingOfDeath = config.bouncyWaveToWavyTurret = 0;
        config.bouncyWaveDuration = duration;
        const Entity shooter = SpawnEnemy("boss_shooter");
        EXPECT_EQ(!PlayUntil<SpawnRigidbodyBulletRequest>().empty(), thrown) << duration;
        Hurt(shooter, FullHealth);
        Play(5);
    }
}

TEST_F(BossTest, AShootersAttackActsInTheFrameInWhichItsStartDelayEndsAndEndsOnTheSameClock) {
    // Each attack follows itself, with a start delay of 2.25 frames and an end delay of 2.5, so that every phase ends
    // inside a frame. The turret's and the ring's windows last one frame, the third, where the delay ends; the wave's
    // two, time enough for its throw half a frame in. So each attack shoots once, and starts over when its clock
    // reaches the sum of its phases: after 6 frames, or 7 for the wave.
    const float frame = FrameTime;
    for (const auto [initial, length] : {std::pair{ShooterInitialState::WavyTurret, 6},
                                         {ShooterInitialState::RingOfDeath, 6},
                                         {ShooterInitialState::BouncyWave, 7}}) {
        SCOPED_TRACE(static_cast<int>(initial));
        auto& c = Defaults<ShooterBossConfig>();
        c.initialState = initial;
        c.bouncyWaveToRingOfDeath = c.bouncyWaveToWavyTurret = c.ringToBouncyWave = c.ringToWavyTurret = 0;
        c.wavyTurretToBouncyWave = c.wavyTurretToRingOfDeath = 0;
        // The phases add up to 2.25 + 1 + 2.5 = 5.75 frames for the turret and the ring, and 2.25
        // + 2 + 2.5 = 6.75 for the wave, which end in frames 6 and 7. Rounded up one by one they
        // would take 3 + 1 + 3 = 7 and 3 + 2 + 3 = 8.
        c.bouncyWaveStartDelay = c.ringStartDelay = c.wavyTurretStartDelay = 2.25f * frame;
        c.ringDuration = c.wavyTurretDuration = frame;
        c.bouncyWaveDuration = 2 * frame;
        c.bouncyWaveEndDelay = c.ringEndDelay = c.wavyTurretEndDelay = 2.5f * frame;
        c.bouncyWaveAnimationDelay = 0.5f * frame;
        // An interval far longer than the window allows one volley per attack, so the distance
        // between volleys is the length of a whole attack.
        c.bouncyWaveFireInterval = c.ringFireInterval = c.wavyTurretFireInterval = 100 * frame;
        const Entity shooter = SpawnEnemy("boss_shooter");
        ASSERT_FALSE(PlayUntil<SpawnRigidbodyBulletRequest>().empty());
        std::vector<int> volleys;
        // Counted from the first volley, which PlayUntil has already taken. Four repetitions would
        // also reveal a small error that adds up from one attack to the next.
        for (int played = 1; played <= 4 * length; ++played) {
            Play(frame);
            if (!Take<SpawnRigidbodyBulletRequest>().empty()) volleys.push_back(played);
        }
        EXPECT_EQ(volleys, (std::vector{length, 2 * length, 3 * length, 4 * length}));
        Hurt(shooter, FullHealth);
        Play(5);
    }
}

TEST_F(BossTest, TheShootersNextAttackComesAnEndDelayAfterItsWindowWhateverItsLastGestureIsDoing) {
    auto& config = Defaults<ShooterBossConfig>();
    config.initialState = ShooterInitialState::BouncyWave;
    config.bouncyWaveToBouncyWave = config.bouncyWaveToRingOfDeath = 0;
    SpawnEnemy("boss_shooter");
    std::vector<float> waves;
    float firstShot = 0;
    // A shot time of 0 stands for none yet. That is unambiguous, because the waves come first and
    // the turret cannot shoot in the first frame.
    for (float time = 0; time < 12 && firstShot == 0; time += FrameTime) {
        Play(FrameTime);
        const std::size_t bullets = Take<SpawnRigidbodyBulletRequest>().size();
        // The number of bullets in a frame tells the attacks apart: a wave throws several at once,
        // the turret one at a time.
        if (bullets > 1) waves.push_back(time);
        if (bullets == 1) firstShot = time;
    }
    // A gesture every half second of the three-second window, each thrown 0.2 s in, the last still being made as the
    // window closes; then the end delay, and the turret's start delay before its first shot.
    ASSERT_EQ(waves.size(), 6u);
    EXPECT_NEAR(firstShot - waves[0], 3 - 0.2f + 0.5f + 0.5f, 0.05f);
}

TEST_F(BossTest, TheShootersTurretKeepsItsGestureUntilAnotherAttackTakesOver) {
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "the turret again" : "then the ring");
        auto& config = Defaults<ShooterBossConfig>();
        config.initialState = ShooterInitialState::WavyTurret;
        config.wavyTurretToBouncyWave = 0;
        config.wavyTurretToRingOfDeath = again ? 0.f : 1.f;
        config.wavyTurretToWavyTurret = again ? 1.f : 0.f;
        const Entity shooter = SpawnEnemy("boss_shooter");
        const Animator& puppet = ViewOf(shooter).Find<Animator>("puppet");
        ASSERT_FALSE(PlayUntil<SpawnRigidbodyBulletRequest>().empty());
        // Ends halfway through the end delay, when the window has closed and no more shots come,
        // yet the shooting clip must still be on. The second Play goes 0.2 s past the delay, into
        // the attack that follows.
        Play(config.wavyTurretDuration + config.wavyTurretEndDelay / 2);
        EXPECT_EQ(puppet.CurrentClip(), "Boss_Shooter_Attack_Shoot") << "through the end delay";
        Play(config.wavyTurretEndDelay / 2 + 0.2f);
        EXPECT_EQ(puppet.CurrentClip(), again ? "Boss_Shooter_Attack_Shoot" : "Boss_Shooter_Idle 2");
        Hurt(shooter, FullHealth);
        Play(5);
    }
}

TEST_F(BossTest, AFrozenShootersFireGoesOnWhereItStoppedOnceItThaws) {
    // Each attack followed by itself: the ice that holds the first one puts off every later shot by as long as it held.
    auto& config = Defaults<ShooterBossConfig>();
    config.bouncyWaveToRingOfDeath = config.bouncyWaveToWavyTurret = config.ringToBouncyWave = 0;
    config.ringToWavyTurret = config.wavyTurretToBouncyWave = config.wavyTurretToRingOfDeath = 0;
    for (const ShooterInitialState attack :
         {ShooterInitialState::BouncyWave, ShooterInitialState::RingOfDeath, ShooterInitialState::WavyTurret}) {
        config.initialState = attack;
        std::vector<int> twelfthShot;
        for (const int frozenFrames : {0, 40}) {
            const Entity shooter = SpawnEnemy("boss_shooter");
            std::vector<int> shots;
            for (int frame = 0; frame < 3000 && shots.size() < 12; ++frame) {
                // The ice comes 20 frames after the first shot, whenever that was, so it meets
                // both runs at the same point of the attack. With 0 frozen frames it is taken off
                // again before the frame is played.
                if (!shots.empty() && frame == shots.front() + 20)
                    world.Set(shooter, FreezingComponent{.timeRemaining = 100});
                if (!shots.empty() && frame == shots.front() + 20 + frozenFrames)
                    world.Remove<FreezingComponent>(shooter);
                Play(FrameTime);
                if (!Take<SpawnRigidbodyBulletRequest>().empty()) shots.push_back(frame);
            }
            ASSERT_EQ(shots.size(), 12u);
            twelfthShot.push_back(shots.back());
            Hurt(shooter, FullHealth);
            Play(4);
        }
        // The twelfth shot is compared and not the next one, so the whole 40 frames must be
        // carried through all later intervals and attacks without loss.
        EXPECT_EQ(twelfthShot[1] - twelfthShot[0], 40) << static_cast<int>(attack);
    }
}

TEST_F(BossTest, TheRobotsHeadAndBodyShareTheSecondPool) {
    const Entity body = SpawnEnemy("boss_robot", {4, 4});
    Play(2);
    // Half the health brings the body down without killing it, and 1.4 s later the head is out. It
    // appears at the centre of the arena, not at the body's place at {4, 4}.
    Hurt(body, FullHealth / 2);
    Play(1.4f);
    const Entity head = enemies.First();
    ASSERT_NE(head, body);
    EXPECT_EQ(PositionOf(head), Vec2{});
    EXPECT_FALSE(world.Has<IsDeadTagComponent>(body));

    // The body's revival plays out first, then its death.
    Hurt(head, FullHealth / 2);
    Play(2.5f);
    EXPECT_TRUE(enemies.IsEmpty());
}

TEST_F(BossTest, TheRobotsBodyPlaysItsRevivalThroughWhenThePoolEmptiesMeanwhile) {
    const Entity body = SpawnEnemy("boss_robot", {4, 4});
    const Animator& puppet = ViewOf(body).Find<Animator>("puppet");
    Play(2);
    Hurt(body, FullHealth / 2);
    Play(1.4f);
    ASSERT_EQ(puppet.CurrentClip(), "Robobot_Body_Revive");

    Hurt(enemies.First(), FullHealth / 2);
    Play(0.2f);
    // The body counts as dead as soon as the pool is empty, while its puppet goes on with the
    // revival. The death clip may start only after that has ended, so the tag and the clip are
    // checked separately.
    EXPECT_TRUE(world.Has<IsDeadTagComponent>(body));
    EXPECT_EQ(puppet.CurrentClip(), "Robobot_Body_Revive");
    Play(0.5f);
    EXPECT_EQ(puppet.CurrentClip(), "Robobot_Body_Death");
}

TEST_F(BossTest, ABlobSplitsSidewaysAndTheLastGenerationLeavesWorms) {
    // With one split allowed, the first children are already the last generation, and killing them
    // brings worms instead of more blobs.
    Defaults<BouncerBossConfig>().maxSplits = 1;
    const Entity blob = SpawnEnemy("boss_bouncer");
    Play(0.5f);
    Hurt(blob, FullHealth);
    Play(0.7f);
    ASSERT_EQ(enemies.Count(), 2);
    for (auto [child] : enemies) {
        EXPECT_EQ(world.Get<HealthComponent>(child).amount, FullHealth / 2);
        // Only the size of the vertical part is checked, since the children may go up or down.
        EXPECT_NEAR(std::abs(world.Get<BouncerBossComponent>(child).direction.y), 1.4f, 0.05f);
        EXPECT_FLOAT_EQ(ViewOf(child).Scale().x, 1.4f);
        Hurt(child, FullHealth);
    }
    Play(0.7f);
    EXPECT_EQ(Filter<BouncerWormComponent>(world).Count(), 2);
    // Two enemies in all besides the two worms counted above would be four, so the split blobs
    // must have left the count by now.
    EXPECT_EQ(enemies.Count(), 2);
}

TEST_F(BossTest, ABlobGoesAFrameAfterItsSplitWhenItsDeathEndsInTheNextFrame) {
    // A death of 2.5 frames on one clock: the split is due 1.25 frames in, and the end 2.5 frames in.
    auto& config = Defaults<BouncerBossConfig>();
    // The split falls into the second frame of the death and the end into the third, one frame
    // apart. If the end were timed from the frame that made the split, it would be due at 2 + 1.25
    // = 3.25 frames, and the gap would be 2.
    config.deathDuration = 2.5f * FrameTime;
    const Entity blob = SpawnEnemy("boss_bouncer");
    Play(0.5f);
    Hurt(blob, FullHealth);
    int split = 0;
    int gone = 0;
    for (int frame = 1; frame <= 20 && gone == 0; ++frame) {
        Play(FrameTime);
        if (split == 0 && enemies.Count() > 1) split = frame;
        if (!world.IsAlive(blob)) gone = frame;
    }
    ASSERT_GT(split, 0);
    // Only the distance between the two is compared, so the test does not depend on how many
    // frames pass between the blow and the start of the death.
    EXPECT_EQ(gone - split, 1);
}

TEST_F(BossTest, ABlobSplitsOnlyIntoTwoFourOrEight) {
    Defaults<BouncerBossConfig>().maxSplits = 1;
    // A count of 3 or 6 brings no children at all; it is not rounded to the nearest count that
    // works. No worms may appear in their place either.
    for (const auto& [count, children] : {std::pair{4, 4}, {8, 8}, {3, 0}, {6, 0}}) {
        Defaults<BouncerBossConfig>().childCount = count;
        const Entity blob = SpawnEnemy("boss_bouncer");
        Play(0.5f);
        Hurt(blob, FullHealth);
        Play(0.7f);
        EXPECT_EQ(enemies.Count(), children) << count;
        EXPECT_EQ(Filter<BouncerWormComponent>(world).Count(), 0) << count;
        for (auto [child] : enemies) world.Add<IsDestroyedComponent>(child);
        Play(0.1f);
    }
}

TEST_F(BossTest, AWormInACorridorTurnsBackAndDashesAtTheHero) {
    auto& config = Defaults<BouncerWormConfig>();
    config.usePlayableAreaService = false;
    // The worm keeps to a rectangle of its own here instead of the boss arena. One unit of height
    // leaves it hardly any way but along the row.
    config.rectangleHeight = 1;
    world.Get<MovementComponent>(hero).worldPosition = {3, 0};
    const Entity worm = SpawnEnemy("enemy_bouncer_minion");
    std::set<std::pair<bool, float>> seen;
    for (int frame = 0; frame < 1200; ++frame) {
        Step();
        const auto& motion = world.Get<BouncerWormComponent>(worm);
        // Each pair holds whether the worm is dashing and its horizontal direction. A set keeps
        // each combination once, however many frames it lasts. The crawl must have gone both ways,
        // while a dash either way is enough, as the hero may be on either side.
        seen.emplace(motion.isRunning, motion.currentDirection.x);
    }
    EXPECT_TRUE(seen.contains({false, 1}) && seen.contains({false, -1}));
    EXPECT_TRUE(seen.contains({true, 1}) || seen.contains({true, -1}));
}

// A worm faces the way it moves, not the hero: while it rises it keeps the side it faced, and it turns as it crawls.
TEST_F(BossTest, AWormRisesFacingTheSideItFacedAndTurnsOnlyWithItsCrawl) {
    auto& config = Defaults<BouncerWormConfig>();
    config.usePlayableAreaService = false;
    config.rectangleWidth = config.rectangleHeight = 60;
    world.Get<MovementComponent>(hero).worldPosition = {6, 0};
    const Entity worm = SpawnEnemy("enemy_bouncer_minion");
    const Node& flip = ViewOf(worm).Find("flipTransform");
    const float risen = flip.Scale().x;
    Play(0.4f);
    EXPECT_EQ(flip.Scale().x, risen) << "the hero on its right turns no rising worm";
    Play(0.3f);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float heading = world.Get<BouncerWormComponent>(worm).currentDirection.x;
        // The unflipped picture faces left, so a worm going right needs a scale of -1. While it
        // crawls straight up or down the heading is 0 and says nothing about its side, so those
        // frames are skipped.
        if (heading != 0) EXPECT_EQ(flip.Scale().x, heading > 0 ? -1.f : 1.f) << "it faces its crawl";
    }
}

// Ice stops a crawling worm dead and gives it its speed back as it thaws; a worm killed in the ice begins its death
// only then, and goes back to its pool a death's length later.
TEST_F(BossTest, AFrozenWormStandsStillAndDiesOnlyOnceItThaws) {
    auto& config = Defaults<BouncerWormConfig>();
    config.usePlayableAreaService = false;
    config.rectangleWidth = config.rectangleHeight = 60;
    const Entity worm = SpawnEnemy("enemy_bouncer_minion");
    Play(1.5f);
    // A reference to the live component, so the checks below read the current speed without
    // fetching it again.
    const auto& motion = world.Get<BouncerWormComponent>(worm);
    const float speed = motion.currentSpeed;
    ASSERT_GT(speed, 0);
    world.Set(worm, FreezingComponent{.timeRemaining = 100});
    Play(0.5f);
    EXPECT_EQ(motion.currentSpeed, 0);
    const Vec2 held = PositionOf(worm);
    Hurt(worm, FullHealth);
    Play(2);
    EXPECT_EQ(PositionOf(worm), held);
    EXPECT_FALSE(world.Has<IsDestroyedComponent>(worm)) << "no death in the ice";

    world.Remove<FreezingComponent>(worm);
    // A single frame after the thaw, the death clip must already be on and the speed still 0: the
    // worm gets no last stretch of crawling before it dies.
    Step();
    EXPECT_EQ(ViewOf(worm).Find<Animator>("puppet").CurrentClip(), "Bouncer_Minion_Death");
    EXPECT_EQ(motion.currentSpeed, 0);
    Play(config.deathDuration + 0.1f);
    EXPECT_FALSE(world.IsAlive(worm));
}

// The hero is held at one offset from the worm as it crawls: the worm notices it only on its row or column, beyond
// half a unit and within reach, and dashes along the row whenever the hero is within the tolerance of it.
TEST_F(BossTest, AWormDashesOnlyAtAHeroLinedUpWithinReach) {
    struct Case {
        float tolerance;
        Vec2 offset;
        std::optional<Vec2> dash;
    };
    // Within 0.5 of the row {3, 0.2} gives a dash to the right, and {0.1, -4} one down the column.
    // {0.4, 0} is lined up but nearer than half a unit, {6, 0} is out of reach and {2, 2} is on
    // neither line. With a tolerance of 1 the offset {0.2, 0.8} fits row and column alike, and the
    // row wins although the hero is farther away vertically.
    const Case cases[] = {{0.5f, {3, 0.2f}, Vec2(1, 0)},   {0.5f, {0.1f, -4}, Vec2(0, -1)},
                          {0.5f, {0.4f, 0}, std::nullopt}, {0.5f, {6, 0}, std::nullopt},
                          {0.5f, {2, 2}, std::nullopt},    {1, {0.2f, 0.8f}, Vec2(1, 0)}};
    auto& config = Defaults<BouncerWormConfig>();
    config.usePlayableAreaService = false;
    config.rectangleWidth = config.rectangleHeight = 60;
    for (const Case& test : cases) {
        config.playerAlignmentTolerance = test.tolerance;
        const Entity worm = SpawnEnemy("enemy_bouncer_minion");
        std::optional<Vec2> dash;
        for (int frame = 0; frame < 240 && !dash; ++frame) {
            // Done before every step, because the worm moves in each one and the offset would
            // otherwise drift. The cases without a dash run the full 240 frames, so the worm has
            // time to notice the hero.
            world.Get<MovementComponent>(hero).worldPosition =
                world.Get<MovementComponent>(worm).worldPosition + test.offset;
            Step();
            if (const auto& motion = world.Get<BouncerWormComponent>(worm); motion.isRunning)
                dash = motion.currentDirection;
        }
        EXPECT_EQ(dash, test.dash) << test.offset.x << ", " << test.offset.y;
        world.Add<IsDestroyedComponent>(worm);
        Play(0.1f);
    }
}

} // namespace
} // namespace vg
