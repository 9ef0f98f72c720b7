/*
 * Enemies are checked here by what their scene nodes show: size, colour, icons, draw order,
 * current clip and position after a measured stretch of time. The first tests spawn table enemies
 * through EnemyFixture, and strike them either through the rules with Hurt or on the view alone
 * with Hit. The roster test runs a whole battle, the slam test runs AttackSystem without views,
 * and the rig tests put single views on a small prefab with clips of known length. Most steps set
 * a component, advance the clock and compare, so the order of steps and the durations are part of
 * what is tested.
 */
#include "battle/enemies/AttackSystem.h"
#include "battle/enemies/EnemyDrawOrder.h"
#include "battle/enemies/EnemySizeRegistry.h"
#include "battle/enemies/EnemyVisualStateView.h"
#include "battle/enemies/rigs/JumpViews.h"
#include "combat/components/Areas.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Elements.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "combat/views/ViewPools.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/battle/enemies/EnemyFixture.h"
#include "tests/battle/support/BattleFixture.h"

namespace vg {
namespace {

struct EnemyViewTest : EnemyFixture {
    const Material& LookOf(Entity enemy) { return ViewOf(enemy).Find<SpriteRenderer>("body").GetMaterial(); }
    bool Shows(Entity enemy, std::string_view node) { return ViewOf(enemy).Find(node).IsActiveInHierarchy(); }
    // Speaks to the damage view directly and so costs no health, which lets a test show a hit's
    // looks without bringing the enemy nearer to death. Colour and effect are read after a further
    // Step.
    void Hit(Entity enemy, DamageContext hit = {}) {
        world.Get<DamageViewComponent>(enemy).damageViewRef->OnDamage(hit);
    }
    /// The puffs out of their pool.
    std::vector<const Node*> Poofs() {
        std::vector<const Node*> shown;
        // The whole scene is searched because a puff is not part of its enemy's view. Puffs
        // resting in the pool are inactive and are left out.
        Get<Scene>().Root().ForEachInTree([&](const Node& node) {
            if (node.TryGet<PoolableFx>() && node.IsActiveInHierarchy()) shown.push_back(&node);
        });
        return shown;
    }
};

TEST_F(EnemyViewTest, BecomesATargetAfterAFrameAndMovesOnceItHasPushedItselfFree) {
    const Entity bug = SpawnEnemy("enemy_bug", {3, 4});
    const Collider& collider = ViewOf(bug).Get<Collider>();
    // Copied as a number, because the collider itself shrinks later: it starts at 1.5 times its
    // final width.
    const float oversized = collider.Size().x;
    EXPECT_TRUE(world.Has<IsSpawningTag>(bug));

    RunSeconds(0.35f);
    EXPECT_FALSE(world.Has<IsSpawningTag>(bug));
    EXPECT_FALSE(world.Has<PhysicsReadyTag>(bug));

    RunSeconds(0.1f);
    EXPECT_TRUE(world.Has<PhysicsReadyTag>(bug));
    EXPECT_FLOAT_EQ(collider.Size().x * 1.5f, oversized);
    // With nothing beside it to push against, the enemy must still be exactly where it was
    // spawned.
    EXPECT_EQ(world.Get<MovementComponent>(bug).worldPosition, Vec2(3, 4));
}

TEST_F(EnemyViewTest, ElitesAreLargerAndCrownedAndChildrenAreSmaller) {
    // The scale is kept as a plain number to measure the other two by: if it were 1, the elite
    // would be 1.6 and the child 0.7.
    const float plain = ViewOf(SpawnEnemy("enemy_snail")).Scale().x;
    const Entity elite = SpawnEnemy("enemy_snail_elite");
    EXPECT_FLOAT_EQ(ViewOf(elite).Scale().x, plain * 1.6f);
    EXPECT_TRUE(Shows(elite, "eliteCrown"));
    // The crown flashes with the body it sits on.
    Hit(elite);
    Step();
    EXPECT_EQ(ViewOf(elite).Find<SpriteRenderer>("eliteCrown").GetMaterial().effect, MaterialEffect::Flash);

    // The child needs no row of its own, since the first SpawnEnemy has already put enemy_snail in
    // the table.
    world.Publish(SpawnChildEnemyRequest{"enemy_snail"});
    Step();
    const Entity child = enemies.First();
    EXPECT_FLOAT_EQ(ViewOf(child).Scale().x, plain * 0.7f);
    EXPECT_FALSE(Shows(child, "eliteCrown"));

    // The badges keep their size, half the kind's height above the enemy, whatever its scale.
    RunSeconds(0.5f);
    const float height = Get<EnemySizeRegistry>().GetSizeDefinition("enemy_snail").worldUnitSize;
    for (const Entity enemy : {elite, child}) {
        const Node& view = ViewOf(enemy);
        const Node& badges = view.Find("badges");
        // The elite's badges rise with its 1.6, but the child's stay at the height of the
        // full-grown kind although it is drawn at 0.7.
        const float kind = enemy == elite ? height * 1.6f : height;
        EXPECT_NEAR(badges.WorldPosition().y - view.WorldPosition().y, kind / 2, 1e-4f);
        // The badges undo the scale of the view they hang under: in a view scaled 1.6 they must be
        // at 0.625.
        EXPECT_NEAR(badges.Scale().x * view.Scale().x, 1, 1e-4f);
    }
}

TEST_F(EnemyViewTest, ShowsTheStrongestStatusAsColourAndAllAsIcons) {
    const Entity bug = SpawnEnemy("enemy_bug");
    world.Add<PoisonComponent>(bug);
    // A hit of no damage with the fourth argument set is how these tests play a poison tick; the
    // burn test sets the third instead.
    Hit(bug, DamageContext(0, false, false, true, false, false, false));
    Step();
    const Color poisoned = LookOf(bug).color;
    EXPECT_EQ(LookOf(bug).effect, MaterialEffect::Tint);

    // A plain hit covers the poison's tint with its flash. The poison is still on the enemy, so
    // its colour has to return once the flash has passed.
    Hit(bug);
    Step();
    EXPECT_EQ(LookOf(bug).effect, MaterialEffect::Flash);
    RunSeconds(0.3f);
    EXPECT_EQ(LookOf(bug).color, poisoned);

    world.Set(bug, FreezingComponent{.timeRemaining = 1});
    Step();
    // Taken after the freeze has begun. Finding the same sprite 0.12 s later shows that the
    // animation stands still.
    const Sprite* pose = ViewOf(bug).Find<SpriteRenderer>("body").GetSprite();
    RunSeconds(0.12f);
    EXPECT_NE(LookOf(bug).color, poisoned);
    EXPECT_TRUE(Shows(bug, "freezeVfx") && Shows(bug, "poisonVfx"));
    EXPECT_EQ(ViewOf(bug).Find<SpriteRenderer>("body").GetSprite(), pose);
    EXPECT_NE(ViewOf(bug).Get<RigidBody>().Type(), BodyType::Dynamic);
}

TEST_F(EnemyViewTest, ABurnsFlamesAndTintLastTheGlowOfEachTickAndGoOffBetweenTicks) {
    const Entity bug = SpawnEnemy("enemy_bug");
    world.Add<BurningComponent>(bug);
    // Two rounds, so that the second tick has to light the flames again after the first has let
    // them go out. BurningComponent stays on throughout, which shows that the tick and not the
    // component lights them.
    for (int tick = 0; tick < 2; ++tick) {
        Hit(bug, DamageContext(0, false, true, false, false, false, false));
        Step();
        EXPECT_TRUE(Shows(bug, "burnVfx")) << tick;
        EXPECT_EQ(LookOf(bug).effect, MaterialEffect::Tint) << tick;
        RunSeconds(0.25f);
        EXPECT_FALSE(Shows(bug, "burnVfx")) << tick;
        EXPECT_EQ(LookOf(bug).color.a, 0) << tick;
    }
    EXPECT_TRUE(world.Has<BurningComponent>(bug));
}

TEST(EnemyDrawOrderTest, EachKindHasABandOfItsOwnAndWhatAilsAnEnemyBringsItForwards) {
    // The expected orders fit 1010 + 10 * (hash % 100), where the remainder keeps its sign: 1234
    // gives 1010 + 340 = 1350, and -1234 gives 1010 - 340 = 670. The bands thus run from 20 to
    // 2000 in steps of ten, and hashes with the same remainder share one.
    for (const auto& [hash, order] : {std::pair{1234, 1350}, {-1234, 670}, {500, 1010}, {-99, 20}, {99, 2000}})
        EXPECT_EQ(EnemyDrawOrder::BaseOf(hash), order) << hash;
    // The second name is put together at run time, so the hash has to come from the characters and
    // not from the address of a literal.
    EXPECT_EQ(EnemyDrawOrder::StableHash("enemy_bug"), EnemyDrawOrder::StableHash(std::string("enemy_") + "bug"));
    EXPECT_NE(EnemyDrawOrder::BaseOf("enemy_bug"), EnemyDrawOrder::BaseOf("enemy_snail"));
}

TEST_F(EnemyViewTest, IsDrawnInItsKindsBandAndAHitOrAPoisonBringsItForwards) {
    const Entity bug = SpawnEnemy("enemy_bug");
    const auto order = [&] { return ViewOf(bug).Get<SortingGroup>().Order(); };
    const int base = EnemyDrawOrder::BaseOf("enemy_bug");
    Step();
    EXPECT_EQ(order(), base);
    Hit(bug);
    Step();
    // A hit lifts the enemy by 5 and poison by 4. Both are less than the ten between bands, so an
    // ailing enemy does not reach the next kind's base.
    EXPECT_EQ(order(), base + 5);
    RunSeconds(0.5f);
    EXPECT_EQ(order(), base);
    world.Add<PoisonComponent>(bug);
    Hit(bug, DamageContext(0, false, false, true, false, false, false));
    Step();
    EXPECT_EQ(order(), base + 4);
    EXPECT_EQ(ViewOf(SpawnEnemy("enemy_snail")).Get<SortingGroup>().Order(), EnemyDrawOrder::BaseOf("enemy_snail"));
}

TEST_F(EnemyViewTest, DiesInAPuffAndComesBackFromThePoolUntouched) {
    Get<ViewPools>().Prewarm({{"enemy_bug", 1}}); // As a chapter's waves would size it.
    const Entity first = SpawnEnemy("enemy_bug", {2, 3});
    const Node& view = ViewOf(first);
    // Nine seconds outlast the enemy, so it dies still frozen and golden. The second enemy can
    // then show whether either look clings to the pooled view.
    world.Set(first, FreezingComponent{.timeRemaining = 9});
    world.Add<GoldenEnemyTagComponent>(first);
    Step();
    EXPECT_TRUE(Poofs().empty());
    Hurt(first, FullHealth);
    Step();
    EXPECT_FALSE(Shows(first, "body"));
    // Its puff comes from a pool of their own, lies over it at its size, and goes back with it.
    const std::vector<const Node*> poofs = Poofs();
    // Asserted rather than expected, because the lines below index the first puff.
    ASSERT_EQ(poofs.size(), 1u);
    EXPECT_EQ(poofs[0]->WorldPosition(), view.WorldPosition());
    EXPECT_EQ(poofs[0]->WorldScale(), view.WorldScale());
    const auto puffOf = [](const Node* poof) { return poof->Find<SpriteRenderer>("puff").GetMaterial().effect; };
    EXPECT_EQ(puffOf(poofs[0]), MaterialEffect::Gold) << "a golden enemy's";
    // It keeps to the body as that slides on.
    ViewOf(first).SetPosition({2.5f, 3});
    Step();
    EXPECT_EQ(poofs[0]->WorldPosition(), Vec2(2.5f, 3));
    const auto& colliders = Get<ColliderEntityRegistry>();
    const Collider& collider = view.Get<Collider>();
    EXPECT_EQ(colliders.TryGetEntity(collider), first) << "a strike still finds the falling body";
    RunSeconds(0.5f);
    EXPECT_FALSE(world.IsAlive(first));
    EXPECT_TRUE(Poofs().empty());
    EXPECT_FALSE(colliders.TryGetEntity(collider));

    const Entity second = SpawnEnemy("enemy_bug");
    // The pool held one view, so the second enemy must get the same node. The checks below read
    // through view and collider, taken from the first enemy, and would mean nothing on another
    // node.
    ASSERT_EQ(&ViewOf(second), &view);
    EXPECT_EQ(colliders.TryGetEntity(collider), second);
    EXPECT_TRUE(Shows(second, "body"));
    EXPECT_FALSE(Shows(second, "freezeVfx"));
    EXPECT_EQ(LookOf(second).color.a, 0);
    EXPECT_NE(LookOf(second).effect, MaterialEffect::Gold);
    EXPECT_EQ(view.Get<RigidBody>().Type(), BodyType::Dynamic);
    Hurt(second, FullHealth);
    Step();
    ASSERT_EQ(Poofs().size(), 1u);
    // The puff is pooled as well, so the gold of the first death must not show on the death of a
    // plain enemy.
    EXPECT_EQ(puffOf(Poofs()[0]), MaterialEffect::None);
}

// A hit moves the looks into the damage state at once, before any update; what ails the enemy keeps them there, and
// once nothing does they go back to what the enemy is doing. Death is final: hits show nothing on it.
TEST_F(EnemyViewTest, ItsLooksSufferWhileSomethingAilsItAndStayDeadOnceDead) {
    const Entity charger = SpawnEnemy("enemy_mini_charger");
    // The same object takes the hits and holds the states, so the cast gives access to its current
    // state. States are compared by address, which tells apart two of the same type.
    auto& looks = dynamic_cast<EnemyVisualStateView&>(*world.Get<DamageViewComponent>(charger).damageViewRef);
    const auto isIn = [&](const IEnemyVisualState& state) { return &looks.CurrentState() == &state; };
    Step();
    EXPECT_TRUE(isIn(looks.Walking()));

    Hit(charger);
    EXPECT_TRUE(isIn(looks.Suffering()));
    RunSeconds(0.2f);
    EXPECT_TRUE(isIn(looks.Walking())) << "the flash is over";

    world.Set(charger, AttackComponent{AttackType::GroundSlam, 0.3f, 0.8f, 0.8f, AttackPhase::Started});
    Step();
    EXPECT_TRUE(isIn(looks.Attacking()));
    // A freeze that no hit brought still holds the looks still, and brings no flash of its own.
    world.Set(charger, FreezingComponent{.timeRemaining = 0.2f});
    Step();
    EXPECT_TRUE(isIn(looks.Suffering()));
    world.Remove<FreezingComponent>(charger);
    Step();
    EXPECT_TRUE(isIn(looks.Attacking())) << "back to the attack that still runs, with no flash of a hit";
    // The attack is ended by hand before the shock, so that the looks have walking to return to
    // and not the attack.
    world.Get<AttackComponent>(charger).phase = AttackPhase::NotStarted;
    world.Set(charger, ShockingComponent{.timeRemaining = 0.2f});
    Step();
    EXPECT_TRUE(looks.IsHeldStill());
    world.Remove<ShockingComponent>(charger);
    Step();
    EXPECT_TRUE(isIn(looks.Walking()));
    const SpriteRenderer& body = ViewOf(charger).Find<SpriteRenderer>("body");
    const Sprite* pose = body.GetSprite();
    bool walks = false;
    // A walk sprite can last several frames, so up to 30 are allowed, and the loop ends at the
    // first change.
    for (int frame = 0; frame < 30 && !walks; ++frame) {
        Step();
        walks = body.GetSprite() != pose;
    }
    EXPECT_TRUE(walks) << "the thawed walk goes on";

    Hurt(charger, FullHealth);
    Step();
    ASSERT_TRUE(isIn(looks.Dying()));
    Hit(charger);
    EXPECT_TRUE(isIn(looks.Dying()));
    // Reset is the way out of the dying state, which the hit above could not leave.
    looks.Reset();
    EXPECT_TRUE(isIn(looks.Idle()));
}

// Once a hit's glow is over, only a timed slow keeps the looks suffering: a link and the chill of frozen ground have
// their icons, and the walk goes on at its own pace.
TEST_F(EnemyViewTest, OnlyATimedSlowKeepsTheLooksSufferingOnceAHitsGlowIsOver) {
    const Entity charger = SpawnEnemy("enemy_mini_charger");
    auto& looks = dynamic_cast<EnemyVisualStateView&>(*world.Get<DamageViewComponent>(charger).damageViewRef);
    // Thirty seconds outlast the test, so the link is still there when the glow ends and cannot
    // pass merely by having run out.
    world.Set(charger, LinkedComponent{.timeRemaining = 30});
    world.Set(charger, PermafrostSlowComponent{.slowFraction = 0.3f});
    Step();
    Hit(charger);
    RunSeconds(0.2f);
    EXPECT_EQ(&looks.CurrentState(), &looks.Walking());

    world.Set(charger, SlowEffectComponent{.remainingDuration = 30, .speedMultiplier = 0.5f});
    Hit(charger);
    RunSeconds(0.2f);
    EXPECT_EQ(&looks.CurrentState(), &looks.Suffering());
}

// The look shows the fall, and the rules end the enemy when the prefab's death time has run out.
TEST_F(EnemyViewTest, TheRulesEndADeadEnemyWhenItsFallIsOver) {
    const Entity bug = SpawnEnemy("enemy_bug");
    Step();
    Hurt(bug, FullHealth);
    Step();
    RunSeconds(0.2f);
    ASSERT_TRUE(world.IsAlive(bug));
    // About 0.2 s of the 0.3 s have gone, which leaves 0.1 s; the tolerance absorbs the frames
    // around the hit. The further 0.15 s then carries the fall past its end.
    EXPECT_NEAR(world.Get<DeathFallComponent>(bug).seconds, 0.1f, 0.04f) << "of data-death-time 0.3";
    RunSeconds(0.15f);
    EXPECT_FALSE(world.IsAlive(bug));
}

using RosterTest = BattleFixture;

// Requests for the whole table go out together, ahead of the first frame. A row that spawns but
// logs an error fails here too, and the count may exceed the number of rows.
TEST_F(RosterTest, EveryEnemyOfTheTableCanTakeTheField) {
    StartBattle();
    const auto& rows = Get<SheetDatabase>().enemies;
    for (const Enemy& row : rows) GetWorld().Publish(SpawnEnemyRequest{row.id, {0, 9}});
    RunFrames(3);
    EXPECT_GE(Filter<DamageViewComponent>(GetWorld(), With<EnemyTagComponent>).Count(), std::ssize(rows));
    EXPECT_EQ(log.errors, std::vector<std::string>{});
    // Enemies and bosses keep their orders among themselves, and the hero stands in front of them all.
    const int heroOrder = Get<Scene>().Root().Find("hero").Get<SortingGroup>().Order();
    for (const auto [enemy, view] : Filter<EntityViewComponent>(GetWorld(), With<EnemyTagComponent>)) {
        const Node& node = dynamic_cast<Behaviour&>(*view.entityViewRef).GetNode();
        EXPECT_LT(node.Get<SortingGroup>().Order(), heroOrder)
            << GetWorld().Get<EnemyTagComponent>(enemy).enemyTag.View();
    }
}

using AttackSystemTest = SystemFixture;

TEST_F(AttackSystemTest, SlamsOnceInFrontOfItselfAndWaitsOutAFreeze) {
    AddSystem<AttackSystem>();
    const Entity grub = AddEnemy({5, 1});
    world.Set(grub, FacingComponent{{-1, 0}});
    world.Set(grub, CollisionDamageComponent{14});
    world.Set(grub, AttackComponent{AttackType::GroundSlam, 0.3f, 0.8f, 0.8f, AttackPhase::Started});
    world.Set(grub, FreezingComponent{.timeRemaining = 1});
    // Unfrozen, the slam comes within 0.85 s, so two seconds would have brought it if the freeze
    // did not hold the attack back. The times below count from the thaw.
    RunSeconds(2);
    world.Remove<FreezingComponent>(grub);
    RunSeconds(0.45f);
    EXPECT_TRUE(Take<SpawnRotBurstRequest>().empty());
    EXPECT_TRUE(world.Has<MovementFrozenTag>(grub));

    RunSeconds(0.4f);
    const auto slams = Take<SpawnRotBurstRequest>();
    ASSERT_EQ(slams.size(), 1u);
    // The grub stands at x = 5 and faces left, so the slam lands 1.5 units ahead, at 3.5. Its
    // damage is the 14 of the collision damage set above.
    EXPECT_EQ(slams[0].position, Vec2(3.5f, 1));
    EXPECT_EQ(slams[0].flipScaleX, 1);
    EXPECT_EQ(slams[0].damageContext.finalDamage, 14);
    EXPECT_FALSE(world.Has<MovementFrozenTag>(grub));
}

struct RigTest : EnemyFixture {
    RigTest() {
        // The walk moves popTarget from 0 to 1 in one second at an even pace, so StrideOf reads
        // directly as the seconds of walk played. The other clips move nothing, and their lengths
        // set the times that the tests wait for.
        AddAsset("prefabs/test/rig.xml", R"(<node>
            <node name="flip"><node name="rig"><node name="popTarget"/><animator>
              <clip name="idle" length="1"/>
              <clip name="walk"><track node="popTarget" x="0: 0 | 1: 1 Linear"/></clip>
              <clip name="attack" length="0.6"/> <clip name="onair" length="1"/>
              <clip name="jump-start" length="0.2"/> <clip name="jump-end" length="0.2"/>
            </animator></node></node>
            <node name="deathEffect"/></node>)");
    }
    // Goes straight to the view spawner and past the enemy table, so the movement and the facing
    // that the views read are added by hand. The rig faces right, which the walkers test sees as a
    // flip of -1.
    template <class... Views> Entity SpawnRig() {
        views.Add<Views...>("rig").OrPrefab("test/rig");
        const Entity rig = Get<IViewSpawner>().SpawnEntity("rig", {});
        world.Add<MovementComponent>(rig);
        world.Set(rig, FacingComponent{{1, 0}});
        return rig;
    }
    std::string ClipOf(Entity rig) { return ViewOf(rig).Find<ManualAnimationPlayer>("rig").CurrentClip(); }
    float StrideOf(Entity rig) { return ViewOf(rig).Find("popTarget").Position().x; }
};

TEST_F(RigTest, WalkersShareOnePoseUntilItsOwnerDies) {
    const Entity first = SpawnRig<GroundMovementView>();
    RunSeconds(0.4f);
    const Entity second = SpawnRig<GroundMovementView>();
    RunSeconds(0.1f);
    // The second walker is 0.1 s old but shows 0.5, the 0.4 + 0.1 s of the first one's walk.
    EXPECT_NEAR(StrideOf(second), 0.5f, 0.06f);
    EXPECT_EQ(ViewOf(second).Find("flip").Scale().x, -1);

    world.Add<IsDeadTagComponent>(first);
    RunSeconds(0.2f);
    EXPECT_FALSE(world.IsAlive(first));
    // With the first one gone, the second falls back on its own time: 0.1 + 0.2 = 0.3 s, where the
    // shared pose would have reached 0.7.
    EXPECT_NEAR(StrideOf(second), 0.3f, 0.06f);
}

TEST_F(RigTest, AShooterPlaysItsAttackAroundTheShot) {
    const Entity rig = SpawnRig<RangedAnimationView>();
    world.Set(rig, AutoFireComponent{.timer = 0.3f});
    Step();
    // The timer jumps back up as if the shot had been fired. The attack clip of 0.6 s must still
    // play to its end before the walk takes over.
    world.Set(rig, AutoFireComponent{.timer = 2});
    RunSeconds(0.6f);
    EXPECT_EQ(ClipOf(rig), "attack");
    RunSeconds(0.1f);
    EXPECT_EQ(ClipOf(rig), "walk");
}

TEST_F(RigTest, AShooterChoosesItsGaitOnlyOnceItsAttackHasBeenHeld) {
    const Entity rig = SpawnRig<RangedAnimationView>();
    world.Set(rig, AutoFireComponent{.timer = 2});
    RunSeconds(0.5f);
    EXPECT_EQ(ClipOf(rig), "") << "no clip before the first shot draws near";

    world.Set(rig, AutoFireComponent{.timer = 0.3f});
    Step();
    world.Set(rig, AutoFireComponent{.timer = 2});
    RunSeconds(0.8f);
    EXPECT_EQ(ClipOf(rig), "walk");
    // With no facing, the flip returns to 1 at once, but the clip stays, since the gait is chosen
    // when an attack ends.
    world.Set(rig, FacingComponent{});
    RunSeconds(0.5f);
    EXPECT_EQ(ClipOf(rig), "walk") << "until the next attack";
    EXPECT_EQ(ViewOf(rig).Find("flip").Scale().x, 1);
}

TEST_F(RigTest, AHopCoversItsRangeEvenWithNoSpeed) {
    const Entity rig = SpawnRig<JumpBehaviour>();
    auto& hopper = ViewOf(rig).Get<JumpBehaviour>();
    // The two hops add up, 3 and then 3 more, to x = 6. The target 100 units away gives the
    // direction, and the range sets the distance.
    for (const float shotSpeed : {2.f, 0.f}) {
        hopper.ApplyViewConfig({.cooldown = 4, .range = 3, .shotSpeed = shotSpeed});
        hopper.OnAction({100, 0});
        RunSeconds(0.7f);
    }
    EXPECT_EQ(ViewOf(rig).WorldPosition(), Vec2(6, 0));
}

TEST_F(RigTest, AHopCrouchesThenRisesByItsPowerAndComesDownOnItsMark) {
    // A hop of half a second, after a crouch of 0.1 s: up for 0.25 s, down for 0.25 s, whichever way it leaps.
    for (const Vec2& way : {Vec2{1, 0}, Vec2{0, 1}}) {
        const Entity rig = SpawnRig<JumpBehaviour>();
        Node& hopper = ViewOf(rig);
        hopper.SetWorldPosition({});
        hopper.Get<JumpBehaviour>().ApplyViewConfig({.cooldown = 4, .range = 3, .shotSpeed = 2});
        hopper.Get<JumpBehaviour>().OnAction(way * 100.f);
        RunSeconds(0.1f);
        EXPECT_EQ(hopper.WorldPosition(), Vec2{}) << way.y;
        RunSeconds(0.25f);
        // Read at 0.1 + 0.25 = 0.35 s, the top of the hop. The height is 2, the shot speed, for
        // the upward leap as well as for the sideways one.
        EXPECT_NEAR(hopper.WorldPosition().y, 2, 0.1f) << way.y;
        RunSeconds(0.3f);
        EXPECT_EQ(hopper.WorldPosition(), way * 3.f);
        // This rig is removed before the next leap, and the start is set to the origin anew, so
        // both leaps are measured alike.
        world.Add<IsDestroyedComponent>(rig);
        Step();
    }
}

TEST_F(RigTest, AJumpIsShownFromCrouchToLanding) {
    const Entity rig = SpawnRig<JumpView>();
    const auto show = [&](JumpComponent jump) {
        world.Set(rig, jump);
        Step(2);
        return ClipOf(rig);
    };
    EXPECT_EQ(show({.cooldownTimer = 1}), "idle");
    EXPECT_EQ(show({.cooldownTimer = 0.1f}), "jump-start");
    EXPECT_EQ(show({.jumpDuration = 2, .durationTimer = 1, .isJumping = true, .targetPosition = {8, 0}}), "onair");
    // Halfway through, 1 s of 2, the rig is at half of the 8 units, x = 4, and 1.5 above the
    // ground.
    EXPECT_EQ(world.Get<MovementComponent>(rig).worldPosition, Vec2(4, 1.5f));
    // The flight keeps the landing that it took off for.
    EXPECT_EQ(show({.jumpDuration = 2, .durationTimer = 1, .isJumping = true, .targetPosition = {-8, 0}}), "onair");
    EXPECT_EQ(world.Get<MovementComponent>(rig).worldPosition, Vec2(4, 1.5f));
    EXPECT_EQ(show({.cooldownTimer = 1}), "jump-end");
    // The landing clip lasts 0.2 s, so after 0.25 s the rig is idle again.
    RunSeconds(0.25f);
    EXPECT_EQ(ClipOf(rig), "idle");
}

} // namespace
} // namespace vg
