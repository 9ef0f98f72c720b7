/*
 * Runs the hero as a battle does: the real presenter spawns it into the scene, and the steering
 * systems walk it from the joystick or by auto play. The fixture's Steer writes the input and
 * steps the frames, and the tests then read either the hero's components or the nodes drawn for
 * it. They cover its starting configuration, walking and the camera, auto play, where guns and
 * flashes are drawn, and the death, revival and shield effects. A frame is a sixtieth of a second
 * and the hero walks 6 units a second, so it covers 0.1 units a frame.
 */
#include "base/files/AssetFiles.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/hero/HeroPresenter.h"
#include "battle/hero/PlayerView.h"
#include "battle/hero/steering/AutoMoveSystem.h"
#include "battle/hero/steering/PlayerMovementSystem.h"
#include "combat/components/Areas.h"
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Melee.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/components/Waves.h"
#include "combat/hero/BodyGunMovement.h"
#include "combat/hero/CharacterMovement.h"
#include "combat/hero/HeroEntity.h"
#include "combat/hero/MuzzleContainer.h"
#include "combat/shots/Aim.h"
#include "config/loading/DesignerAsset.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "config/tuning/GameplayConfig.h"
#include "config/tuning/LevelConfigSo.h"
#include "config/tuning/PlayerConfig.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/battle/support/SystemFixture.h"

#include <tuple>

namespace vg {
namespace {

struct HeroTest : SystemFixture {
    // The presenter and the input below are member initializers and so exist before this body
    // runs. The spawned hero has to be committed before the filter looks for it.
    HeroTest() {
        AddSystem<AutoMoveSystem>(MakeAutoMoveSystem);
        AddSystem<PlayerMovementSystem>();
        presenter.SpawnCharacter(Get<Scene>().Root());
        world.Commit();
        hero = Filter<>(world, With<PlayerTagComponent>).First();
    }

    /// Holds the joystick that way. Zero is letting go.
    void Steer(Vec2 direction, int frames) {
        for (int i = 0; i < frames; ++i) {
            input.direction = direction;
            Step();
        }
    }

    // With 100 in the second field auto play acts from the next frame on. A touch of the joystick
    // makes it wait again, for about two seconds.
    void StartAutoPlay() { *Filter<AutoPlayComponent>(world).Single() = {true, 100}; }
    Vec2 Position() { return world.Get<MovementComponent>(hero).worldPosition; }
    Vec2 Heading() { return world.Get<MovementComponent>(hero).direction; }
    // Looks below the hero's own node, so parts of the same name elsewhere in the scene aren't
    // found.
    Node& Part(std::string_view name) { return Get<Scene>().Root().Find("hero").Find(name); }
    // A part also counts as hidden when one of its parents is switched off.
    bool IsShown(std::string_view name) { return Part(name).IsActiveInHierarchy(); }
    std::string_view Clip() { return Part("heroBody").GetInChildren<Animator>().CurrentClip(); }

    HeroPresenter& presenter = AddFake<HeroPresenter, IHeroPresenter>();
    InputComponent& input = world.Add<InputComponent>(world.Create());
    Entity hero;
};

// A second configuration starts the stats, the gun and the run's counters again, and keeps what it doesn't start.
TEST_F(HeroTest, ASecondConfigurationStartsOnlyWhatAHeroStartsWith) {
    // From here to the counters, the values differ from those a hero starts with, so the checks
    // can tell a field that is written again from one that is left alone.
    world.Get<DamageStatComponent>(hero) = {40, 90, 2.5f};
    world.Get<FireRateStatComponent>(hero).effective = 9;
    world.Get<WeaponComponent>(hero) = {.weaponType = WeaponType::BaseballBat,
                                        .weaponVisualId = "weapon_bat",
                                        .shotgunBulletCount = 3,
                                        .meleeDamageMultiplier = 2};
    world.Get<AutoFireComponent>(hero) = {.timer = 3, .cooldown = 1.5f, .shotSpeed = 9, .range = 7};
    world.Get<GunDirectionComponent>(hero) = {{1, 0}, {0.3f, 0.2f}};
    world.Get<PierceConfigComponent>(hero) = {{.itemMaxAmount = 4, .disabled = true}, 2};
    world.Get<ChainConfigComponent>(hero) = {{.itemMaxAmount = 3, .reductionMultiplier = 0.5f}, 2};
    auto& data = world.Get<GameDataComponent>(hero);
    data.coinsCollected = data.totalKillCount = data.bossKillCount = 5;
    data.totalDamageDealt = 500;
    data.killsByEnemyId[std::string_view("enemy_bug")] = 5;
    data.boxesBroken = 2;

    const PlayerConfig player;
    ApplyHeroConfiguration(world, hero, player, GameplayConfig{});
    const auto& damage = world.Get<DamageStatComponent>(hero);
    // The base and effective damage start again, while the scale ratio of 2.5 is kept.
    EXPECT_EQ(std::tuple(damage.baseValue, damage.effective, damage.itemScaleRatio),
              std::tuple(player.InitialDamage, player.InitialDamage, 2.5f));
    EXPECT_EQ(world.Get<FireRateStatComponent>(hero).effective, player.InitialFireRate);
    const auto& weapon = world.Get<WeaponComponent>(hero);
    // The look goes back to the pistol and the bullet count to one, but the type stays a bat: the
    // configuration doesn't touch the type or the melee multiplier.
    EXPECT_EQ(
        std::tuple(weapon.weaponType, weapon.weaponVisualId, weapon.shotgunBulletCount, weapon.meleeDamageMultiplier),
        std::tuple(WeaponType::BaseballBat, "weapon_pistol", 1, 2.f));
    const auto& fire = world.Get<AutoFireComponent>(hero);
    // The timer starts at half a second, not at zero. The cooldown and range keep their old
    // values, unlike the shot speed.
    EXPECT_EQ(std::tuple(fire.timer, fire.cooldown, fire.shotSpeed, fire.range),
              std::tuple(0.5f, 1.5f, player.InitialShotSpeed, 7.f));
    EXPECT_EQ(world.Get<GunDirectionComponent>(hero).direction, (Vec2{0, 1}));
    EXPECT_EQ(world.Get<GunDirectionComponent>(hero).offset, (Vec2{0.3f, 0.2f}));
    const auto& pierce = world.Get<PierceConfigComponent>(hero);
    const auto& chain = world.Get<ChainConfigComponent>(hero);
    // Pierce starts with an amount of 1 and chain with 0. The disabled flag, the reduction and the
    // split shot limit are kept, while pierce's mythic multiplier is cleared.
    EXPECT_EQ(std::tuple(pierce.itemMaxAmount, pierce.disabled, pierce.mythicDamageMultiplier),
              std::tuple(1, true, 0.f));
    EXPECT_EQ(std::tuple(chain.itemMaxAmount, chain.reductionMultiplier, chain.mythicSplitShotLimit),
              std::tuple(0, 0.5f, 2));
    EXPECT_EQ(std::tuple(data.coinsCollected, data.totalKillCount, data.bossKillCount, data.killsByEnemyId.size()),
              std::tuple(0, 0, 0, 0u));
    // The damage dealt and the boxes broken aren't among the counters that start again.
    EXPECT_EQ(std::tuple(data.totalDamageDealt, data.boxesBroken), std::tuple(500, 2));
}

// A configuration writes only into components that the hero has: the first one missing throws, and what comes after it
// is left as it was.
TEST_F(HeroTest, AConfigurationStopsAtTheFirstComponentTheHeroLacks) {
    // These three values show how far the configuration gets: the health is written before the
    // fire rate, the knock-back and the gun's timer after it.
    world.Get<HealthStatComponent>(hero).current = 0.25f;
    world.Get<KnockBackStatComponent>(hero).effective = 9;
    world.Get<AutoFireComponent>(hero).timer = 3;
    world.Remove<FireRateStatComponent>(hero);

    EXPECT_ANY_THROW(ApplyHeroConfiguration(world, hero, PlayerConfig{}, GameplayConfig{}));
    // The missing component isn't added on the way.
    EXPECT_FALSE(world.Has<FireRateStatComponent>(hero));
    EXPECT_EQ(world.Get<HealthStatComponent>(hero).current, 1);
    EXPECT_EQ(world.Get<KnockBackStatComponent>(hero).effective, 9);
    EXPECT_EQ(world.Get<AutoFireComponent>(hero).timer, 3);
}

// The area batches have room for the most that a frame can hold from the start, so no battle grows them; and the
// tutorial's tooltip shows and hides on a view that has one, and asks nothing of a view that has none.
TEST_F(HeroTest, TheHeroStartsWithItsAreaBatchesTakenAndItsTooltipOptional) {
    // Capacity is checked, not size: the lists may be empty as long as the room is already taken.
    const auto& buffer = world.Get<AOEBatchBufferComponent>(hero);
    EXPECT_GE(buffer.entries.capacity(), AOEBatchBufferComponent::MaxEntries);
    EXPECT_GE(buffer.batches.capacity(), AOEBatchBufferComponent::MaxBatches);

    presenter.ShowTutorialTooltip();
    EXPECT_TRUE(IsShown("tooltipContainer"));
    presenter.HideTutorialTooltip();
    EXPECT_FALSE(IsShown("tooltipContainer"));

    Node& bare = Get<Scene>().Root().Instantiate("battle/hero");
    // Renamed before the view is added, so the view finds no tooltip under the name it looks for.
    // The two calls below pass by not failing.
    bare.Find("tutorialTooltip").SetName("somethingElse");
    PlayerView& view = bare.Add<PlayerView>();
    view.ShowTutorialTooltip();
    view.HideTutorialTooltip();
}

// The view takes off what the battle put on the hero, while its movement keeps the entity alive.
TEST_F(HeroTest, TheViewGoingTakesTheBattlesGiftsOffTheHero) {
    world.Set(hero, LaserConfigComponent{});
    // Without this check the test would also pass for a hero that never had the component.
    ASSERT_TRUE(world.Has<PierceConfigComponent>(hero));
    Get<Scene>().Root().Find("hero").Get<PlayerView>().SetEnabled(false);
    // The removals are committed before the world is asked what is left.
    world.Commit();
    ASSERT_TRUE(world.IsAlive(hero));
    EXPECT_FALSE(world.Has<PierceConfigComponent>(hero));
    EXPECT_FALSE(world.Has<ChainConfigComponent>(hero));
    EXPECT_FALSE(world.Has<LaserConfigComponent>(hero));
    EXPECT_FALSE(world.Has<AOEBatchBufferComponent>(hero));
    EXPECT_TRUE(world.Has<MovementComponent>(hero));
}

TEST_F(HeroTest, WalksAtItsSpeedAlongTheWallsButNotWhenDead) {
    // One second at 6 units a second.
    Steer({0, 1}, 60);
    EXPECT_NEAR(Position().y, 6, 0.01f);
    // The walking clip goes by the sideways movement, so a hero that goes straight up stays in the
    // idle one.
    EXPECT_EQ(Clip(), HeroClips::Idle) << "straight up";

    // Four seconds cover 24 units: 22.8 to the left, where the wall stops it, and 7.6 down, from 6
    // to about -1.6. A wall that also stopped the downward part would leave the hero above -1.
    Steer(Normalized({-3, -1}), 240);
    EXPECT_EQ(Position().x, Get<IPlayableAreaService>().GetLevelBounds().min.x);
    EXPECT_LT(Position().y, -1);
    EXPECT_EQ(Clip(), HeroClips::Walk);

    Steer({}, 1);
    EXPECT_EQ(Clip(), HeroClips::Idle);
    // Letting go stops the walk but keeps the side: the last direction still points left and the
    // body stays mirrored.
    EXPECT_LT(world.Get<PlayerLastDirectionComponent>(hero).direction.x, 0);
    EXPECT_EQ(Part("bodyFlip").Scale().x, -1);

    const Vec2 fallenAt = Position();
    world.Add<IsDeadTagComponent>(hero);
    Steer({1, 0}, 10);
    EXPECT_EQ(Position(), fallenAt);
}

// Should a second body ever pass for the hero, the input walks one of them, not both; and whatever turned the hero's
// body over to physics, the walk takes it back.
TEST_F(HeroTest, OnlyOneHeroIsWalkedAndItsBodyIsPlacedNotPushed) {
    Node& twin = Get<Scene>().Root().CreateChild("twin");
    auto& twinBody = twin.Add<RigidBody>();
    // The twin has the body, speed and direction that walking needs, but no player tag.
    const Entity second = world.CreateWith(MovementComponent{}, PlayerBodyComponent{&twin, &twinBody},
                                           MovementSpeedStatComponent{{.baseValue = 6, .effective = 6}},
                                           PlayerLastDirectionComponent{{1, 0}});
    // Both bodies are made dynamic, since the test doesn't fix which of the two gets walked.
    world.Get<PlayerBodyComponent>(hero).rigidbody2D->SetType(BodyType::Dynamic);
    twinBody.SetType(BodyType::Dynamic);
    world.Commit();

    Steer({0, 1}, 30);
    // The sum doesn't depend on which one was walked: one gives 3, both would give 6.
    const float walked = Position().y + world.Get<MovementComponent>(second).worldPosition.y;
    EXPECT_NEAR(walked, 3, 0.01f) << "half a second at six units a second, once";
    const bool heroWalked = Position().y > 1;
    const RigidBody& walkedBody = heroWalked ? *world.Get<PlayerBodyComponent>(hero).rigidbody2D : twinBody;
    EXPECT_EQ(walkedBody.Type(), BodyType::Kinematic);
}

TEST_F(HeroTest, TheCameraFollowsUpACorridorAndTakesEachNewZoom) {
    Get<IPlayableAreaService>().SetLevelType("Vertical");
    Get<Router>().Publish(CameraZoomEvent{30});
    Steer(Normalized({1, 1}), 240);
    // A second of standing still lets the camera catch up before it is measured.
    Steer({}, 60);
    EXPECT_NEAR(Get<Camera>().OrthographicSize(), 30, 0.05f);
    // In a vertical level the camera follows the height alone and stays at x = 0, though the hero
    // also went sideways.
    EXPECT_LT(Distance(Get<Camera>().GetNode().Position(), {0, Position().y}), 0.01f);
}

TEST_F(HeroTest, AutoPlayWaitsForThePlayerThenGoesForTheNearestFreePickup) {
    // The nearest free pickup is 15 up. The one 18 down is farther, and the one just 1 down is
    // already being attracted and so doesn't count.
    world.CreateWith(MagnetMovementComponent{.currentPosition = {0, 15}});
    world.CreateWith(MagnetMovementComponent{.currentPosition = {0, -18}});
    world.CreateWith(
        MagnetMovementComponent{.currentPosition = {0, -1}, .movementState = MagnetMovementState::Attraction});
    StartAutoPlay();
    // A single frame of steering starts the wait, and also leaves the hero heading right, from
    // where it later has to turn up.
    Steer({1, 0}, 1);
    // Still just short of two seconds; the next ten frames go past them.
    Steer({}, 115);
    EXPECT_EQ(Heading(), Vec2());

    Steer({}, 10);
    EXPECT_GT(Heading().x, Heading().y) << "it turns gradually";
    Steer({}, 60);
    EXPECT_GT(Heading().y, 0.95f);

    // A boss stops the pull merely by being there: this entity has no position at all.
    world.CreateWith(BossTagComponent{});
    Steer({}, 1);
    EXPECT_EQ(Heading(), Vec2());
}

TEST_F(HeroTest, AutoPlayStillGoesForAPickupAHundredthAway) {
    // Such a short way must still give a direction and not be rounded to having arrived.
    world.CreateWith(MagnetMovementComponent{.currentPosition = {0, 0.01f}});
    StartAutoPlay();
    Steer({}, 1);
    EXPECT_GT(Heading().y, 0);
}

TEST_F(HeroTest, AutoPlayRunsFromAnEnemyUntilItIsWellClear) {
    StartAutoPlay();
    // At 4.5 units the enemy is too far off to matter; at 3.9 it sets the hero running.
    const Entity enemy = AddEnemy({-4.5f, 0});
    Steer({}, 5);
    EXPECT_EQ(Position(), Vec2());

    world.Get<MovementComponent>(enemy).worldPosition.x = -3.9f;
    Steer({}, 60);
    // Running stops at about 3.9 + 0.95 = 4.85 units, farther than the distance that starts it, so
    // the hero doesn't waver at the edge. A second of running could have taken it 6 units.
    EXPECT_NEAR(Position().x, 0.95f, 0.06f);
    // The mark on an evaded enemy goes once the hero is clear of it.
    EXPECT_FALSE(world.Has<AutoMoveEvadedTag>(enemy));
}

// Two enemies close by on the left and above, three farther off on the right, all of them in range: how many of the
// nearest count decides which way the hero turns. A quick turn shows the push itself in the first frame.
TEST_F(HeroTest, AutoPlayRunsFromTheMiddleOfOnlyTheNearestFewEnemies) {
    for (const Vec2& at : {Vec2{-1, 0}, Vec2{0, 1.2f}, Vec2{3.5f, 0}, Vec2{3.5f, 0.5f}, Vec2{3.5f, -0.5f}})
        AddEnemy(at);
    auto& config = Get<AutoPlayConfigSo>();
    config.steerWeight = 6000;
    StartAutoPlay();
    struct Case {
        int nearestCount;
        Vec2 away;
    };
    // A count of 0 works like 1: away from the left enemy. With 2, the middle is (-0.5, 0.6). With
    // 10 all five count, and their middle is (9.5 / 5, 1.2 / 5) = (1.9, 0.24), so the hero turns
    // left, towards the two that are closest.
    for (const auto& [nearestCount, away] : {Case{0, {1, 0}}, Case{1, {1, 0}}, Case{2, Normalized({0.5f, -0.6f})},
                                             Case{10, Normalized({-1.9f, -0.24f})}}) {
        config.evasionEnemyCount = nearestCount;
        // The step before moved the hero; back at the origin the distances are the same for each
        // count.
        world.Get<MovementComponent>(hero).worldPosition = {};
        Steer({}, 1);
        EXPECT_NEAR(Heading().x, away.x, 0.02f) << nearestCount;
        EXPECT_NEAR(Heading().y, away.y, 0.02f) << nearestCount;
    }
}

// With a boss about, the pull towards pickups stops and nothing else takes its place: the hero only goes from the
// crowd, and goes for the pickups again once the boss is dead.
TEST_F(HeroTest, AutoPlayOnlyEvadesWhileABossLives) {
    world.CreateWith(MagnetMovementComponent{.currentPosition = {0, 8}});
    // At 15 units the boss is far out of the range that makes the hero run, so it acts by its
    // presence and doesn't push.
    const Entity boss = AddEnemy({0, -15});
    world.Add<BossTagComponent>(boss);
    AddEnemy({-3, 0});
    StartAutoPlay();
    Steer({}, 60);
    EXPECT_GT(Position().x, 1.5f);
    // Exactly zero: the pickup straight above would have shown up here had it pulled at all.
    EXPECT_EQ(Position().y, 0);

    // The boss keeps its tag and stays in the world; being marked as dead is enough to free the
    // pull.
    world.Add<IsDeadTagComponent>(boss);
    Steer({}, 60);
    EXPECT_GT(Position().y, 1);
}

// The rules place the muzzles by the tuning, which was measured off this rig: the two agree wherever a gun has come
// round to its aim, up to the bob of the idle.
TEST_F(HeroTest, ShotsLeaveWhereTheDrawnWeaponsMuzzleIs) {
    const HeroMuzzleTuning tuning =
        LoadDesignerAsset<LevelConfigSo>(Get<AssetFiles>(), "LevelConfig").level.gameplayConfig.heroMuzzles;
    auto& weapon = world.Get<WeaponComponent>(hero);
    auto& gun = world.Get<GunDirectionComponent>(hero);
    // Taken relative to the hero's node, as the tuning's muzzle positions are.
    const auto drawn = [this](std::string_view muzzle) {
        return Part(muzzle).WorldPosition() - Get<Scene>().Root().Find("hero").WorldPosition();
    };
    struct Shot {
        std::string_view look;
        std::string_view muzzle;
        Vec2 aim;
    };
    for (const Shot& shot : {Shot{"weapon_pistol", "PistolBulletSpawnPoint", {-9, 0}},
                             Shot{"weapon_rail_gun", "RailGunBulletSpawnPoint", {3, 4}},
                             Shot{"weapon_shotgun", "ShotgunBulletSpawnPoint", {-2, -5}},
                             Shot{"weapon_smg", "SmgSingleBulletSpawnPoint", {0.5f, 9}},
                             Shot{"weapon_arc_rifle", "ArcRifleBulletSpawnPoint", {4, -1}}}) {
        weapon.weaponVisualId = shot.look;
        // The aims differ in length on purpose of the comparison: the drawn gun and the rule must
        // both go by the direction.
        gun.direction = shot.aim;
        // Half a second for the drawn gun to come round to the new aim.
        Step(30);
        // Makes sure that the muzzle measured next belongs to the gun that is drawn for this look.
        EXPECT_TRUE(IsShown(shot.muzzle)) << shot.look;
        EXPECT_LT(Distance(drawn(shot.muzzle), HeroMuzzle(tuning, shot.look, shot.aim)), 0.03f) << shot.look;
    }

    weapon.weaponVisualId = "weapon_smg";
    weapon.dualWield = true;
    const std::array<Vec2, 2> aims{Vec2{1, 0}, Vec2{-2, 3}};
    auto& guns = world.Add<DualWieldComponent>(hero).weapons;
    for (std::size_t hand = 0; hand < guns.size(); ++hand) guns[hand].direction = aims[hand];
    Step(30);
    EXPECT_FALSE(IsShown("weaponSmgSingleVisual"));
    for (std::size_t hand = 0; hand < guns.size(); ++hand) {
        // With two guns, a muzzle is the hand's own pivot plus the offset turned to that hand's
        // aim.
        const Vec2 muzzle = tuning.dualGunPivots[hand] + MuzzleFromHand(tuning.dualGun, aims[hand]);
        EXPECT_LT(Distance(drawn(hand == 0 ? "SmgBulletSpawnPoint0" : "SmgBulletSpawnPoint1"), muzzle), 0.03f) << hand;
    }
}

TEST_F(HeroTest, TwoGunsShowTheirFrontsOrBacksByTheSideTheyAimToAndTheBackIsDrawnOverTheFront) {
    auto& weapon = world.Get<WeaponComponent>(hero);
    weapon.weaponVisualId = "weapon_smg";
    weapon.dualWield = true;
    auto& guns = world.Add<DualWieldComponent>(hero).weapons;
    // Gives a gun's picture together with its sorting order: 4 for a front and 5 for a back.
    const auto shown = [this](std::string_view gun) {
        const auto& picture = Part(gun).Get<SpriteRenderer>();
        return std::pair{std::string_view(picture.GetSprite()->name), Part(gun).Get<SortingGroup>().Order()};
    };
    const std::pair front{std::string_view("weapons/weapon_smg"), 4};
    const std::pair back{std::string_view("weapons/weapon_smg_back"), 5};
    struct Case {
        Vec2 first, second;
        std::pair<std::string_view, int> firstShows, secondShows;
    };
    // Straight up or down leaves a gun as it was.
    int step = 0;
    // The two hands mirror each other: aimed right, the first gun shows its front and the second
    // its back, and aimed left the other way round. The cases build on one another: in the third,
    // the first gun aims straight up and keeps the back it got from the second.
    for (const Case& aim : {Case{{1, 0}, {1, 0}, front, back}, Case{{-1, 0}, {-1, 0}, back, front},
                            Case{{0, 1}, {2, 3}, back, back}, Case{{3, -1}, {-1, 0}, front, front}}) {
        guns[0].direction = aim.first;
        guns[1].direction = aim.second;
        Step();
        SCOPED_TRACE(++step);
        EXPECT_EQ(shown("weaponSmgRightVisual"), aim.firstShows);
        EXPECT_EQ(shown("weaponSmgLeftVisual"), aim.secondShows);
    }

    // Pictures of the hero's own take the place of the shared ones from the next frame, and a null keeps one.
    const Sprite* own = Get<SpriteLibrary>().Get("weapons/weapon_pistol");
    // The first argument is the front, the second the back. Both guns then aim left, so the first
    // shows the new back and the second still the shared front.
    Part("heroBody").GetInChildren<BodyGunMovement>().OverrideDualGunSprites(nullptr, own);
    guns[1].direction = {-1, 0};
    guns[0].direction = {-1, 0};
    Step();
    EXPECT_EQ(shown("weaponSmgRightVisual"), (std::pair{std::string_view("weapons/weapon_pistol"), 5}));
    EXPECT_EQ(shown("weaponSmgLeftVisual"), front);
}

TEST_F(HeroTest, ATwoPoseCharacterStandsOrRunsToTheSideItGoes) {
    Node& character = Get<Scene>().Root().CreateChild("character");
    const Node& idle = character.CreateChild("Idle");
    const Node& running = character.CreateChild("Running");
    character.Add<CharacterMovement>();
    auto& movement = world.Set(EntityOf(character), MovementComponent{});
    // Its drawings run to the left; straight up or down they stay so.
    for (const auto& [direction, isRunning, side] : {std::tuple{Vec2{}, false, 1.f},
                                                     {Vec2{0.3f, -1}, true, -1.f},
                                                     {Vec2{0, 1}, true, 1.f},
                                                     {Vec2{1e-6f, 0}, false, 1.f},
                                                     {Vec2{-2, 0}, true, 1.f}}) {
        movement.direction = direction;
        // A speck of a direction such as 1e-6 counts as standing. Going right mirrors the drawing
        // to -1, and going straight up after that sets it back to 1 instead of keeping the last
        // side.
        Step();
        EXPECT_EQ(running.IsActiveSelf(), isRunning) << direction.x << " " << direction.y;
        EXPECT_EQ(idle.IsActiveSelf(), !isRunning) << direction.x << " " << direction.y;
        // The side is read off the running pose, so it isn't checked while the character stands.
        if (isRunning) EXPECT_EQ(running.Scale().x, side) << direction.x << " " << direction.y;
    }
}

TEST_F(HeroTest, FlashesTakeTurnsBetweenTheHandsInTheColourOfTheElement) {
    world.Get<WeaponComponent>(hero).dualWield = true;
    Step();
    const auto flash = [this](std::string_view hand, ElementalType element) {
        return Part(hand).Get<MuzzleContainer>().GetMuzzle("bullet", element)->IsActiveSelf();
    };
    // A shot that names another entity as its shooter. It mustn't use up a turn either, or the
    // hero's first flash below would come from the second hand.
    Get<Router>().Publish(BulletFiredEvent{"bullet", world.Create()});
    EXPECT_FALSE(flash("muzzle0", ElementalType::None)) << "somebody else's shot";

    Get<Router>().Publish(BulletFiredEvent{"bullet"});
    // The element changes between the two shots. The first flash keeps the colour it was fired
    // with, and the second, from the other hand, takes the new one.
    world.Set(hero, ActiveElementalComponent{ElementalType::Poison});
    Get<Router>().Publish(BulletFiredEvent{"bullet"});
    EXPECT_TRUE(flash("muzzle0", ElementalType::None));
    EXPECT_FALSE(flash("muzzle1", ElementalType::None));
    EXPECT_TRUE(flash("muzzle1", ElementalType::Poison));
    // A sixth of a second is enough for a flash to go out.
    Step(10);
    EXPECT_FALSE(flash("muzzle1", ElementalType::Poison));
}

// A gun's type makes it swung, whatever its look.
TEST_F(HeroTest, EachNewSwingStartsTheBatAgain) {
    // The look is left as it is; the type alone is changed.
    world.Get<WeaponComponent>(hero).weaponType = WeaponType::BaseballBat;
    auto& attack = world.Set(hero, MeleeAttackComponent{.swingProgress = 0.5f, .swingDuration = 1, .isLeftSide = true});
    Step(44);
    EXPECT_LT(Part("gun").Rotation(), -90);
    EXPECT_EQ(Part("armFlip").Scale().x, -1);

    // Progress that falls back from 0.5 to 0 is what marks a new swing. The gun jumps from below
    // -90 to about 30 degrees, the start of the arc, and doesn't finish the old swing first.
    attack.swingProgress = 0;
    Step();
    EXPECT_NEAR(Part("gun").Rotation(), 30, 1);
}

TEST_F(HeroTest, FallsAndGetsUpWhileTimeStandsStill) {
    Steer({1, 0}, 5);
    // From here on the game's time stands still, so the fall and the revival must run on real
    // frames.
    Get<Scheduler>().SetTimeScale(0);
    const Task<> fall = presenter.PlayDeathAsync(2);
    Step(65);
    EXPECT_FALSE(fall.IsPending());
    EXPECT_TRUE(IsShown("eyesOut"));
    EXPECT_FALSE(IsShown("weaponPistolVisual"));

    const Task<> revival = presenter.PlayUndeathAsync(RevivalSource::Ankh);
    Step(30);
    EXPECT_TRUE(IsShown("ankhEffect"));
    // Half a second in, the clip is half done, so getting up takes about a second.
    EXPECT_NEAR(Part("heroBody").GetInChildren<Animator>().Progress(), 0.5f, 0.05f);
    // Now at 45 frames, 0.75 seconds, just past the 0.2 + 0.5 = 0.7 at which the light goes out.
    Step(15);
    EXPECT_FALSE(IsShown("ankhEffect")) << "its light lasts half a second from a fifth of a second in";
    Step(30);
    EXPECT_FALSE(revival.IsPending());
    EXPECT_FALSE(IsShown("ankhEffect"));
    EXPECT_TRUE(IsShown("weaponPistolVisual"));
    EXPECT_EQ(Clip(), HeroClips::Walk);
}

TEST_F(HeroTest, AHealSparklesBrieflyAndTheShieldShowsForTheLongestInvulnerability) {
    Get<Router>().Publish(PlayerHealEvent{});
    EXPECT_TRUE(IsShown("healVfx"));
    Get<Router>().Publish(InvulnerabilityTriggeredEvent{3});
    // The shorter one comes second and must not cut the first one short.
    Get<Router>().Publish(InvulnerabilityTriggeredEvent{1});
    // 170 frames are 2.83 seconds, and the 15 after them make 3.08. Had the later event replaced
    // the first, the shield would be gone by now; had the two been added up to 4 seconds, it would
    // still show at the end.
    Step(170);
    EXPECT_FALSE(IsShown("healVfx"));
    EXPECT_TRUE(IsShown("invulnerabilityVfx"));
    Step(15);
    EXPECT_FALSE(IsShown("invulnerabilityVfx"));
}

} // namespace
} // namespace vg
