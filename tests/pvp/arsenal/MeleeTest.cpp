/*
 * Drives the melee system with swing requests and checks whom a swing strikes, in what order, for
 * how much, and when it ends. Swing queues a request and Steps runs the group: an update first
 * advances the swings under way, then starts the ones asked for, so a new swing moves only from
 * the next update on. A swing lives as a component on its fighter plus a separate entity made by
 * the views. Hits and Teeth take the published results, and the World keeps unread ones, so a test
 * may read several steps' worth at once.
 */
#include "combat/common/IEntitySpawner.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Gear.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Runes.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/melee/Pvp_MeleeAttackSystem.h"
#include "pvp/components/CombatMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vg {
namespace {

constexpr float Step = 0.125f; // Exact in binary, so a swing ends on the step it should.
constexpr float FighterRadius = 0.35f;

/// Swing views with no looks: plain entities, each noted.
class PlainViews final : public IEntitySpawner {
public:
    explicit PlainViews(World& world) : _world(world) {}
    // Returns a bare entity and ignores the position. One id is noted per call, so the size of ids
    // tells how many swings have really started.
    Entity SpawnEntity(std::string_view id, Vec2) override {
        ids.emplace_back(id);
        return _world.Create();
    }
    std::vector<std::string> ids;

private:
    World& _world;
};

class MeleeTest : public ::testing::Test {
protected:
    MeleeTest() {
        match = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(77)});
        group.Add(melee);
    }

    // Gives the numbers behind the expected damage: 10 x the melee multiplier 2 = 20 for a first
    // hit, and half of a hit's damage for the tooth it knocks out. The swing lasts 0.5 s, four
    // steps, and reaches 3.
    Entity Fighter(int team, int heroIndex, Vec2 position) {
        WeaponComponent weapon{};
        weapon.weaponType = WeaponType::BaseballBat;
        weapon.pvpMeleeDamageMultiplier = 2;
        weapon.pvpBulletDamageMultiplier = 0.5f;
        weapon.meleeRangeMultiplier = 1;
        weapon.meleeArcAngleMin = 90;
        weapon.meleeArcAngleMax = 180;
        weapon.meleeSwingDuration = 0.5f;
        weapon.meleeSwingDuration360 = 1;
        weapon.meleeFireRateMultiplier = 1;
        weapon.meleeHitDamageBonus = 0.5f;
        const Entity fighter =
            world.CreateWith(Pvp_TeamComponent{team, heroIndex}, MovementComponent{position}, std::move(weapon),
                             DamageStatComponent{10, 10, 1}, ProjectileShapeComponent{"bullet_tooth"});
        world.Set(fighter, FireRateStatComponent{{1, 1}});
        world.Set(fighter, RangeStatComponent{{3, 3}});
        world.Set(fighter, WeaponDamageStatComponent{{1, 1}});
        return fighter;
    }
    void Swing(Entity fighter) { world.Publish(Pvp_StartMeleeAttackRequest{fighter}); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) group.Update(Step);
    }
    Pvp_MatchComponent& State() { return world.Get<Pvp_MatchComponent>(match); }
    // Taking empties the queue, so a call returns only the hits published since the last one.
    std::vector<BulletHitRequest> Hits() {
        const auto taken = world.Consume<BulletHitRequest>();
        return {taken.begin(), taken.end()};
    }
    std::vector<Pvp_SpawnBaseballBulletRequest> Teeth() {
        const auto taken = world.Consume<Pvp_SpawnBaseballBulletRequest>();
        return {taken.begin(), taken.end()};
    }

    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    PlainViews views{world};
    ElementalEffectApplier elements{{world}};
    Entity match;
    // Built from the World, views, config and elements, so it must be declared after all of them.
    Pvp_MeleeAttackSystem melee{world, views, gameplay, elements, FighterRadius};
    SystemGroup group{world};
};

TEST_F(MeleeTest, ASwingSweepsTowardTheNearestOpponentAndHitsEachOnceInBladeOrder) {
    const Entity bat = Fighter(0, 0, {0, 0});
    // Equally far to the right, above and below the aim: the aim goes to the lower hero index.
    const Entity lower = Fighter(1, 2, {2, -0.5f});
    const Entity upper = Fighter(1, 1, {2, 0.5f});
    // Has the lowest hero index but stands 2.5 away against about 2.06 for the other two: distance
    // decides the aim, and the index only breaks ties. It is within reach 3 yet some 166 degrees
    // off the aim, beyond half of even the widest arc, 180.
    const Entity behind = Fighter(1, 0, {-2.5f, 0});
    Fighter(0, 1, {1, 0}); // A teammate in the way is never struck.
    Swing(bat);
    Swing(bat);
    // Copied before the update, so equal states afterwards prove that starting a swing drew no
    // random number.
    Pvp_SeededRng twin = State().rng;
    Steps(1);
    EXPECT_EQ(State().rng.State(), twin.State()) << "no critical stats, no rune: the start draws nothing";
    ASSERT_TRUE(world.Has<MeleeAttackComponent>(bat));
    EXPECT_EQ(views.ids, std::vector<std::string>{"melee_swing"}) << "the second request finds the bat busy";
    const auto& swing = world.Get<MeleeAttackComponent>(bat);
    EXPECT_FALSE(swing.isLeftSide);
    EXPECT_GT(swing.swingDirection.y, 0) << "toward hero 1, not hero 2";
    EXPECT_EQ(swing.damageContext.finalDamage, 20);
    EXPECT_TRUE(swing.damageContext.isBaseballBat);
    // Kept by value, because the component that `swing` refers to is removed when the swing ends
    // and the entity is still checked after that.
    const Entity swingEntity = swing.hitEntity;
    EXPECT_EQ(world.Get<Pvp_BulletOwnerComponent>(swingEntity).owner, bat);
    EXPECT_TRUE(Hits().empty()) << "a swing started in a step is first advanced in the next";

    // A right-facing swing turns clockwise from its upper edge: the upper opponent first, then the lower.
    std::vector<Entity> struck;
    std::vector<int> damage;
    for (int i = 0; i < 4; ++i) {
        Steps(1);
        for (const auto& hit : Hits()) {
            struck.push_back(hit.targetEntity);
            damage.push_back(hit.damageContext.finalDamage);
            EXPECT_EQ(hit.fromEntity, bat);
        }
    }
    EXPECT_EQ(struck, (std::vector<Entity>{upper, lower})) << "never the one behind, nor anyone twice";
    // 20 for the first, then 20 x 1.5 = 30 with the hit bonus of 0.5.
    EXPECT_EQ(damage, (std::vector<int>{20, 30})) << "each later hit of a swing grows by the bonus";
    const auto teeth = Teeth();
    ASSERT_EQ(teeth.size(), 2u);
    EXPECT_EQ(teeth[0].projectileId, "bullet_tooth");
    EXPECT_EQ(teeth[0].excludedEntityId, upper);
    // Half of the 20 that the hit dealt.
    EXPECT_EQ(teeth[0].damageContext.finalDamage, 10);
    // This request names the swing's entity as its source, while the damage hits above name the
    // fighter.
    EXPECT_EQ(world.Consume<EnemyHitRequest>().front().fromEntity, swingEntity);
    EXPECT_FALSE(world.Has<MeleeAttackComponent>(bat)) << "half a second of steps ends the swing";
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(swingEntity));
    (void)behind;
}

TEST_F(MeleeTest, ASwingNeedsAnOpponentThatIsNotOnTopOfTheFighter) {
    const Entity bat = Fighter(0, 0, {0, 0});
    Swing(bat);
    Steps(1);
    EXPECT_FALSE(world.Has<MeleeAttackComponent>(bat)) << "nobody to swing at";
    // Not quite the same spot: a distance this small, though above zero, is already refused as
    // giving no direction.
    Fighter(1, 0, {0.005f, 0});
    Swing(bat);
    Steps(1);
    EXPECT_FALSE(world.Has<MeleeAttackComponent>(bat)) << "standing on the fighter gives no direction";
    // Both refusals come before a view is asked for, so no entity is left behind.
    EXPECT_TRUE(views.ids.empty());
}

TEST_F(MeleeTest, AnOpponentWithinTheInnerRadiusIsHitWhateverItsAngle) {
    const Entity bat = Fighter(0, 0, {0, 0});
    world.Get<WeaponComponent>(bat).meleeInnerRadius = 1;
    Fighter(1, 0, {2, 0});
    const Entity close = Fighter(1, 1, {-0.8f, 0});
    Swing(bat);
    // The first step starts the swing and the second advances it, the earliest a hit can land.
    Steps(2);
    const auto hits = Hits();
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().targetEntity, close) << "on the first advance, though it stands behind";
}

TEST_F(MeleeTest, ASwingThatRolledItsDiagonalsThrowsThreeTeethFromEachOpponentItStrikes) {
    const Entity bat = Fighter(0, 0, {0, 0});
    // A chance of 1 makes the roll certain, so the test doesn't depend on the seed.
    world.Set(bat, PrimalRuneComponent{
                       .extraDiagonalShotChance = 1, .diagonalShotAngle = 30, .diagonalShotDamageBonus = 0.5f});
    const Entity ahead = Fighter(1, 0, {2, 0});
    // Far out of reach and farther than the other at the start, so the swing is aimed at `ahead`,
    // along +x.
    const Entity onTop = Fighter(1, 1, {0, 10});
    Swing(bat);
    Steps(1);
    ASSERT_TRUE(world.Has<MeleeAttackComponent>(bat));
    // Come onto the fighter's own spot once the swing is under way: struck at once, along no direction.
    world.Get<MovementComponent>(onTop).worldPosition = {0, 0};
    // Four steps of 0.125 s run the whole swing, so both opponents have been struck when the teeth
    // are read.
    Steps(4);

    std::vector<Vec2> fromAhead;
    std::vector<Vec2> fromOnTop;
    std::vector<int> damage;
    for (const auto& tooth : Teeth()) {
        (tooth.excludedEntityId == ahead ? fromAhead : fromOnTop).push_back(tooth.normalizedDirection);
        damage.push_back(tooth.damageContext.finalDamage);
    }
    ASSERT_EQ(fromAhead.size(), 3u);
    EXPECT_NEAR(fromAhead[0].x, 1, 1e-5f);
    // The sine of 30 degrees is 0.5; the tooth turned the other way gets the negative.
    EXPECT_NEAR(fromAhead[1].y, 0.5f, 1e-5f) << "turned by +30 degrees first";
    EXPECT_NEAR(fromAhead[2].y, -0.5f, 1e-5f);
    EXPECT_EQ(fromOnTop, (std::vector<Vec2>{{}, {}, {}})) << "the side teeth go too, along no direction";
    // The first opponent struck gives 20 x 0.5 = 10 and side teeth of 10 x 1.5 = 15. The second is
    // hit for 30, which gives 15 and side teeth of 22.5, rounded up to 23.
    EXPECT_EQ(damage, (std::vector<int>{10, 15, 15, 15, 23, 23})) << "the side teeth take the bonus";
}

TEST_F(MeleeTest, SwingsEndWithoutAHitOnceTheRoundStopsAndAskedSwingsAreDropped) {
    const Entity bat = Fighter(0, 0, {0, 0});
    Fighter(1, 0, {0, 2});
    Swing(bat);
    Steps(1);
    // Read now, since the component is gone after the next step.
    const Entity swingEntity = world.Get<MeleeAttackComponent>(bat).hitEntity;
    State().state = Pvp_MatchState::RoundEnded;
    // Asked after the round has ended: the one update below must both end the old swing and refuse
    // this one.
    Swing(bat);
    Steps(1);
    EXPECT_FALSE(world.Has<MeleeAttackComponent>(bat));
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(swingEntity));
    EXPECT_TRUE(Hits().empty());
    // The World keeps what nobody reads, so an empty queue means the system took the ask and threw
    // it away. Left in place, it could start a swing once a round runs again.
    EXPECT_TRUE(world.Consume<Pvp_StartMeleeAttackRequest>().empty());
}

TEST_F(MeleeTest, ASwingWhoseEntityWasTakenBackLeavesTheEntityAloneAndRunsToItsEnd) {
    const Entity bat = Fighter(0, 0, {0, 0});
    Fighter(1, 0, {0, 2});
    Swing(bat);
    Steps(1);
    world.Destroy(world.Get<MeleeAttackComponent>(bat).hitEntity);
    // The freed slot goes to someone else's view, which the swing must not move.
    const Entity other = world.CreateWith(MeleeSwingComponent{.position = {7, 7}});
    // Gives the swing a new position to write to its view, so a swing that took `other` for its
    // own entity would show in the check below.
    world.Get<MovementComponent>(bat).worldPosition = {0, 1};
    Steps(4);
    EXPECT_EQ(world.Get<MeleeSwingComponent>(other).position, (Vec2{7, 7}));
    EXPECT_FALSE(world.Has<IsDestroyedComponent>(other));
    EXPECT_FALSE(world.Has<MeleeAttackComponent>(bat));
}

TEST_F(MeleeTest, TheSwingTakesItsLengthFromTheRateAndItsReachFromTheWeapon) {
    struct Case {
        float rate;
        bool fullCircle;
        float duration;
    };
    const Entity bat = Fighter(0, 0, {0, 0});
    // The expected lengths fit the shorter of the weapon's own duration and the time between
    // attacks, never under 0.2 s. Rate 1 allows 1 s, so 0.5 stands; rate 4 allows 0.25; rate 20
    // allows 0.05, raised to 0.2. A full circle at rate 0.5 allows 2 s but keeps to its 1. Rates
    // of zero and below get the 0.2 too.
    for (const Case& c : {Case{1, false, 0.5f}, Case{4, false, 0.25f}, Case{0, false, 0.2f}, Case{20, false, 0.2f},
                          Case{0.5f, true, 1}, Case{-1, true, 0.2f}}) {
        world.Get<FireRateStatComponent>(bat).effective = c.rate;
        auto& weapon = world.Get<WeaponComponent>(bat);
        weapon.meleeFullCircle = c.fullCircle;
        EXPECT_FLOAT_EQ(Pvp_MeleeAttackSystem::CalculateSwingDuration(world, bat, weapon), c.duration)
            << c.rate << (c.fullCircle ? " full" : "");
    }
    auto& weapon = world.Get<WeaponComponent>(bat);
    weapon.meleeFullCircle = false;
    weapon.meleeRangeMultiplier = 0;
    weapon.meleeAOEMultiplier = 1;
    weapon.meleeArcAngleStep = 200;
    // With the area stat at 2 and a step of 200, the arc would grow from 90 to well past 180 if
    // the maximum didn't hold it.
    world.Set(bat, AOEStatComponent{{1, 2}});
    Fighter(1, 0, {0, 2});
    Swing(bat);
    Steps(1);
    const auto& swing = world.Get<MeleeAttackComponent>(bat);
    // Equality also catches a NaN, which equals nothing. The swing starts although the opponent is
    // 2 away: a start needs someone to aim at, not someone within reach.
    EXPECT_EQ(swing.range, 0) << "no multiplier: no reach, and no NaN";
    EXPECT_EQ(swing.arcAngle, 180) << "the area stat widens the arc up to its maximum";
}

TEST_F(MeleeTest, ASecondAskInOneStepIsDroppedButASwingThatEndedThisStepStartsAgainAtOnce) {
    const Entity bat = Fighter(0, 0, {0, 0});
    Fighter(1, 0, {0, 2});
    Swing(bat);
    Swing(bat);
    Steps(1);
    ASSERT_TRUE(world.Has<MeleeAttackComponent>(bat));
    EXPECT_EQ(views.ids.size(), 1u) << "the second ask finds the fighter busy";

    const Entity first = world.Get<MeleeAttackComponent>(bat).hitEntity;
    // Brings the swing to 0.375 s of its 0.5, so the next advance ends it.
    Steps(3);
    // Accepted only because advances come before asks within an update. The other way round, the
    // fighter would still be busy and the ask dropped.
    Swing(bat);
    Steps(1); // the advance that ends the swing, then the ask
    ASSERT_TRUE(world.Has<MeleeAttackComponent>(bat));
    EXPECT_NE(world.Get<MeleeAttackComponent>(bat).hitEntity, first);
    // Zero also shows that the new swing wasn't advanced in the step that started it.
    EXPECT_EQ(world.Get<MeleeAttackComponent>(bat).swingProgress, 0) << "a new swing, not yet advanced";
    EXPECT_TRUE(world.Get<MeleeAttackComponent>(bat).hitEnemyIds.empty()) << "the last swing's hits are not kept";
    EXPECT_EQ(views.ids.size(), 2u);
}

TEST_F(MeleeTest, OfTwoOpponentsAsNearTheSwingAimsAtTheLowerHeroWhateverTheirOrder) {
    const Entity bat = Fighter(0, 0, {0, 0});
    // Both orders are tried because a search that kept the first or the last of two equals would
    // pass one of them by luck.
    for (const bool lowerFirst : {true, false}) {
        std::vector<Entity> opponents;
        if (lowerFirst) {
            opponents = {Fighter(1, 0, {0, 2}), Fighter(1, 1, {-2, 0})};
        } else {
            opponents = {Fighter(1, 1, {-2, 0}), Fighter(1, 0, {0, 2})};
        }
        Swing(bat);
        Steps(1);
        ASSERT_TRUE(world.Has<MeleeAttackComponent>(bat));
        const auto& swing = world.Get<MeleeAttackComponent>(bat);
        // Exact comparison holds here, as {0, 2} divided by its length 2 has no rounding.
        EXPECT_EQ(swing.swingDirection, (Vec2{0, 1})) << (lowerFirst ? "lower made first" : "lower made last");
        EXPECT_FALSE(swing.isLeftSide) << "straight above faces right";
        Steps(4);
        ASSERT_FALSE(world.Has<MeleeAttackComponent>(bat));
        // The bat stays for the second pass, so the first pair must go, or its opponents would tie
        // with the new ones.
        for (const Entity opponent : opponents) world.Destroy(opponent);
    }
}

} // namespace
} // namespace vg
