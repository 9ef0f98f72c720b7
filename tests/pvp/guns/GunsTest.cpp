/*
 * Steps the guns of a match from the trigger to the explosion and checks shots, volleys, piercing,
 * chains, splashes and the end of flight. A weapon's timer or a published request leads to a
 * bullet, which the flight systems move and the hit system tests against opponents; its hits come
 * out as hit requests, and as events that the following step acts on. Tests count draws by
 * advancing a copy of the match's generator and comparing states. Distances and timers are chosen
 * to come out on whole steps of 0.125 s.
 */
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Gear.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "config/tuning/GameplayConfig.h"
#include "config/tuning/OrbitalConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/guns/Pvp_AutoFireSystem.h"
#include "pvp/guns/Pvp_BulletFlightSystems.h"
#include "pvp/guns/Pvp_EnemyHitSystem.h"
#include "pvp/guns/Pvp_ExplosionSystem.h"
#include "pvp/guns/Pvp_ProjectileHitSystem.h"
#include "pvp/guns/Pvp_SpawnBulletSystem.h"
#include "pvp/sim/PlainEntities.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

constexpr float Step = 0.125f; // Exact in binary, so timers run out on the step they should.
constexpr float FighterRadius = 0.35f;
constexpr int Seed = 4242;

/// The guns of a match on a world of their own, stepped in the order of the match's table.
class GunsTest : public ::testing::Test {
protected:
    GunsTest() {
        // The batch of pending explosions sits on the match entity beside the match's state, so
        // both must exist before the group is stepped.
        match =
            world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(Seed), .arenaHalfWidth = 5, .arenaHalfHeight = 10},
                             Pvp_ExplosionBatchComponent{});
        // With the spawner ahead of movement and hits, a bullet flies and can strike in the same
        // step that makes it. The reaction to a hit event waits for the next step.
        for (System* system :
             std::initializer_list<System*>{&autoFire, &spawner, &scale, &movement, &hits, &onHit, &explosions})
            group.Add(*system);
    }

    Entity Fighter(int team, int heroIndex, Vec2 position) {
        const Entity fighter =
            world.CreateWith(Pvp_TeamComponent{team, heroIndex}, MovementComponent{position}, WeaponComponent{},
                             ProjectileShapeComponent{}, PierceConfigComponent{}, ChainConfigComponent{},
                             DamageStatComponent{100, 100, 1}, KnockbackComponent{});
        world.Set(fighter, FireRateStatComponent{{1, 1}});
        world.Set(fighter, ShotSpeedStatComponent{{20, 20}});
        world.Set(fighter, RangeStatComponent{{30, 30}});
        world.Set(fighter, WeaponDamageStatComponent{{1, 1}});
        world.Set(fighter, AOEStatComponent{{1, 1}});
        world.Set(fighter, AoeDamageStatComponent{{1, 1}});
        return fighter;
    }
    // The weapon is an entity of its own that points to its owner. A zero aim means no target, and
    // the timer of 0.5 s takes four steps of aimed time.
    Entity Weapon(Entity owner, Vec2 aim) {
        return world.CreateWith(Pvp_WeaponInstanceComponent{.owner = owner, .aimDirection = aim, .fireTimer = 0.5f});
    }
    /// A bullet of `owner`'s on its way, as the spawner makes it.
    void Shoot(Entity owner, Vec2 from, Vec2 direction) {
        // Only a request: no bullet exists until the next step. With the fighters' speed of 20 it
        // then covers 20 * 0.125 = 2.5 units a step.
        world.Publish(
            Pvp_SpawnBulletRequest{.owner = owner, .bulletId = "bullet", .position = from, .direction = direction});
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            group.Update(Step);
            // Raised after the update, so all systems of one step see the same tick.
            ++world.Get<Pvp_MatchComponent>(match).tick;
        }
    }
    Pvp_MatchComponent& State() { return world.Get<Pvp_MatchComponent>(match); }
    // Returns the hits of all steps since the last call, not just of the latest one, and doesn't
    // step the world itself. A test that wants only new hits must first take the old ones.
    std::vector<BulletHitRequest> Hits() {
        const auto taken = world.Consume<BulletHitRequest>();
        return {taken.begin(), taken.end()};
    }
    // Counts spent bullets too: they are marked with IsDestroyedComponent but stay in this world,
    // so the number tells how many were ever fired.
    int Bullets() { return Filter<BulletComponent>(world).Count(); }

    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    OrbitalConfig orbitals;
    Scheduler scheduler;
    Router router{scheduler};
    PlainEntities views{world};
    ElementalEffectApplier elements{{world}};
    Entity match;

    Pvp_AutoFireSystem autoFire{world, gameplay, router, 0.45f};
    Pvp_SpawnBulletSystem spawner{world, views, gameplay, elements};
    Pvp_ScaleSystem scale{world, gameplay, orbitals};
    Pvp_BulletMovementSystem movement{world, 2};
    Pvp_ProjectileHitSystem hits{world, FighterRadius};
    Pvp_EnemyHitSystem onHit{world, gameplay};
    Pvp_ExplosionSystem explosions{world, FighterRadius};
    SystemGroup group{world};
};

TEST_F(GunsTest, AWeaponCountsDownOnlyWhileItAimsAndEveryShotDrawsOnceForItsAim) {
    const Entity shooter = Fighter(0, 0, {0, -5});
    const Entity weapon = Weapon(shooter, {});
    Steps(10);
    EXPECT_EQ(Bullets(), 0) << "no target, no time";
    world.Get<Pvp_WeaponInstanceComponent>(weapon).aimDirection = {0, 10};
    world.Get<Pvp_WeaponInstanceComponent>(weapon).fireOffset = {3, 3}; // As an animated rig would have it.
    // Copied after the idle steps and before the timer runs, as the reference for counting draws.
    Pvp_SeededRng twin = State().rng;
    Steps(3);
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(State().rng.State(), twin.State()) << "nothing drawn before the shot";
    // The fourth aimed step brings the timer from 0.5 to 0. The ten steps before, without an aim,
    // took nothing off it.
    Steps(1);
    EXPECT_EQ(Bullets(), 1) << "half a second of aimed time";
    const Vec2 start = world.Get<BulletPositionComponent>(Filter<BulletComponent>(world).First()).prevPosition;
    EXPECT_FLOAT_EQ(start.x, 0) << "from the hand along the aim, whatever the rig shows";
    // The aim was {0, 10}, yet the bullet starts just 0.45 ahead of the shooter: the aim gives the
    // direction, its length doesn't count.
    EXPECT_FLOAT_EQ(start.y, -5 + 0.45f);
    twin.NextUInt();
    EXPECT_EQ(State().rng.State(), twin.State()) << "one draw for a perfect aim, and no critical stats to roll";
    EXPECT_FLOAT_EQ(world.Get<Pvp_WeaponInstanceComponent>(weapon).fireTimer, 1);

    world.Get<FireRateStatComponent>(shooter).effective = 0;
    // 12 steps take 1.5 s off a timer of 1, so it stands at -0.5 when the rate returns.
    Steps(12);
    EXPECT_EQ(Bullets(), 1) << "no rate, no shot";
    twin = State().rng;
    world.Get<FireRateStatComponent>(shooter).effective = 1;
    Steps(1);
    EXPECT_EQ(Bullets(), 2) << "the timer ran on below zero, so the first step with a rate fires";
}

TEST_F(GunsTest, AVolleyRollsOnceForItsDamageAndTwiceForEachPellet) {
    const Entity shooter = Fighter(0, 0, {0, -5});
    // Having both critical stats is what makes a volley roll for a critical hit. The chance is 0,
    // but the roll still draws.
    world.Set(shooter, CriticalHitChanceStatComponent{{0, 0}});
    world.Set(shooter, CriticalHitDamageStatComponent{{2, 2}});
    auto& gun = world.Get<WeaponComponent>(shooter);
    gun.weaponType = WeaponType::Shotgun;
    gun.shotgunBulletCount = 4;
    gun.shotgunSpreadAngle = 30;
    Weapon(shooter, {0, 10});
    Pvp_SeededRng twin = State().rng;
    Steps(4);
    EXPECT_EQ(Bullets(), 4);
    // One draw for the aim, one for the critical roll and two for each of four pellets: 10 in all.
    for (int draw = 0; draw < 1 + 1 + 4 * 2; ++draw) twin.NextUInt();
    EXPECT_EQ(State().rng.State(), twin.State()) << "aim, critical roll, and a turn and a speed for each pellet";

    gun.shotgunBulletCount = 0;
    twin = State().rng;
    // The timer was set to 1 s by the first volley, so eight steps bring exactly one more.
    Steps(8);
    twin.NextUInt();
    twin.NextUInt();
    EXPECT_EQ(State().rng.State(), twin.State()) << "a volley of none still rolls its aim and its damage";
}

TEST_F(GunsTest, AShotStrikesTheNearestOpponentOnItsWayAndTheLowerHeroIndexOfTwoAsNear) {
    const Entity shooter = Fighter(0, 0, {0, -5});
    Fighter(0, 1, {0, -2}); // A friend in the way is passed through.
    const Entity second = Fighter(1, 2, {0.1f, 1});
    // Created after second, so it can't win by order of creation, only by its hero index.
    const Entity first = Fighter(1, 1, {-0.1f, 1});
    // Has the lowest hero index but stands farther off: the index decides only between opponents
    // equally near.
    Fighter(1, 0, {0, 4});
    Shoot(shooter, {0, -4}, {0, 1});
    // The shot goes from y = -4 to -1.5 in the first step, past the friend, and to 1 in the
    // second, where it meets the pair.
    Steps(2);
    const auto struck = Hits();
    ASSERT_EQ(struck.size(), 1U);
    EXPECT_EQ(struck[0].targetEntity, first) << "as near as " << second.index << ", with the lower hero index";
    EXPECT_EQ(struck[0].fromEntity, shooter);
    EXPECT_EQ(struck[0].damageContext.finalDamage, 100);
    EXPECT_EQ(world.Events<Pvp_EnemyHitEvent>().size(), 0U) << "seen from the next step on";
    Steps(1);
    ASSERT_EQ(world.Events<Pvp_EnemyHitEvent>().size(), 1U);
    EXPECT_EQ(world.Events<Pvp_EnemyHitEvent>()[0].owner, shooter);
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(Filter<BulletComponent>(world).First())) << "spent at its first hit";
}

TEST_F(GunsTest, APiercingBulletStrikesAllOnItsStepAndIsSpentOnlyAfterThem) {
    const Entity shooter = Fighter(0, 0, {0, -5});
    world.Get<PierceConfigComponent>(shooter).itemMaxAmount = 2;
    // 100 * 0.125 = 12.5 units a step, so the bullet passes y = 1, 2 and 3 in one step. The pierce
    // limit is applied after the step's hits, which is how three can be struck over a limit of
    // two.
    world.Get<ShotSpeedStatComponent>(shooter).effective = 100;
    for (int index = 0; index < 3; ++index) Fighter(1, index, {0, 1 + static_cast<float>(index)});
    Shoot(shooter, {0, -4}, {0, 1});
    Steps(1);
    EXPECT_EQ(Hits().size(), 3U) << "three in one step, over a limit of two";
    const Entity bullet = Filter<MultipleHitComponent>(world).First();
    EXPECT_EQ(world.Get<MultipleHitComponent>(bullet).pierced, 3);
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(bullet));
    EXPECT_EQ(world.Consume<ApplyImpaleRequest>().size(), 3U);
}

TEST_F(GunsTest, AChainJumpsToTheNearestOpponentNotYetStruckInTheNextStep) {
    const Entity shooter = Fighter(0, 0, {0, -5});
    world.Get<ChainConfigComponent>(shooter).itemMaxAmount = 2;
    const Entity first = Fighter(1, 0, {0, 0});
    // 3 from the first target against 4 for the other opponent, so the jump goes here.
    const Entity near = Fighter(1, 1, {3, 0});
    Fighter(1, 2, {-4, 0});
    Shoot(shooter, {0, -4}, {0, 1});
    Steps(2);
    ASSERT_EQ(Hits().size(), 1U);
    Steps(1);
    // The bullet that struck first is spent but still in the world, so it has to be filtered out
    // to leave only the new link.
    const Filter<ChainComponent> link(world, Without<IsDestroyedComponent>);
    ASSERT_EQ(link.Count(), 1);
    EXPECT_EQ(world.Get<ChainComponent>(link.First()).chained, 1);
    // Without this exclusion the link, which starts at the fighter just struck, could strike it
    // again.
    EXPECT_TRUE(world.Get<BulletCollisionComponent>(link.First()).excludedEntityIds.contains(first));
    Steps(2);
    const auto struck = Hits();
    ASSERT_EQ(struck.size(), 1U);
    EXPECT_EQ(struck[0].targetEntity, near);
    // 100 * 0.7 = 70 after one jump.
    EXPECT_EQ(struck[0].damageContext.finalDamage, 70) << "each jump keeps the chain's share";
}

TEST_F(GunsTest, SplashesOfOneOwnerInOneCellGoOffTogetherAndLoneOnesTwoStepsLater) {
    const Entity owner = Fighter(0, 0, {0, -8});
    const Entity target = Fighter(1, 0, {1, 1});
    const auto splash = [&](Vec2 at, Entity spared = {}) {
        world.Publish(Pvp_ExplosionRequest{.owner = owner,
                                           .position = at,
                                           .radius = 1.5f,
                                           .damageContext = DamageContext::Default(10),
                                           .excludeEntityId = spared});
    };
    splash({1, 1});
    Steps(2);
    EXPECT_TRUE(Hits().empty());
    Steps(1);
    const auto late = Hits();
    ASSERT_EQ(late.size(), 1U);
    EXPECT_TRUE(late[0].damageContext.isAoe);

    // The fifth splash in one cell sets the batch off at once, without the wait of a lone one. The
    // first spares the target, so the single merged hit carries 4 * 10 = 40.
    for (int i = 0; i < 5; ++i) splash({1.2f, 1}, i == 0 ? target : Entity{});
    Steps(1);
    const auto merged = Hits();
    ASSERT_EQ(merged.size(), 1U) << "at the fifth";
    EXPECT_EQ(merged[0].damageContext.finalDamage, 40) << "less the one that spared it";
    // One picture for the lone splash and one for the merged five, not one for each request.
    EXPECT_EQ(world.Consume<Pvp_SpawnSplashZoneRequest>().size(), 2U);

    // Both are near enough to strike the target at x = 1: 1.4 and 1.6 away, within the radius of
    // 1.5 plus the fighter's 0.35. An empty result therefore means that they were dropped, not
    // that they missed.
    splash({2.4f, 1});
    splash({2.6f, 1});
    State().state = Pvp_MatchState::RoundEnded;
    Steps(3);
    State().state = Pvp_MatchState::Running;
    // Three steps are as many as a lone splash needs, so any that had outlived the break would go
    // off here.
    Steps(3);
    EXPECT_TRUE(Hits().empty()) << "two cells, both lost with the round";
}

TEST_F(GunsTest, OnceTheRoundIsOverHitsAndTheirBulletsAreDroppedButShotsStillFly) {
    const Entity shooter = Fighter(0, 0, {0, -5});
    world.Get<ChainConfigComponent>(shooter).itemMaxAmount = 2;
    Fighter(1, 0, {0, 0});
    Fighter(1, 1, {3, 0});
    Shoot(shooter, {0, -4}, {0, 1});
    Steps(2);
    ASSERT_EQ(Hits().size(), 1U);
    // Set between the hit and the step that would make its jump, so the jump is already due when
    // the round ends.
    State().state = Pvp_MatchState::RoundEnded;
    Shoot(shooter, {0, -4}, {0, 1});
    // Long enough for the new shot to fly 7.5 units, from y = -4 right through the opponent at 0.
    Steps(3);
    EXPECT_EQ(Filter<ChainComponent>(world, Without<IsDestroyedComponent>).Count(), 1) << "the new shot, and no jump";
    EXPECT_TRUE(Hits().empty()) << "bullets in flight strike nothing";
}

TEST_F(GunsTest, ABulletEndsBeyondTheArenaOrAtItsRangeWhereTheRangeRanOut) {
    // Made without the spawner, to set place and range directly. A speed of 8 moves them 8 * 0.125
    // = 1 unit a step.
    const auto bullet = [&](float x, float range) {
        return world.CreateWith(BulletPositionComponent{{x, 0}, {x, 0}}, BulletVelocityComponent{{8, 0}},
                                BulletRangeComponent{.maxDistance = range});
    };
    const Entity onTheEdge = bullet(6, 100); // Ends on x = 5 + 2 exactly.
    // Ends at 7.001, just past the edge. Only a bullet strictly beyond the arena and its margin of
    // 2 is ended.
    const Entity beyond = bullet(6.001f, 100);
    const Entity spent = bullet(0, 0.5f);
    Steps(1);
    EXPECT_FALSE(world.Has<IsDestroyedComponent>(onTheEdge));
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(beyond));
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(spent));
    EXPECT_FLOAT_EQ(world.Get<BulletPositionComponent>(spent).position.x, 0.5f) << "put back to where its range ended";
    // The distance keeps the whole step of 1, although the position was cut back to the range of
    // 0.5.
    EXPECT_FLOAT_EQ(world.Get<BulletRangeComponent>(spent).distanceTraveled, 1);
}

TEST_F(GunsTest, BulletsThatComeOfHitsTakeTheOwnersSpeedAndRangeWhereTheyAskForNone) {
    const Entity owner = Fighter(0, 0, {0, -5});
    Pvp_SpawnChainedBulletRequest link;
    link.owner = owner;
    // Not of unit length on purpose: the link's direction is multiplied by the speed without
    // normalising, 2 * 20 = 40.
    link.direction = {0, 2};
    link.newRange = 4;
    world.Publish(link);
    Pvp_SpawnSplittedBulletRequest fragment;
    // No range is set on the fragment, so it takes the owner's 30, while the link keeps the 4 it
    // asks for.
    fragment.owner = owner;
    fragment.direction = {1, 0};
    world.Publish(fragment);
    Steps(1);
    std::vector<std::pair<Vec2, float>> flights;
    for (auto [entity, velocity, range] : Filter<BulletVelocityComponent, BulletRangeComponent>(world))
        flights.emplace_back(velocity.direction, range.maxDistance);
    ASSERT_EQ(flights.size(), 2U);
    // The fragment comes first although it was published second, so these two checks depend on the
    // order in which the filter visits the bullets.
    EXPECT_EQ(flights[0], std::pair(Vec2{20, 0}, 30.f)) << "the fragment: the owner's speed and range";
    EXPECT_EQ(flights[1], std::pair(Vec2{0, 40}, 4.f)) << "the link: its direction as it stands, times the speed";
}

} // namespace
} // namespace vg
