/*
 * Checks damage from the moment a hit is asked for to the health, loot, status effects, deaths and
 * numbers that come of it. A test adds just the systems it is about to a bare world with one hero,
 * sets components to choose the case, publishes requests and steps the frames. It then reads
 * components back or takes the requests that the systems have left behind. Where a result leaves
 * the world through an interface, a small logging fake stands in for it. Tests of burns, poison,
 * freezes and shocks leave the damage path out, so that their hits stay in the world to be taken
 * and counted.
 */
#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "battle/context/EnemyFinder.h"
#include "battle/context/RunHandlers.h"
#include "battle/damage/DamageNumberSystem.h"
#include "battle/damage/DamageSystem.h"
#include "battle/damage/DamageUpdateSystem.h"
#include "battle/damage/DebuffSystems.h"
#include "battle/damage/DefenceSystems.h"
#include "battle/damage/ElementSystems.h"
#include "battle/damage/EndingSystems.h"
#include "battle/damage/HealingSystems.h"
#include "battle/damage/HealthSystem.h"
#include "battle/damage/HeroContactSystems.h"
#include "battle/damage/LootDropper.h"
#include "combat/components/Areas.h"
#include "combat/components/Gear.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Pickups.h"
#include "combat/components/Runes.h"
#include "combat/damage/HitResolution.h"
#include "combat/views/PoolableFx.h"
#include "combat/views/ViewCatalog.h"
#include "engine/scene/Scene.h"
#include "tests/battle/support/SystemFixture.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace vg {
namespace {

using testing::Contains;
using testing::ElementsAre;

// An ordinary hit of the given damage with the execute mark set on it, which is what makes the
// damage numbers queue it instead of merging it.
DamageContext Executed(int damage) {
    DamageContext hit = DamageContext::Default(damage);
    hit.isExecute = true;
    return hit;
}

struct DamageTest : SystemFixture {
    DamageTest() {
        // Current health is a share of the maximum, not an amount: 1 is full, and one point out of
        // 200 is 1/200. Tests that read HeroHealth compare against such shares.
        world.Set(hero, HealthStatComponent{1, 200, 200});
        world.Set(hero, FireRateStatComponent{{2, 2}});
        world.AddAll<DamageCooldownComponent, RevivalComponent>(hero);
        battle.Add<LootDropper>();
        battle.Add<EnemyFinder>();
    }

    // Needed by tests that follow a hit through to lost health. It must stay out of tests that use
    // TicksOn, which counts the hit requests that nothing has yet handled.
    void AddDamagePath() {
        AddSystem<DamageSystem>();
        AddSystem<InvulnerabilitySystem>();
        AddSystem<PlayerDodgeSystem>();
        AddSystem<HealthSystem>();
    }
    void Shoot(Entity target, int damage) { world.Publish(BulletHitRequest{DamageContext::Default(damage), target}); }
    std::int64_t HealthOf(Entity enemy) { return world.Get<HealthComponent>(enemy).amount; }
    float HeroHealth() { return world.Get<HealthStatComponent>(hero).current; }

    /// The damage of each hit that lands on `enemy` in the coming seconds.
    std::vector<int> TicksOn(Entity enemy, float seconds) {
        // Hits on other enemies are taken and dropped along with those on this one, so a second
        // call reports only what landed since the first. Two enemies can't be read over the same
        // stretch of time by calling this twice.
        RunSeconds(seconds);
        std::vector<int> ticks;
        for (const auto& hit : Take<BulletHitRequest>())
            if (hit.targetEntity == enemy) ticks.push_back(hit.damageContext.finalDamage);
        return ticks;
    }

    // Members are initialised before the constructor's body runs, wherever they are declared, so
    // the hero already exists when the constructor gives it its components.
    Entity hero = AddHero();
};

TEST_F(DamageTest, BonusesAddUpAndBrittlenessMultipliesAfterThem) {
    const Entity enemy = AddEnemy({});
    // The bonuses of 9 must not count, and would show at once if they did: the enemy is at full
    // health, not wounded, and of the two weakenings only the exposure is given time to run.
    world.Set(hero, AmuletComponent{.fullHpEnemyDamageBonus = 0.25f, .woundedEnemyDamageBonus = 9});
    world.Set(enemy, WeakenedComponent{.impaleDamageBonus = 9, .exposeDamageBonus = 0.25f, .exposeTimeRemaining = 1});
    world.Set(enemy, FreezingComponent{.timeRemaining = 1, .brittleDamageMultiplier = 1.1f});
    // 100 × (1 + 0.25 + 0.25) = 150, and 150 × 1.1 = 165. The hit of 3 shows that each step ends
    // in a whole number: 4.5 becomes 5, then 5.5 becomes 6, where a single multiplication by 1.65
    // would give 5. The largest hit stays at INT_MAX instead of overflowing.
    EXPECT_EQ(ResolveHit(world, hero, enemy, DamageContext::Default(100)).finalDamage, 165);
    EXPECT_EQ(ResolveHit(world, hero, enemy, DamageContext::Default(3)).finalDamage, 6);
    EXPECT_EQ(ResolveHit(world, hero, enemy, DamageContext::Default(INT_MAX)).finalDamage, INT_MAX);
}

TEST_F(DamageTest, OnlyACriticalHitExecutesAndNeverABoss) {
    world.Set(hero, PrimalRuneComponent{.critExecuteHpThreshold = 0.2f});
    struct Case {
        int health;
        bool critical, boss;
        int damage;
    };
    // The enemy's maximum is 100, so a threshold of 0.2 includes a health of 20 and leaves out 21.
    // An execute deals exactly the health that is left, 20, while an ordinary hit here deals its
    // 1. With health already below zero the execute deals 0, never a negative amount.
    for (const Case c : {Case{20, true, false, 20},
                         {21, true, false, 1},
                         {20, false, false, 1},
                         {20, true, true, 1},
                         {-5, true, false, 0}}) {
        const Entity enemy = AddEnemy({});
        world.Set(enemy, HealthComponent{c.health});
        if (c.boss) world.Add<BossTagComponent>(enemy);
        EXPECT_EQ(ResolveHit(world, hero, enemy, DamageContext(1, 1, c.critical, false, false)).finalDamage, c.damage)
            << c.health;
    }
}

TEST_F(DamageTest, AKillDropsItsLootAndExplodesOnceHoweverManyHitsLand) {
    AddDamagePath();
    AddSystem<DamageUpdateSystem>();
    world.Set(hero, XPPlayerComponent{1.5f});
    world.Set(hero, CorpseExplosionComponent{0.5f});
    world.Set(hero, AoeDamageStatComponent{{1, 1}});
    world.Add<AOEStatComponent>(hero);
    const Entity enemy = AddEnemy({}, 10);
    world.Set(enemy, DropXPComponent{3});
    // The first hit leaves 6 of the 10 health, the second kills, and the third finds the enemy
    // dead: hence one gem, one blast and two damage numbers. The total dealt counts the damage of
    // the hits and not the health lost, and 4 + INT_MAX has to stop at INT_MAX.
    for (const int damage : {4, INT_MAX, 5}) Shoot(enemy, damage);
    Step();

    const auto gems = Take<SpawnXPRequest>();
    const auto blasts = Take<SpawnAreaOfEffectRequest>();
    ASSERT_EQ(gems.size(), 1u);
    ASSERT_EQ(blasts.size(), 1u);
    // The hero's multiplier applies to the dropped experience: 3 × 1.5 = 4.5, which becomes 4.
    EXPECT_EQ(gems[0].xp, 4);
    EXPECT_EQ(blasts[0].damageContext.finalDamage, 5);
    EXPECT_EQ(Take<DamageNumberRequest>().size(), 2u);
    EXPECT_EQ(world.Get<GameDataComponent>(hero).totalDamageDealt, INT_MAX);
}

TEST_F(DamageTest, ABossesPiecesDieWithTheirPoolAndTakeTheirOwnMinionsAlong) {
    AddDamagePath();
    AddSystem<OwnerCleanupSystem>();
    const Entity pool = world.CreateWith(HealthComponent{50});
    const Entity head = AddEnemy({}), body = AddEnemy({}), minion = AddEnemy({}), stranger = AddEnemy({});
    // Both pieces send their damage to one pool of 50, so a hit of 50 on the head empties it and
    // kills the body too, though nothing struck the body.
    for (const Entity piece : {head, body}) world.Set(piece, DamageRedirectComponent{pool, true});
    world.Set(minion, OwnerComponent{body});
    // This owner has the body's index but a later generation, so it names a different entity that
    // happens to reuse the slot. Comparing indices alone would kill the stranger along with the
    // body.
    world.Set(stranger, OwnerComponent{Entity{body.index, body.generation + 1}});
    Shoot(head, 50);
    Step();
    for (const Entity dead : {head, body, minion}) EXPECT_TRUE(world.Has<IsDeadTagComponent>(dead));
    EXPECT_FALSE(world.Has<IsDeadTagComponent>(stranger));
}

TEST_F(DamageTest, OwnershipIsClearedOneLevelAFrame) {
    AddSystem<OwnerCleanupSystem>();
    const Entity boss = AddEnemy({}), minion = AddEnemy({});
    const Entity bossShot = world.CreateWith(OwnerComponent{boss});
    // Made after its owner, so that it comes later in the walk over the owned.
    const Entity minionShot = world.CreateWith(OwnerComponent{minion});
    world.Set(minion, OwnerComponent{boss});
    world.Add<IsDeadTagComponent>(boss);
    Step();
    // An owned shot is destroyed, while an owned enemy is marked dead. The minion's mark, set in
    // this step, doesn't yet reach what the minion owns; its shot goes in the next step, which
    // then finds a dead owner.
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(bossShot));
    EXPECT_TRUE(world.Has<IsDeadTagComponent>(minion));
    EXPECT_FALSE(world.Has<IsDestroyedComponent>(minionShot));
    Step();
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(minionShot));
}

TEST_F(DamageTest, TheHeroTakesOneReducedHitPerCooldownAndThornsAnswerIt) {
    AddDamagePath();
    world.Set(hero, IronRuneComponent{.runeDamageReduction = 0.25f});
    world.Set(hero, BodyArmourComponent{.thornsDamageMultiplier = 0.5f});
    world.Set(hero, DamageStatComponent{15, 15});
    const Entity enemy = AddEnemy({});
    // Three touches in three frames count as one, because the first starts the hero's cooldown.
    // The hit is reduced to 40 × 0.75 = 30, which is 0.15 of 200 health and leaves 0.85. Thorns
    // answer that one hit with half of the hero's damage, 7.5, which becomes 8 and leaves the
    // enemy 92 of its 100.
    for (int frame = 0; frame < 3; ++frame) {
        world.Publish(CollisionRequest{enemy, 40, hero});
        Step();
    }
    EXPECT_FLOAT_EQ(HeroHealth(), 0.85f);
    EXPECT_EQ(HealthOf(enemy), 92);
}

// A request lengthens the window and never shortens it; one event a frame carries the final window, and the belt's
// boost lasts exactly as long as the window.
TEST_F(DamageTest, AnInvulnerabilityRequestOnlyLengthensTheWindowAndTheBerserkBoostFollowsIt) {
    AddSystem<InvulnerabilitySystem>();
    world.Set(hero, BeltComponent{.berserkDamageMultiplier = 1.5f});
    world.Set(hero, WeaponComponent{.bulletDamageMultiplier = 2, .meleeDamageMultiplier = 4});
    std::vector<float> events;
    const auto onWindow = Get<Router>().Subscribe<InvulnerabilityTriggeredEvent>(
        [&](const InvulnerabilityTriggeredEvent& event) { events.push_back(event.duration); });
    const auto window = [&] { return world.Get<DamageCooldownComponent>(hero).invulnerabilityTimer; };
    const auto& weapon = world.Get<WeaponComponent>(hero);

    // Four requests in one frame end in a single window of 3, the longest of them. Zero and
    // negative durations change nothing, and the weapon's multipliers rise by the belt's 1.5: from
    // 2 to 3 and from 4 to 6.
    for (const float duration : {1.f, 3.f, 0.f, -2.f}) world.Publish(ApplyInvulnerabilityRequest{duration});
    Step();
    EXPECT_THAT(events, ElementsAre(3.f));
    EXPECT_FLOAT_EQ(weapon.bulletDamageMultiplier, 3);
    EXPECT_FLOAT_EQ(weapon.meleeDamageMultiplier, 6);

    world.Publish(ApplyInvulnerabilityRequest{0.3f});
    Step();
    EXPECT_EQ(events.size(), 1u);
    // Two steps have run but one frame has gone from the window: the step that opens it takes
    // nothing off. The request for 0.3 is shorter than what is left, so it neither changes the
    // timer nor sends an event.
    EXPECT_FLOAT_EQ(window(), 3 - FrameTime);

    world.Publish(ApplyInvulnerabilityRequest{4});
    Step();
    EXPECT_THAT(events, ElementsAre(3.f, 4.f));

    RunSeconds(4.1f);
    EXPECT_EQ(window(), 0);
    EXPECT_FALSE(world.Get<BeltComponent>(hero).berserkActive);
    // The boost must not have been applied again when the window grew to 4. Two boosts and one
    // removal would leave the bullets at 3 instead of 2. The comparison has a tolerance because
    // raising and lowering a float may not give back the exact value.
    EXPECT_NEAR(weapon.bulletDamageMultiplier, 2, 1e-5f);
    EXPECT_NEAR(weapon.meleeDamageMultiplier, 4, 1e-5f);
}

// Records the source each death is reported with, in order, and does nothing else. In particular
// it doesn't bring the hero back, so a test that needs the hero alive again has to publish the
// resurrection itself.
struct DeathLog final : IDeathHandler {
    void Die(RevivalSource source) override { deaths.push_back(source); }
    std::vector<RevivalSource> deaths;
};

TEST_F(DamageTest, TheBulwarkThenTheSanctuaryStandBetweenTheHeroAndDeath) {
    const auto& run = AddFake<DeathLog, IDeathHandler>();
    AddDamagePath();
    AddSystem<ChapterEndSystem>();
    world.Set(hero, BulwarkComponent{.cooldown = 60, .invulnerabilityDuration = 2});
    // With a chance of 0 the ankh can't save the hero, which keeps luck out of the result and
    // leaves the sanctuary armour as the one revival that works.
    world.Set(hero, IronRuneComponent{.ankhRandomReviveChance = 0});
    world.Set(hero, RevivalComponent{.remainingAnkhReviveChanceCount = 1, .remainingSanctuaryArmorReviveCount = 1});
    const auto smiteAfter = [&](float seconds) {
        RunSeconds(seconds);
        Shoot(hero, 999);
        Step();
    };

    // The first blow triggers the bulwark, which leaves one point of health and 2 seconds of
    // protection. The second comes after 1.5 seconds, inside that window, and does nothing. The
    // third comes a second later, when the protection is over and the bulwark is still in its
    // cooldown of 60, so the hero dies and the sanctuary armour answers.
    smiteAfter(0);
    smiteAfter(1.5f);
    EXPECT_FLOAT_EQ(HeroHealth(), 1 / 200.f);
    smiteAfter(1);
    world.Publish(ResurrectRequest{0.5f});
    // The blow 2 seconds after the resurrection takes nothing from the restored half, so a revived
    // hero is protected for at least that long. Two seconds later the protection is over, no
    // revival is left, and the death is reported with None.
    smiteAfter(2);
    EXPECT_EQ(HeroHealth(), 0.5f);
    smiteAfter(2);
    EXPECT_THAT(run.deaths, ElementsAre(RevivalSource::SanctuaryArmor, RevivalSource::None));
}

TEST_F(DamageTest, EachDeathOfAFrameSpendsItsOwnRevival) {
    const auto& run = AddFake<DeathLog, IDeathHandler>();
    AddSystem<ChapterEndSystem>();
    world.Set(hero, IronRuneComponent{.ankhRandomReviveChance = 0});
    world.Set(hero, RevivalComponent{.remainingAnkhReviveChanceCount = 1, .remainingSanctuaryArmorReviveCount = 1});
    // Both deaths are handled in one step. The second has to see the count that the first has
    // already lowered; otherwise the single sanctuary revival would be reported twice.
    world.Publish(CharacterDeadRequest{});
    world.Publish(CharacterDeadRequest{});
    Step();
    EXPECT_THAT(run.deaths, ElementsAre(RevivalSource::SanctuaryArmor, RevivalSource::None));
    // A chance that was tried and failed is spent as well, so the count is 0 although the ankh
    // never revived anyone.
    EXPECT_EQ(world.Get<RevivalComponent>(hero).remainingAnkhReviveChanceCount, 0);
}

TEST_F(DamageTest, AnEnemysOwnDamageShrinksByEachRunningWeakeningAndRecoversAsEachEnds) {
    AddSystem<WeakenedSystem>();
    world.Set(hero, CoreRuneComponent{.poisonWeakenDamageReduction = 0.2f});
    world.Set(hero, BootsComponent{.maimDamageReduction = 0.3f, .maimDuration = 0.5f});
    const Entity enemy = AddEnemy({});
    world.Set(enemy, WeakenedComponent{.shockDamageReduction = 0.5f, .shockTimeRemaining = 10});
    world.Add<PoisonComponent>(enemy);
    world.Publish(ApplyMaimRequest{enemy});
    world.Publish(ApplyMaimRequest{enemy});
    Step();
    const auto& weak = world.Get<WeakenedComponent>(enemy);
    // The three weakenings multiply and aren't added: 0.8 × 0.5 × 0.7 = 0.28, where adding the
    // reductions of 0.2, 0.5 and 0.3 would leave nothing of the damage.
    EXPECT_NEAR(weak.GetDamageMultiplier(), 0.8f * 0.5f * 0.7f, 1e-6f);
    EXPECT_LE(weak.maimTimeRemaining, 0.5f) << "a second maim refreshes, it doesn't add";

    RunSeconds(0.6f);
    EXPECT_EQ(weak.maimTimeRemaining, 0);
    EXPECT_NEAR(weak.GetDamageMultiplier(), 0.8f * 0.5f, 1e-6f);
    // The poison's share has no timer in this test: it lasts as long as the enemy carries the
    // poison, and goes in the step after the component is removed. The shock, with 10 seconds to
    // run, is what remains.
    world.Remove<PoisonComponent>(enemy);
    Step();
    EXPECT_NEAR(weak.GetDamageMultiplier(), 0.5f, 1e-6f);
}

TEST_F(DamageTest, TheBootsTickAtTheirIntervalAndHealOnlyAWoundedLivingHero) {
    auto& regeneration = AddSystem<RegenerationSystem>();
    world.Set(hero, BootsComponent{.hpRegenAmount = 0.02f, .hpRegenInterval = 1});
    auto& health = world.Get<HealthStatComponent>(hero);
    const auto heals = [&](float seconds) {
        // Calling the system directly lets the test choose the length of each update, down to 0,
        // without any other system taking part.
        regeneration.OnUpdate(seconds);
        std::vector<float> shares;
        for (const auto& heal : Take<HealByPercentageRequest>()) shares.push_back(heal.percentage);
        return shares;
    };

    // One update spends at most one interval, so the timer can be followed through the test: 2.5 −
    // 1 = 1.5 at full health, then 1.5 − 1 = 0.5 with the heal that an update of 0 seconds still
    // gives, then 0.5 + 0.4 = 0.9, too little for another.
    EXPECT_THAT(heals(2.5f), ElementsAre()) << "at full health a tick is spent";
    health.current = 0.5f;
    EXPECT_THAT(heals(0), ElementsAre(0.02f)) << "the half second carried over";
    EXPECT_THAT(heals(0.4f), ElementsAre());
    world.Add<IsDeadTagComponent>(hero);
    EXPECT_THAT(heals(5), ElementsAre());
    world.Remove<IsDeadTagComponent>(hero);
    // Health of 0 without the dead tag is a state of its own, and has to be refused as well. The
    // two updates of 5 seconds, one with the tag and one without, add nothing to the timer, which
    // is still 0.9.
    health.current = 0;
    EXPECT_THAT(heals(5), ElementsAre());
    EXPECT_NEAR(world.Get<BootsComponent>(hero).hpRegenTimer, 0.9f, 1e-6f) << "a hero at nothing keeps its count";
}

TEST_F(DamageTest, ATimedActionFiresTheFrameAfterItsTimerRunsOut) {
    struct Jumps final : IActionView {
        void OnAction(Vec2 target) override { targets.push_back(target); }
        std::vector<Vec2> targets;
    } jumps;
    AddSystem<TimedActionSystem>();
    world.Get<MovementComponent>(hero).worldPosition = {3, 4};
    const Entity jumper = AddEnemy({});
    world.Set(jumper, TimedActionComponent{.timer = 0.01f, .cooldown = 2});
    // The component keeps a pointer to this local log, which therefore has to live until the last
    // step is done.
    world.Set(jumper, TimedActionViewComponent{&jumps});

    Step();
    EXPECT_TRUE(jumps.targets.empty()) << "lowered below 0 in one frame of " << FrameTime;
    Step();
    EXPECT_THAT(jumps.targets, ElementsAre(Vec2{3, 4}));
    // Firing sets the timer to the full cooldown, with nothing taken off for the frame it fires
    // in. The target passed to the view is the hero's position, not the jumper's.
    EXPECT_EQ(world.Get<TimedActionComponent>(jumper).timer, 2);
}

TEST_F(DamageTest, LinkedEnemiesShareDamageOnceAndUnwantedRequestsDontPileUp) {
    AddSystem<LinkedSystem>();
    AddDamagePath();
    const Entity a = AddEnemy({}), b = AddEnemy({}), early = AddEnemy({});
    // This request comes while the hero has no gloves. It is used up without linking anyone, so it
    // can't take effect once the gloves are put on below, and this enemy stays at 100.
    world.Publish(ApplyLinkRequest{early});
    Step();
    world.Set(hero, GlovesComponent{.linkDamageShare = 0.25f, .linkDuration = 2});
    for (const Entity enemy : {a, b}) world.Publish(ApplyLinkRequest{enemy});
    Shoot(a, 40);
    Step(5);
    // The enemy that was hit loses 40 and its partner a quarter of that, 10. The shared damage
    // isn't shared again: an echo back to the first enemy would take it below 60.
    EXPECT_THAT((std::array{HealthOf(a), HealthOf(b), HealthOf(early)}), ElementsAre(60, 90, 100));
}

TEST_F(DamageTest, BurnsEscalateStackTickByTickAndFitTheRing) {
    AddSystem<BurningSystem>();
    world.Set(hero, BurningStatComponent{{0.5f, 0.5f}});
    const Entity enemy = AddEnemy({});
    // Reading the values from the results below: the first sets the pace, the second is the growth
    // from tick to tick, and the third is added to the number of ticks, which is 3 without it.
    const auto ignite = [&](int damage, BurningValues values) {
        world.Publish(ApplyBurnRequest{enemy, DamageContext::Default(damage), values});
    };

    ignite(20, {1, 0.5f});
    EXPECT_THAT(TicksOn(enemy, 0.6f), ElementsAre(10));
    ignite(100, {1});
    // The first burn deals 10, 15 and 23, growing by half each tick, and its 10 has already
    // landed. The second deals three times 50. They add up tick by tick from here: 15 + 50, 23 +
    // 50, then 50 alone. Once the last tick has landed the component goes too.
    EXPECT_THAT(TicksOn(enemy, 3), ElementsAre(65, 73, 50));
    EXPECT_FALSE(world.Has<BurningComponent>(enemy));

    // Asking for INT_MAX further ticks gives 128, the most that a burn holds, and adding to the
    // count mustn't overflow on the way. A negative number shortens the burn, but never to less
    // than one tick.
    ignite(2, {100, 0, INT_MAX});
    EXPECT_EQ(TicksOn(enemy, 3).size(), 128u);
    ignite(2, {100, 0, -9});
    EXPECT_EQ(TicksOn(enemy, 1).size(), 1u);
}

TEST_F(DamageTest, ACriticalBurnReignitesWithItsLastTickAndBurnsOnAtTheSamePace) {
    AddSystem<BurningSystem>();
    world.Set(hero, BurningStatComponent{{0.5f, 0.5f}});
    world.Set(hero, CriticalHitDamageStatComponent{{2, 2}});
    world.Set(hero, PrimalRuneComponent{.elementalCritChance = 1, .elementalRetriggerEnabled = true});
    const Entity enemy = AddEnemy({});
    world.Publish(ApplyBurnRequest{enemy, DamageContext::Default(100), {1}});

    std::vector<int> damages, landedAt;
    std::vector<bool> criticals;
    // The burn doesn't exist until the first step has handled the request, so the first frame is
    // let through without looking for it. The limit of 600 frames ends the test if the burn goes
    // on re-igniting.
    for (int frame = 0; frame < 600 && (frame == 0 || world.Has<BurningComponent>(enemy)); ++frame) {
        Step();
        for (const auto& hit : Take<BulletHitRequest>()) {
            damages.push_back(hit.damageContext.finalDamage);
            criticals.push_back(hit.damageContext.isElementalCrit);
            landedAt.push_back(frame);
        }
        // The re-ignition of the ninth tick rolls again, and misses: its run is plain and ends the burn.
        if (damages.size() == 8) world.Get<PrimalRuneComponent>(hero).elementalCritChance = 0;
        if (damages.size() < 12)
            ASSERT_TRUE(world.Has<BurningComponent>(enemy)) << "the burn never lapses, frame " << frame;
    }
    EXPECT_EQ(damages, (std::vector<int>{100, 100, 100, 100, 100, 100, 100, 100, 100, 50, 50, 50}));
    EXPECT_EQ(criticals,
              (std::vector<bool>{true, true, true, true, true, true, true, true, true, false, false, false}));
    std::set<int> gaps;
    // Collects the distances in frames between neighbouring hits. A single distinct distance means
    // that no re-ignition added a pause or brought a tick forward.
    for (std::size_t i = 1; i < landedAt.size(); ++i) gaps.insert(landedAt[i] - landedAt[i - 1]);
    EXPECT_EQ(gaps.size(), 1u) << "a re-ignited run keeps the interval of the ticks before it";
    EXPECT_FALSE(world.Has<BurningComponent>(enemy));
}

TEST_F(DamageTest, EveryWildfireTickLightsItsOwnRing) {
    AddAsset("prefabs/views/wildfire_area.xml", R"(<node data-lifetime="1"/>)");
    views.AddFx<PoolableFx>("wildfire_area");
    AddSystem<BurningSystem>();
    world.Set(hero, PhaseRuneComponent{.wildfireAreaRadius = 0.5f});
    // Far enough apart that no scorch or spread reaches a neighbour: all of them tick in the same update.
    constexpr int CrowdSize = 25;
    for (int i = 0; i < CrowdSize; ++i)
        world.Publish(ApplyBurnRequest{AddEnemy({3.f * static_cast<float>(i), 0}), DamageContext::Default(10), {1}});
    const auto rings = [&] {
        // Instances that the pool holds ready are in the scene too, so only the active ones count
        // as rings shown.
        return std::ranges::count_if(Get<Scene>().Root().GetAllInChildren<PoolableFx>(),
                                     [](const PoolableFx* fx) { return fx->GetNode().IsActiveInHierarchy(); });
    };
    // Stops at the first frame that brings hits, while the rings it lit are still active. A ring
    // reused before it had run out would make the count smaller than the crowd.
    for (int frame = 0; frame < 60 && Take<BulletHitRequest>().empty(); ++frame) Step();
    EXPECT_EQ(rings(), CrowdSize);
}

TEST_F(DamageTest, AWildfireRingIsScaledToItsRadiusAndTurnedWithoutTouchingTheBattlesRandom) {
    AddAsset("prefabs/views/wildfire_area.xml", R"(<node data-lifetime="1"/>)");
    views.AddFx<PoolableFx>("wildfire_area");
    AddSystem<BurningSystem>();
    world.Set(hero, PhaseRuneComponent{.wildfireAreaRadius = 2});
    const Entity lonely = AddEnemy({}), unplaced = AddEnemy({50, 0});
    world.Publish(ApplyBurnRequest{lonely, DamageContext::Default(10), {1}});
    world.Publish(ApplyBurnRequest{unplaced, DamageContext::Default(10), {1}});
    Step();
    // An enemy that has lost its place still takes its ticks, but lights no ring and scorches nothing.
    world.Remove<MovementComponent>(unplaced);
    // A copy of the generator's state, not a reference to it, so the frames that follow can't move
    // it. If the ring's turn drew from the battle's generator, the next value of the two would
    // differ.
    const Random before = Get<Random>();
    for (int frame = 0; frame < 60 && Take<BulletHitRequest>().empty(); ++frame) Step();
    std::vector<const Node*> rings;
    for (const PoolableFx* fx : Get<Scene>().Root().GetAllInChildren<PoolableFx>())
        if (fx->GetNode().IsActiveInHierarchy()) rings.push_back(&fx->GetNode());
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_FLOAT_EQ(rings[0]->Scale().x, 1.25f);
    EXPECT_GE(rings[0]->Rotation(), 0);
    EXPECT_LE(rings[0]->Rotation(), 360);
    Random after = Get<Random>();
    EXPECT_EQ(after.Value(), Random(before).Value()) << "the turn is drawn from the battle's random";
}

TEST_F(DamageTest, AWildfireScorchesAndSpreadsToAnEnemyStillAppearingButNotToADeadOne) {
    UseBareViews();
    AddSystem<BurningSystem>();
    world.Set(hero, BurningStatComponent{{0.5f, 0.5f}});
    world.Set(hero, PhaseRuneComponent{.wildfireAreaRadius = 2});
    // The neighbours stand equally far from the source, one on each side and both inside the
    // radius of 2, so the tags alone decide who catches fire.
    const Entity source = AddEnemy({}), appearing = AddEnemy({1, 0}), dead = AddEnemy({-1, 0});
    world.Add<IsSpawningTag>(appearing);
    world.Add<IsDeadTagComponent>(dead);
    world.Publish(ApplyBurnRequest{source, DamageContext::Default(100), {1, 0, 0, true}});
    // The source's first tick, and its scorch of the neighbour, a second after the hit.
    EXPECT_THAT(TicksOn(appearing, 1.05f), Contains(50));
    EXPECT_TRUE(world.Has<BurningComponent>(appearing));
    EXPECT_TRUE(world.Has<BurningContagionCooldownComponent>(appearing));
    EXPECT_FALSE(world.Has<BurningComponent>(dead));
}

TEST_F(DamageTest, WithoutAHeroNoBurnOrPoisonStartsOrTicks) {
    AddSystem<BurningSystem>();
    AddSystem<PoisonSystem>();
    const Entity enemy = AddEnemy({});
    world.Publish(ApplyBurnRequest{enemy, DamageContext::Default(100), {1}});
    Step();
    // The entity stays and loses just its tag, which is enough for the systems to find no hero.
    // The burn has begun by then and is kept without ticking, while the poison request that
    // follows starts nothing.
    world.Remove<PlayerTagComponent>(hero);
    world.Publish(ApplyPoisonRequest{enemy, DamageContext::Default(100), {1, false, 1}});
    EXPECT_THAT(TicksOn(enemy, 3), ElementsAre());
    EXPECT_FALSE(world.Has<PoisonComponent>(enemy));
    EXPECT_TRUE(world.Has<BurningComponent>(enemy)) << "the burn waits for a hero";
}

TEST_F(DamageTest, ContagiousPoisonReachesNeighboursOnly) {
    AddSystem<PoisonSystem>();
    const Entity source = AddEnemy({}), near = AddEnemy({1, 0}), far = AddEnemy({9, 0});
    world.Publish(ApplyPoisonRequest{source, DamageContext::Default(200), {10, true, 1.25f}});
    // Parentheses matter here: this is ten ticks of 10 damage each, whereas braces would make a
    // list of two numbers. The neighbour was never poisoned directly, so every one of these ticks
    // comes from the contagion.
    EXPECT_EQ(TicksOn(near, 2), std::vector<int>(10, 10));
    EXPECT_FALSE(world.Has<PoisonContagionCooldownComponent>(far));
}

TEST_F(DamageTest, AVenomStrikeShowsItsPoolAtFourTenthsOfItsRadius) {
    AddAsset("prefabs/views/poison_area.xml", R"(<node data-lifetime="1"/>)");
    views.AddFx<PoolableFx>("poison_area");
    AddSystem<PoisonSystem>();
    world.Set(hero, DamageStatComponent{15, 15});
    world.Set(hero, PhaseRuneComponent{.poisonStrikeTimerInterval = 5, .poisonStrikeAreaRadius = 2});
    const Entity enemy = AddEnemy({});
    Step();
    std::vector<const Node*> pools;
    for (const PoolableFx* fx : Get<Scene>().Root().GetAllInChildren<PoolableFx>())
        if (fx->GetNode().IsActiveInHierarchy()) pools.push_back(&fx->GetNode());
    ASSERT_EQ(pools.size(), 1u) << "the first strike comes on the first step";
    // 2 × 0.4 = 0.8. The enemy's poison is checked as well, so that the pool is known to come from
    // a strike that really landed.
    EXPECT_FLOAT_EQ(pools[0]->Scale().x, 0.8f);
    EXPECT_TRUE(world.Has<PoisonComponent>(enemy));
}

// The strikes' random enemy: one pass, each enemy drawing once and once more when it stands inside the view, so that
// the battle's random runs on by as many draws, and each pick fair among those it chooses from.
TEST_F(DamageTest, ARandomEnemyIsDrawnFairlyInOnePassOnceForEachAndOnceMoreForEachInside) {
    const Rect view{{-5, -5}, {5, 5}};
    const std::vector<Entity> enemies{AddEnemy({}), AddEnemy({1, 1}), AddEnemy({50, 0}), AddEnemy({0, -50})};
    EnemyFinder& finder = Get<EnemyFinder>();
    for (const bool noneInside : {false, true}) {
        SCOPED_TRACE(noneInside ? "none inside" : "two inside");
        if (noneInside)
            for (const Entity enemy : {enemies[0], enemies[1]})
                world.Get<MovementComponent>(enemy).worldPosition = {9, 9};
        // One place more than there are enemies: an entity that isn't in the list is counted in
        // that last place instead of writing past the end.
        std::vector<int> picks(enemies.size() + 1);
        constexpr int Seeds = 4000;
        for (std::uint64_t seed = 0; seed < Seeds; ++seed) {
            Random random(seed), reference(seed);
            const Entity picked = finder.PickRandom(random, view);
            ++picks[std::ranges::find(enemies, picked) - enemies.begin()];
            // Advances a second generator from the same seed by the expected number of draws: 4
            // enemies + 2 inside the view = 6, or 4 when none is inside. If the next bits agree,
            // the search has used exactly that many.
            for (int draw = 0; draw < (noneInside ? 4 : 6); ++draw) reference.NextBits();
            ASSERT_EQ(random.NextBits(), reference.NextBits()) << seed;
        }
        for (std::size_t index = 0; index < enemies.size(); ++index) {
            const bool chosenFrom = noneInside || index < 2;
            // With two enemies inside, each should get about 2000 of the 4000 picks and those
            // outside none; with none inside, each of the four should get about 1000. The
            // tolerance is 200 picks, and the fixed seeds make the outcome the same on each run.
            EXPECT_NEAR(picks[index], chosenFrom ? Seeds / (noneInside ? 4 : 2) : 0, Seeds / 20) << index;
        }
    }
}

TEST_F(DamageTest, AVenomStrikePicksAndPoisonsEnemiesStillAppearingButNotDeadOnes) {
    UseBareViews();
    AddSystem<PoisonSystem>();
    world.Set(hero, DamageStatComponent{15, 15});
    // Every living enemy is still appearing: the strike picks one of them, and its patch reaches the other.
    world.Set(hero, PhaseRuneComponent{.poisonStrikeTimerInterval = 5, .poisonStrikeAreaRadius = 2});
    // The two living enemies are 1 apart, inside the patch's radius of 2 whichever of them is
    // picked, so the outcome doesn't depend on the draw. The dead one is as close to the first as
    // the other living enemy is.
    const Entity picked = AddEnemy({}), appearing = AddEnemy({1, 0}), dead = AddEnemy({-1, 0});
    world.Add<IsSpawningTag>(picked);
    world.Add<IsSpawningTag>(appearing);
    world.Add<IsDeadTagComponent>(dead);
    Step();
    EXPECT_TRUE(world.Has<PoisonComponent>(picked));
    EXPECT_TRUE(world.Has<PoisonComponent>(appearing));
    EXPECT_FALSE(world.Has<PoisonComponent>(dead));
}

TEST_F(DamageTest, ABurnSpreadsAtOnceToANeighbourWhoseLastTickHasJustLanded) {
    UseBareViews();
    AddSystem<BurningSystem>();
    world.Set(hero, PhaseRuneComponent{.wildfireAreaRadius = 2});
    // Both sources spread in every update. The pass takes the newest burn first: one source, then the neighbour, whose
    // only tick lands after a second, then the other source.
    const Entity later = AddEnemy({-1, 0}), neighbour = AddEnemy({}), first = AddEnemy({1, 0});
    for (const Entity source : {later, neighbour, first}) {
        const BurningValues values =
            source == neighbour ? BurningValues{0.5f, 0, -9} : BurningValues{100, 0, 200, true};
        world.Publish(ApplyBurnRequest{source, DamageContext::Default(100), values});
    }
    for (int frame = 0; frame < 90 && !world.Has<BurningContagionCooldownComponent>(neighbour); ++frame) {
        Step();
        // The neighbour must be burning after each step, the one in which its only tick lands
        // included. The contagion cooldown that ends the loop shows that a source has set it
        // alight anew, in the same pass and not a frame later.
        ASSERT_TRUE(world.Has<BurningComponent>(neighbour)) << frame;
    }
    EXPECT_TRUE(world.Has<BurningContagionCooldownComponent>(neighbour));
}

TEST_F(DamageTest, AFreezeCannotBeRenewedUntilItsCooldownIsOver) {
    AddSystem<FreezingSystem>();
    const Entity enemy = AddEnemy({});
    // The second request comes 2 seconds after the first and is refused, so no tick lands. The
    // third, at 4 seconds, is accepted again. The damage is 5 for a hit of 100, and the
    // parentheses below build a list of that many fives, which is empty for a count of 0.
    for (const auto [seconds, ticks] : {std::pair{2.f, 2u}, {2.f, 0u}, {1.5f, 2u}}) {
        world.Publish(ApplyFreezeRequest{enemy, DamageContext::Default(100), {1.1f, 2}});
        EXPECT_EQ(TicksOn(enemy, seconds), std::vector<int>(ticks, 5));
    }
}

TEST_F(DamageTest, AShockJumpsItsCountFromEnemyToEnemy) {
    AddSystem<ShockingSystem>();
    // The enemies stand 1 apart, so a radius of 1.5 reaches the next in the row but not the one
    // after it. Two jumps lead from the first to the third; the enemy that was hit isn't counted
    // as a jump, and the fourth is left out.
    world.Set(hero, PhaseRuneComponent{.shockChainJumpCount = 2, .shockChainRadius = 1.5f});
    std::vector<Entity> row;
    for (const float x : {0.f, 1.f, 2.f, 3.f}) world.Add<WeakenedComponent>(row.emplace_back(AddEnemy({x, 0})));
    world.Publish(ApplyShockRequest{row[0], DamageContext::Default(100), {0.5f}});
    Step();
    EXPECT_FALSE(world.Has<ShockingComponent>(row[3]));
    EXPECT_THAT(TicksOn(row[2], 1), ElementsAre(10));
    EXPECT_FALSE(world.Has<ShockingComponent>(row[2]));
}

TEST_F(DamageTest, AShockJumpsToAnEnemyStillAppearingButPassesOverADeadOne) {
    AddSystem<ShockingSystem>();
    world.Set(hero, PhaseRuneComponent{.shockChainJumpCount = 2, .shockChainRadius = 1.5f});
    // The dead enemy is the nearer of the two, at 0.5 against 1, so a search that took the nearest
    // before looking at the tag would stop there. Both are within the radius of the first.
    const Entity first = AddEnemy({}), dead = AddEnemy({0.5f, 0}), appearing = AddEnemy({1, 0});
    for (const Entity enemy : {first, dead, appearing}) world.Add<WeakenedComponent>(enemy);
    world.Add<IsDeadTagComponent>(dead);
    world.Add<IsSpawningTag>(appearing);
    world.Publish(ApplyShockRequest{first, DamageContext::Default(100), {0.5f}});
    Step();
    EXPECT_TRUE(world.Has<ShockingComponent>(appearing));
    EXPECT_FALSE(world.Has<ShockingComponent>(dead));
}

// Records the total and the style of each number at the same index, in the order shown, so a test
// can check what was merged, what came first and which look was chosen.
struct NumberLog final : IDamageNumberRenderer {
    void SpawnDamageNumber(const DamageBatch& batch) override {
        shown.push_back(batch.totalDamage);
        styles.push_back(batch.damageType);
    }
    void SetBaseDamageAmount(int) override {}
    std::vector<std::int64_t> shown;
    std::vector<DamageType> styles;
};

TEST_F(DamageTest, NumbersMergeByPlaceAndFamilyButExecutesQueue) {
    auto& numbers = AddFake<NumberLog, IDamageNumberRenderer>();
    AddSystem<DamageNumberSystem>();
    // Places are cells, not distances: 0.1 and 1.9 fall in one cell and merge to 20, while 2.1 is
    // much closer to 1.9 and still shows by itself, across the border at 2. The hit of 3 below
    // belongs to another family and joins neither.
    for (const float x : {0.1f, 1.9f, 2.1f}) world.Publish(DamageNumberRequest{DamageContext::Default(10), {x, 0}});
    world.Publish(DamageNumberRequest{DamageContext(3, false, true, false, false, false, false)});
    RunSeconds(0.2f);
    EXPECT_THAT(std::exchange(numbers.shown, {}), ElementsAre(20, 10, 3));

    // Executes aren't merged and are shown even with a damage of 0. One frame shows 20 of the 25
    // and the next the remaining 5.
    for (int i = 0; i < 25; ++i) world.Publish(DamageNumberRequest{Executed(0)});
    Step();
    EXPECT_EQ(numbers.shown.size(), 20u);
    Step();
    EXPECT_EQ(numbers.shown.size(), 25u);
}

// Two hits in one place show in the style drawn by the square roots of their damages. Only two empty hits skip the
// draw; an empty one beside a real one still takes its turn of the looks' stream.
TEST_F(DamageTest, AMergedNumbersStyleIsDrawnByTheRootsOfItsDamages) {
    auto& numbers = AddFake<NumberLog, IDamageNumberRenderer>();
    AddSystem<DamageNumberSystem>();
    const auto hit = [](int damage, bool critical) {
        return DamageNumberRequest{DamageContext(damage, critical, false, false, false, false, false)};
    };
    // The chance of the critical look is the root of its damage over the sum of both roots: 10 /
    // 20 = 0.5 for the first pair, 100 / 101, about 0.99, for the second, and 0 / (√50 + 0) = 0
    // for the third. The bounds leave room for chance over 400 trials.
    const struct {
        int regular, critical;
        double low, high;
    } cases[] = {{100, 100, 0.4, 0.6}, {1, 10000, 0.97, 1.0}, {50, 0, 0.0, 0.0}};
    for (const auto& merge : cases) {
        SCOPED_TRACE(fmt::format("{} then a critical {}", merge.regular, merge.critical));
        constexpr int Trials = 400;
        numbers.styles.clear();
        for (int trial = 0; trial < Trials; ++trial) {
            world.Publish(hit(merge.regular, false));
            world.Publish(hit(merge.critical, true));
            // Long enough for the pair to merge and be shown before the next pair arrives. Without
            // this wait, hits of different trials would run together and there would be fewer than
            // one number for each trial.
            RunSeconds(0.2f);
        }
        ASSERT_EQ(numbers.styles.size(), std::size_t{Trials});
        const auto crits = static_cast<double>(std::ranges::count(numbers.styles, DamageType::Critical)) / Trials;
        EXPECT_GE(crits, merge.low);
        EXPECT_LE(crits, merge.high);
    }

    CosmeticRandom& random = Get<CosmeticRandom>();
    // The copy is advanced by one value and compared with the real generator, which shows that
    // merging the empty critical hit took exactly one draw, and that the draw is made in the step
    // that handles the hits.
    CosmeticRandom expected = random;
    world.Publish(hit(50, false));
    world.Publish(hit(0, true));
    Step();
    expected.Value();
    EXPECT_EQ(random.Value(), expected.Value());
}

// The executes that waited come before the merged numbers of their frame, and the frame's own executes after them.
TEST_F(DamageTest, WaitingExecutesShowBeforeTheFramesMergedNumbers) {
    auto& numbers = AddFake<NumberLog, IDamageNumberRenderer>();
    AddSystem<DamageNumberSystem>();
    world.Publish(DamageNumberRequest{DamageContext::Default(1000)});
    // Five of each frame's 25 executes are left waiting, so after four frames at least 20 wait.
    // They then use up the frame's whole allowance ahead of the merged 1000, and none of the
    // executes published in that frame can follow it. Clearing the log before each step keeps just
    // the frame in which the 1000 appears.
    for (int frame = 0; frame < 60 && std::ranges::find(numbers.shown, 1000) == numbers.shown.end(); ++frame) {
        numbers.shown.clear();
        for (int i = 0; i < 25; ++i) world.Publish(DamageNumberRequest{Executed(1)});
        Step();
    }
    std::vector<std::int64_t> expected(20, 1);
    expected.push_back(1000);
    EXPECT_EQ(numbers.shown, expected);
}

} // namespace
} // namespace vg
