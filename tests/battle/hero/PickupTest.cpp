/*
 * Plays through what the hero picks up or runs into: a test publishes spawn, collect or trigger
 * requests, steps the systems it has added, and reads the requests, events, components or views
 * that come out. PickupTest gives the hero both kinds of pickup range, bare views and
 * CollectableSystem, and a test adds the systems for its own pickups. CrateTest builds on that
 * with a hero that changes cells. PickupViewTest starts from SystemFixture instead and installs
 * the hero's views, since its tests look at sprites, layers and nodes. A request that Take has
 * handed out is gone, so a second call shows just what came since.
 */
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "battle/context/BattleInstaller.h"
#include "battle/context/IBombView.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/damage/EndingSystems.h"
#include "battle/hero/OffScreenIndicatorSystem.h"
#include "battle/hero/crates/BoxDropletSpawnSystem.h"
#include "battle/hero/pickups/CoinSystem.h"
#include "battle/hero/pickups/CollectableSystem.h"
#include "battle/hero/pickups/InGameChestSystem.h"
#include "battle/hero/pickups/PickupKinds.h"
#include "battle/hero/pickups/PowerUpSystems.h"
#include "battle/levelups/BonusEncounters.h"
#include "combat/components/Damage.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/views/EntityViewSystem.h"
#include "combat/views/IViewSpawner.h"
#include "combat/views/PoolableEntity.h"
#include "config/tuning/GameplayConfig.h"
#include "config/visuals/OffScreenTrackableIconsSo.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/battle/support/SystemFixture.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Counts the blasts the bomb system asks its view for, so that a test can tell a bomb that went
// off from one that was merely removed.
struct CountedBombView final : IBombView {
    int bangs = 0;
    void TriggerBomb() override { ++bangs; }
};

struct PickupTest : SystemFixture {
    PickupTest() {
        UseBareViews();
        // Both ranges go on with their default values, so the distances used below, such as a
        // coin's reach of 2, rest on those defaults.
        world.AddAll<MagnetPickupComponent, LinearPickupComponent>(hero);
        AddSystem<CollectableSystem>();
    }

    // Request is deduced from the member pointer, so TakeAll(&AddCoinsRequest::amount) names the
    // request and its field in one. The values keep the order in which Take gives the requests,
    // and no request gives an empty vector.
    template <class Request> std::vector<int> TakeAll(int Request::* field) {
        std::vector<int> values;
        for (const Request& request : Take<Request>()) values.push_back(request.*field);
        return values;
    }

    // Writes the position outright: the hero is there at the next step and passes nothing on the
    // way.
    void MoveHero(Vec2 position) { world.Get<MovementComponent>(hero).worldPosition = position; }
    GameDataComponent& Statistics() { return world.Get<GameDataComponent>(hero); }

    // Made by its initialiser after the SystemFixture base and before the constructor's body,
    // which is why the body can already add components to it.
    Entity hero = AddHero();
};

TEST_F(PickupTest, OneInReachHopsAwayThenCatchesUpAndCountsOnce) {
    AddSystem<CoinSystem>();
    Get<IPlayableAreaService>().SetLevelType("Vertical");
    MoveHero({0, 500});
    world.Publish(SpawnCoinRequest{{0, 502}, 7});
    // The first coin lies exactly 2 from the hero and is in reach; this one, at 2.01, is just
    // beyond. Its value of 100 would stand out among the requests if it were taken too.
    world.Publish(SpawnCoinRequest{{2.01f, 500}, 100});
    Step(10);

    int hopping = 0;
    // Coins that lie still are passed over, so the count tells that just one of the two was set
    // off. The hop leads away from the hero at y 500, hence a coin dropped at 502 must stand
    // higher than that.
    for (auto [coin, pickup] : Filter<MagnetMovementComponent>(world)) {
        if (pickup.movementState != MagnetMovementState::Retreat) continue;
        EXPECT_GT(pickup.currentPosition.y, 502);
        ++hopping;
    }
    EXPECT_EQ(hopping, 1);

    // The coin is now more than 12 away, six times its reach. It still arrives, because a pickup
    // once set off goes on following the hero, and the matcher wants a single request, so the
    // arrival may pay just once.
    MoveHero({0, 490});
    Step(60);
    EXPECT_THAT(TakeAll(&AddCoinsRequest::amount), ElementsAre(7));
}

TEST_F(PickupTest, NothingIsCollectedWhileTheHeroIsDown) {
    AddSystem<CoinSystem>();
    world.Add<IsDeadTagComponent>(hero);
    world.Publish(SpawnCoinRequest{{}, 7});
    Step(60);
    EXPECT_TRUE(Take<AddCoinsRequest>().empty());
    // The same coin is still lying there: being down puts the pickup off and does not use it up.
    world.Remove<IsDeadTagComponent>(hero);
    Step(60);
    EXPECT_EQ(Take<AddCoinsRequest>().size(), 1);
}

TEST_F(PickupTest, ReachGrowsFromTheFirstWaveGroupToTheLast) {
    AddSystem<LinearPickupSystem>();
    auto& progress = world.Add<EnhancedWaveProgressComponent>(world.Create());
    // The factors follow 1 + (group - 1) / (groups - 1), held at 2: group 4 of 5 gives 1 + 3/4 =
    // 1.75, and group 9 of 5 would give 3 but stays at 2. A single group would divide by zero, so
    // it counts as the last one and gets 2.
    for (const auto& [group, groups, factor] : {std::tuple{1, 5, 1.f}, {4, 5, 1.75f}, {9, 5, 2.f}, {1, 1, 2.f}}) {
        progress.currentWaveNumber = group;
        progress.totalWaveGroups = groups;
        Step();
        EXPECT_EQ(world.Get<LinearPickupComponent>(hero).multiplier, factor);
    }
}

TEST_F(PickupTest, CoinsAreSizedByTheWavesPayAndABagLosesNothing) {
    AddSystem<CoinSystem>();
    world.CreateWith(WaveCoinProgressComponent{.coinsPerRegularWave = 10, .coinsPerBossWave = 50});
    const auto& progress = world.Add<EnhancedWaveProgressComponent>(world.Create());
    // The values sit in pairs on either side of a change of size: 11 is still Small and 12 already
    // Medium, 45 is still Medium and 46 already Big, for a regular wave's pay of 10 and a boss
    // wave's of 50.
    for (const int value : {11, 12, 45, 46}) world.Publish(SpawnCoinRequest{{9, 9}, value});
    // Ten split over three coins is 3 each with 1 left over, which one of them takes on top: 4, 3,
    // 3. The second entry asks for zero coins worth 99, so it must make none and must not divide
    // by its count.
    world.Publish(SpawnMultipleCoinRequest{{9, 9}, {{3, 10, CoinType::Big}, {0, 99, CoinType::Big}}});
    Step();

    std::vector<std::pair<int, CoinType>> coins;
    for (auto [entity, coin] : Filter<CoinComponent>(world)) coins.emplace_back(coin.value, coin.type);
    using enum CoinType;
    using testing::Pair;
    EXPECT_THAT(coins, UnorderedElementsAre(Pair(11, Small), Pair(12, Medium), Pair(45, Medium), Pair(46, Big),
                                            Pair(4, Big), Pair(3, Big), Pair(3, Big)));
    // 11 + 12 + 45 + 46 is 114, and the bag's 10 make 124. The 99 is left out, since no coin
    // carries it.
    EXPECT_EQ(progress.totalCoinsSpawned, 124);
}

TEST_F(PickupTest, AMagnetFetchesTheGemsAndCoinsThatLieThereNow) {
    AddSystem<MeatSystem>();
    AddSystem<MagnetSystem>();
    AddSystem<CoinSystem>();
    SpawnPickup(world, Get<IViewSpawner>(), PickupKind::Xp, {15, 15}, XPComponent{});
    world.Publish(SpawnCoinRequest{{-15, 0}, 1});
    world.Publish(SpawnMeatRequest{0.1f, {0, 15}});
    // The magnet lies within the hero's ordinary reach and is taken first. Gem, coin and meat lie
    // 15 or more away, so whatever arrives was fetched by the magnet, and the meat has to stay
    // where it is.
    world.Publish(SpawnMagnetRequest{FullMagnetRadiusBoost, {}});
    Step(25);
    // Dropped in the first coin's place once the magnet has been taken, so that only the moment of
    // the drop tells the two apart. The magnet works on what lies there when it is taken and not
    // on what falls later.
    world.Publish(SpawnCoinRequest{{-15, 0}, 2});
    Step(60);

    EXPECT_EQ(Statistics().magnetsUsed, 1);
    EXPECT_EQ(Statistics().meatsUsed, 0);
    EXPECT_THAT(TakeAll(&AddCoinsRequest::amount), ElementsAre(1));
    EXPECT_FALSE(Take<CollectXPRequest>().empty());
}

TEST_F(PickupTest, MeatHealsWithItsBonusesAndFeedsTheRune) {
    loadout.meatHealBonus = 0.1f;
    AddSystem<MeatSystem>();
    // Runs one meal from drop to heal. Taking the heal out of the world matters as much as reading
    // it: the next call's at(0) must find its own heal and not this one's.
    const auto eat = [this] {
        world.Publish(SpawnMeatRequest{0.1f, {}});
        Step(30);
        return Take<HealByPercentageRequest>().at(0).percentage;
    };
    // 0.1 from the request plus 0.1 from the loadout's bonus.
    EXPECT_FLOAT_EQ(eat(), 0.2f);

    world.Set(hero, PrimalRuneComponent{.meatFrenzyDamageMultiplier = 2,
                                        .meatFrenzyDuration = 5,
                                        .meatHealPercentOverride = 0.3f,
                                        .meatIncreaseMaxHpChance = 1});
    const auto& frenzy = world.Add<MeatFrenzyComponent>(hero);
    // The heal of this meal is not looked at. It is eaten so that the count of health increases,
    // certain at a chance of 1, can be seen to add up to 2.
    eat();
    // The rune's 0.3 takes the place of the request's 0.1, and the loadout's 0.1 still comes on
    // top.
    EXPECT_FLOAT_EQ(eat(), 0.4f);
    // The 5 seconds run from the moment the meat is taken, but the time is read after the rest of
    // the 30 steps. The tolerance covers that difference.
    EXPECT_NEAR(frenzy.expiry, world.Time() + 5, 0.3f);
    EXPECT_EQ(frenzy.pickUpMaxHpIncreaseCount, 2);
    EXPECT_EQ(Statistics().meatsUsed, 3);
}

TEST_F(PickupTest, WheelsAndTrainChestsOpenTheirEventsOnce) {
    AddSystem<LuckyTrainChestSystem>();
    AddSystem<CoinSystem>();
    int trains = 0;
    std::vector<int> prizes;
    const auto onTrain = Get<Router>().Subscribe<TriggerLuckyTrainEvent>([&] { ++trains; });
    const auto onWheel = Get<Router>().Subscribe<TriggerCoinWheelEvent>(
        [&](const TriggerCoinWheelEvent& wheel) { prizes.push_back(wheel.selection.SelectedAmount()); });
    world.Publish(SpawnLuckyTrainChestRequest{});
    world.Publish(SpawnLuckyTrainChestRequest{});
    // The selection holds its options and the index of the one that wins: index 2 of 10, 20, 30 is
    // the 30 expected below.
    world.Publish(SpawnCoinWheelRequest{{}, 30, {{10, 20, 30}, 2}});
    Step(60);

    EXPECT_EQ(trains, 2);
    EXPECT_THAT(prizes, ElementsAre(30));
    // Taking the wheel merely opens its event with the prize inside. The pickup itself pays
    // nothing, even with CoinSystem running.
    EXPECT_TRUE(Take<AddCoinsRequest>().empty());
}

TEST_F(PickupTest, ABombHitsTheLivingAsFarAsTheZoomReaches) {
    const auto& view = AddFake<CountedBombView, IBombView>();
    AddSystem<BombSystem>();
    world.Set(hero, DamageStatComponent{.effective = 37});
    world.CreateWith(EnhancedWaveStateComponent{.zoomLevel = 8});
    // A zoom of 8 gives a reach of 12, half as much again. This enemy stands right on the edge and
    // is hit, the next one at 12.1 is not, and the third is well within reach but already dead.
    const Entity inReach = AddEnemy({12, 0});
    AddEnemy({12.1f, 0});
    world.Add<IsDeadTagComponent>(AddEnemy({1, 0}));
    // Gets past the battle's first half second, in which a bomb reaches 5 whatever the zoom.
    Step(31);
    world.Publish(SpawnBombRequest{});
    // The spawned bomb has to be picked up, while this request sets one off directly. Both show a
    // blast and hit the enemy in reach, which makes two bangs and two hits, but only the one
    // picked up counts in bombsUsed.
    world.Publish(TriggerBombRequest{});
    Step(60);

    EXPECT_EQ(view.bangs, 2);
    EXPECT_EQ(Statistics().bombsUsed, 1);
    const auto hits = Take<BulletHitRequest>();
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[1].targetEntity, inReach);
    // Twice the hero's effective damage: 2 x 37.
    EXPECT_EQ(hits[1].damageContext.finalDamage, 74);
}

TEST_F(PickupTest, ABombGoesOffOnceHowOftenItIsTakenAndNotAtAllWithoutAHeroToReachFrom) {
    const auto& view = AddFake<CountedBombView, IBombView>();
    AddSystem<BombSystem>();
    world.Set(hero, DamageStatComponent{.effective = 10});
    world.CreateWith(EnhancedWaveStateComponent{.zoomLevel = 8});
    const Entity atTheEdge = AddEnemy({5, 0});
    AddEnemy({5.5f, 0});
    const Entity bomb = world.CreateWith(BombComponent{});
    world.Publish(CollectBombRequest{bomb});
    // The bomb is collected twice within one step, while its entity is still there for the second
    // request to find. Blast, count and hits must come to one all the same.
    world.Publish(CollectBombRequest{bomb});
    Step();
    EXPECT_EQ(view.bangs, 1);
    EXPECT_EQ(Statistics().bombsUsed, 1);
    const auto hits = Take<BulletHitRequest>();
    ASSERT_EQ(hits.size(), 1u) << "the first half second reaches 5, whatever the wave's zoom";
    EXPECT_EQ(hits[0].targetEntity, atTheEdge);
    EXPECT_EQ(hits[0].damageContext.finalDamage, 20);
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(bomb));

    // A blast needs a hero with a damage stat, so removing the component is enough to leave the
    // bomb without one to go off around.
    world.Remove<DamageStatComponent>(hero);
    const Entity second = world.CreateWith(BombComponent{});
    world.Publish(CollectBombRequest{second});
    Step();
    EXPECT_EQ(view.bangs, 1) << "no hero to go off around";
    EXPECT_EQ(Statistics().bombsUsed, 1);
    EXPECT_TRUE(Take<BulletHitRequest>().empty());
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(second)) << "the bomb is gone all the same";
}

TEST_F(PickupTest, BossesShareTheChestsWhichComeToTheHeroByThemselves) {
    // Three boss waves share five chests: one each, and the two left over go to the last, 1 + 1 +
    // 3.
    for (const int group : {3, 6, 9}) mode._waves.push_back({.waveGroup = group, .name = "Boss"});
    mode._itemWeight.chestTier = "Chest_Rare";
    mode._itemWeight.chestTotalCount = 5;
    AddSystem<InGameChestSystem>();
    const auto addBoss = [this](int group) {
        // A boss is tied to its wave by the entity in its meta data, and the wave's group decides
        // whether a share is due. Group 4 is not among the boss waves above, so the stray gets
        // nothing.
        const Entity wave = world.CreateWith(EnhancedWaveStateComponent{.waveGroup = group});
        return world.CreateWith(BossTagComponent{}, FreshlySpawnedComponent{{.waveMetaData = {wave}}});
    };
    const Entity first = addBoss(3), stray = addBoss(4), blob = addBoss(6), worm = addBoss(6), last = addBoss(9);
    // Two bosses of one group must not draw two shares. The worm keeps the group's chest in its
    // own dropChestCount instead of a DropChestComponent, and the blob gets no such component
    // either. Both are marked before the first step, because that step hands out the shares.
    world.Add<BouncerBossComponent>(blob);
    world.Add<BouncerWormComponent>(worm);
    Step();

    EXPECT_EQ(world.Get<DropChestComponent>(first).count, 1);
    EXPECT_EQ(world.Get<BouncerWormComponent>(worm).dropChestCount, 1);
    for (const Entity boss : {stray, blob, worm}) EXPECT_FALSE(world.Has<DropChestComponent>(boss));

    const auto& drop = world.Get<DropChestComponent>(last);
    // The request repeats the last boss's own tier and count, so a rareCollected of 3 bears out
    // both. The hero isn't moved, so the chests have to cover the way from (15, 15) themselves.
    world.Publish(DropChestRequest{drop.tier, drop.count, {15, 15}});
    Step(90);
    EXPECT_EQ(Filter<ChestCollectionComponent>(world).Single()->rareCollected, 3);
}

struct CrateTest : PickupTest {
    CrateTest() {
        auto& config = Get<GameplayConfig>();
        config.playerAreaLimit = {500, 500};
        config.boxDropletGridCellSize = 10;
        // At a chance of 1 a cell that gets its turn yields a crate, which turns the counts in the
        // tests into plain geometry on cells of 10.
        config.boxDropletSpawnChance = 1;
    }

    // Crates marked as destroyed are left out, because one cleared in this step may still be in
    // the world when the count is taken.
    int CratesAfterWalkingTo(Vec2 position) {
        MoveHero(position);
        Step();
        return Filter<>(world, With<BoxDropletTagComponent>, Without<IsDestroyedComponent>).Count();
    }
};

TEST_F(CrateTest, EachCellGetsOneChanceAndCratesFarBehindAreCleared) {
    AddSystem<BoxDropletSpawnSystem>();
    // The cells around the hero's own, 3 x 3 less the middle one, make 8.
    EXPECT_EQ(CratesAfterWalkingTo({}), 8);
    for (auto [crate] : Filter<>(world, With<BoxDropletTagComponent>))
        EXPECT_EQ(world.Has<DropCoinComponent>(crate) + world.Has<DropMeatComponent>(crate) +
                      world.Has<DropBombComponent>(crate) + world.Has<DropMagnetComponent>(crate),
                  1);
    // One cell to the right brings a new column of 3. The cell the hero started in is now a
    // neighbour and still gets no crate, or there would be 12.
    EXPECT_EQ(CratesAfterWalkingTo({10, 0}), 11);
    EXPECT_EQ(CratesAfterWalkingTo({}), 11);
    // 25 lies in the cell from 20 to 30, so the column from 30 to 40 comes into range and adds 3.
    EXPECT_EQ(CratesAfterWalkingTo({25, 0}), 14);
    EXPECT_EQ(CratesAfterWalkingTo({30, 0}), 14) << "three new ones ahead, and three cleared behind";

    // The requests arrive together in one step, so the cap has to hold while they are worked
    // through. Checking it just once, against the count from before the step, would let them all
    // in.
    for (int i = 0; i < 200; ++i) world.Publish(SpawnBoxDropletRequest{"basic", {30, 0}});
    Step();
    EXPECT_EQ(Filter<>(world, With<BoxDropletTagComponent>).Count(), BoxDropletSpawnSystem::MaxActiveCount);
}

struct CrateLevelTest : CrateTest, testing::WithParamInterface<const char*> {};

// The level's kind is read once, as the battle starts: a walled level keeps no count of crates at all.
TEST_P(CrateLevelTest, AWalledLevelHasNoneAndACorridorHasOneColumn) {
    Get<IPlayableAreaService>().SetLevelType(GetParam());
    AddSystem<BoxDropletSpawnSystem>();
    // Compared as a string_view, since == on two const char* would compare addresses and not text.
    const bool isWalled = std::string_view(GetParam()) == "Box";
    EXPECT_EQ(CratesAfterWalkingTo({9, 0}), isWalled ? 0 : 4);
    EXPECT_EQ(Filter<BoxDropletGridTrackerComponent>(world).Count(), isWalled ? 0U : 1U);
    EXPECT_EQ(Filter<BoxDropletActiveTrackerComponent>(world).Count(), isWalled ? 0U : 1U);
}
INSTANTIATE_TEST_SUITE_P(Levels, CrateLevelTest, testing::Values("Box", "Vertical"));

TEST_F(PickupTest, ArrowsAtTheEdgePointAtWhatIsOutOfSight) {
    battle.Add<OffScreenTrackableIconsSo>();
    views.Add<ComponentProvider<OffScreenViewIndicatorComponent>>("off_screen_indicator").OrPrefab("test/bare");
    AddSystem<OffScreenIndicatorSystem>();
    const Camera& camera = Get<Camera>();
    Node& chest = Get<Scene>().Root().CreateChild();
    world.CreateWith(OffScreenTrackableComponent{&chest, TrackableType::LuckyTrainChest});
    const Filter<OffScreenViewIndicatorComponent> arrows(world);
    // Gathers pointers to the arrows that are switched on. They are read right after a step and
    // fetched anew after the next one, so none is kept while the system works.
    const auto shown = [&] {
        std::vector<const OffScreenViewIndicatorComponent*> active;
        for (auto [entity, arrow] : arrows)
            if (arrow.isActive) active.push_back(&arrow);
        return active;
    };

    // The arrow stands where the line from the middle leaves the inner frame, 0.1 in from every edge.
    struct Case {
        Vec2 chest;
        Vec2 arrow;
        float angle;
    };
    // Worked from the middle (0.5, 0.5), whose distance to the inner frame is 0.4: the first chest
    // is off by (1, -2), so the larger part is scaled by 0.4 / 2 = 0.2, giving (0.2, -0.4) and the
    // arrow at (0.7, 0.1). The angle is that of the same offset in viewport units, atan2(-2, 1) =
    // -63.43 degrees.
    for (const Case& c :
         {Case{{1.5f, -1.5f}, {0.7f, 0.1f}, -63.43495f}, Case{{1.7f, 0.5f}, {0.9f, 0.5f}, 0},
          Case{{0.5f, 1.3f}, {0.5f, 0.9f}, 90}, Case{{0.5f + 1.6f, 0.5f + 0.8f}, {0.9f, 0.7f}, 26.56505f}}) {
        SCOPED_TRACE(testing::Message() << c.chest.x << "," << c.chest.y);
        chest.SetPosition(camera.ViewportToWorld(c.chest));
        Step();
        ASSERT_EQ(arrows.Count(), OffScreenIndicatorSystem::IndicatorCount) << "all made as the battle starts";
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_LT(Distance(camera.WorldToViewport(shown()[0]->indicatorPosition), c.arrow), 1e-4f);
        EXPECT_NEAR(shown()[0]->indicatorAngle, c.angle, 1e-3f);
    }

    // The margin lies between the two distances tried here: 0.005 past the left edge still shows
    // no arrow, 0.02 past it does.
    chest.SetPosition(camera.ViewportToWorld({-0.005f, 0.5f}));
    Step();
    EXPECT_TRUE(shown().empty()) << "within the margin counts as in sight";
    chest.SetPosition(camera.ViewportToWorld({-0.02f, 0.5f}));
    Step();
    EXPECT_EQ(shown().size(), 1u);
}

struct PickupViewTest : SystemFixture {
    PickupViewTest() {
        BattleInstaller installer(battle);
        InstallHero(installer);
        AddSystem<EntityViewSystem>();
    }
};

TEST_F(PickupViewTest, AChestOfAnUnknownTierKeepsThePictureItHas) {
    PoolableEntity& view = *Get<IViewSpawner>().SpawnView("in_game_chest");
    auto& chest = world.Set(view.GetEntity(), ChestComponent{});
    const auto picture = [&] { return view.GetNode().Find<SpriteRenderer>("icon").GetSprite(); };
    chest.tier = ChestTier::Rare;
    Step();
    const Sprite* rare = picture();
    // Makes sure that there is a picture to keep; otherwise the comparison at the end could hold
    // between two nulls.
    ASSERT_NE(rare, nullptr);
    chest.tier = static_cast<ChestTier>(7);
    Step();
    EXPECT_EQ(picture(), rare);
}

// A broken crate flies apart for its moment of game time, which a pause holds, and comes back whole from its pool.
TEST_F(PickupViewTest, ABrokenCrateEndsAfterItsDeathEffectAndComesBackWhole) {
    AddSystem<DeathSystem>();
    const auto spawn = [&] { return Get<IViewSpawner>().SpawnView("box_droplet_basic"); };
    PoolableEntity* crate = spawn();
    // The node is still read after the entity is gone. That works because the crate's view goes
    // back to its pool and is not deleted.
    const Node& node = crate->GetNode();
    const auto looks = [&] {
        return std::tuple(node.Find("crate").IsActiveSelf(), node.Get<Collider>().IsEnabled(),
                          node.Find("deathEffect").IsActiveSelf());
    };
    Step();
    EXPECT_EQ(looks(), std::tuple(true, true, false));

    const Entity entity = crate->GetEntity();
    world.Add<IsDeadTagComponent>(entity);
    Step();
    EXPECT_EQ(looks(), std::tuple(false, false, true));
    Get<Scheduler>().SetTimeScale(0);
    RunSeconds(1);
    EXPECT_FALSE(world.Has<IsDestroyedComponent>(entity)) << "paused, the pieces hang in the air";
    Get<Scheduler>().SetTimeScale(1);
    // The second spent at a time scale of 0 doesn't count towards the crate's end. 0.3 s after the
    // pause the entity is still alive, and 0.45 s after it is gone.
    RunSeconds(0.3f);
    EXPECT_TRUE(world.IsAlive(entity));
    RunSeconds(0.15f);
    EXPECT_FALSE(world.IsAlive(entity)) << "gone about 0.39 s of game time after it broke";

    EXPECT_EQ(looks(), std::tuple(false, false, false)) << "back in its pool, its effect is off too";
    // The pool hands its crates out in turn: this one comes back among them.
    Step();
    EXPECT_FALSE(crate->IsHandedOut());
    PoolableEntity* again = nullptr;
    // One round more than the number of crates that may be out at once. The bound ends the loop if
    // the crate never turns up, and the assertion after it then reports that.
    for (int i = 0; i <= BoxDropletSpawnSystem::MaxActiveCount && again != crate; ++i) again = spawn();
    ASSERT_EQ(again, crate);
    Step();
    EXPECT_EQ(looks(), std::tuple(true, true, false));
}

// A coin lies under the crowd until it is pulled, and then flies over it; one from the pool starts under it again.
TEST_F(PickupViewTest, ACoinFliesOverTheCrowdOnlyOnceItIsPulledEachTimeItComesOut) {
    const auto& layers = Get<SortingLayers>();
    const auto depthOf = [](const PoolableEntity& coin) { return coin.GetNode().Get<SortingGroup>().Layer()->depth; };
    // The second round takes its coin after the first was returned. A view that kept its raised
    // layer in the pool would fail the first depth check there.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        PoolableEntity& coin = *Get<IViewSpawner>().SpawnView("collectable_coin");
        world.Set(coin.GetEntity(), CoinComponent{});
        Step();
        EXPECT_EQ(depthOf(coin), layers.Get("Enemy").depth);
        // Set by hand, as no CoinSystem runs in this test: the view has to follow the state alone,
        // whatever brought it about.
        world.Get<MagnetMovementComponent>(coin.GetEntity()).movementState = MagnetMovementState::Attraction;
        Step();
        EXPECT_EQ(depthOf(coin), layers.Get("Collectable").depth);
        coin.ReturnToPool();
        Step();
    }
}

TEST_F(PickupViewTest, OnlyAViewsFirstPickupHopsAside) {
    views.Add<CoinWheelView>("collectable_wheel_coin");
    AddSystem<CoinSystem>();
    AddSystem<DeathSystem>();
    const auto dropCoin = [&](Vec2 spot) { world.Publish(SpawnCoinRequest{spot, 5}); };
    const auto dropWheel = [&](Vec2 spot) { world.Publish(SpawnCoinWheelRequest{spot, 30, {{10, 20, 30}, 2}}); };
    // Publishes both kinds of request for the same entity, so one lambda serves coin and wheel.
    // The test counts on the request that doesn't fit to do nothing.
    const auto collect = [&](Entity pickup) {
        world.Publish(CollectCoinRequest{pickup});
        world.Publish(CollectCoinWheelRequest{pickup});
    };
    for (const auto& drop : {std::function<void(Vec2)>(dropCoin), std::function<void(Vec2)>(dropWheel)}) {
        // Drops one pickup, lets it come to rest for a second and returns how far from its spot it
        // lies. It then collects the pickup and steps on, so that the view is back in its pool for
        // the next drop and First() finds just one pickup at a time.
        const auto restsAt = [&](Vec2 spot) {
            drop(spot);
            RunSeconds(1);
            const Entity pickup = Filter<MagnetMovementComponent>(world, Without<IsDestroyedComponent>).First();
            const Vec2 position = world.Get<MagnetMovementComponent>(pickup).currentPosition;
            collect(pickup);
            Step(3);
            return Distance(position, spot);
        };
        EXPECT_GT(restsAt({3, 3}), 0.1f);
        // The reused view must lie exactly where it was dropped, hence the comparison with 0 and
        // no tolerance.
        EXPECT_EQ(restsAt({-3, 3}), 0);
    }
}

// A coin hops at an even pace; the coin wheel's hop slows as it lands.
TEST_F(PickupViewTest, APickupHopsAsideAtAnEvenPaceAndTheWheelSlowsDown) {
    views.Add<CoinWheelView>("collectable_wheel_coin");
    AddSystem<CoinSystem>();
    const struct {
        std::function<Entity()> drop;
        // The length of a late frame's move over that of an early one: 1 for an even pace, 0.72
        // for a wheel that has lost over a quarter of its speed by then.
        float lateToEarly, tolerance;
    } cases[] = {
        {[&] {
             world.Publish(SpawnCoinRequest{{3, 3}, 5});
             Step(2);
             return Filter<CoinComponent>(world).First();
         },
         1, 0.05f},
        {[&] {
             world.Publish(SpawnCoinWheelRequest{{-3, 3}, 30, {{10, 20, 30}, 2}});
             Step(2);
             return Filter<CoinWheelComponent>(world).First();
         },
         0.72f, 0.05f},
    };
    for (const auto& [drop, lateToEarly, tolerance] : cases) {
        const Entity pickup = drop();
        ASSERT_TRUE(pickup);
        std::vector<Vec2> path;
        // The position is noted before the step, so path[0] is where the pickup stands as the
        // watch begins, and path[1] to path[2] is one whole frame's move.
        for (int frame = 0; frame < 12; ++frame, Step())
            path.push_back(world.Get<MagnetMovementComponent>(pickup).currentPosition);
        // Either hop lasts a third of a second or more: these frames all fall inside it.
        const float early = Distance(path[1], path[2]);
        const float late = Distance(path[9], path[10]);
        // Guards the division below, and catches a pickup that doesn't hop at all.
        ASSERT_GT(early, 0.001f);
        EXPECT_NEAR(late / early, lateToEarly, tolerance);
    }
}

} // namespace
} // namespace vg
