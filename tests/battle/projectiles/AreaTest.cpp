/*
 * Exercises damage that belongs to a place or falls on one: merged splashes, the hero's aura, rot,
 * timed bombs, lightning, meteors and bullet rain. The usual course is to place targets, publish a
 * spawn request or raise an event in the shared world, step the battle, and then take the hits and
 * follow-up requests that came of it. Taking empties what was gathered, so a later check in the
 * same test sees only what happened since. Chances are set to 1 and paired delay bounds made
 * equal, which keeps the outcomes independent of the random draws. The pulse test alone needs no
 * battle and calls its function directly.
 */
#include "base/math/Random.h"
#include "battle/projectiles/EnemyHitSystem.h"
#include "battle/projectiles/areas/AreaOfEffectHitSystem.h"
#include "battle/projectiles/areas/HazardSystems.h"
#include "battle/projectiles/areas/SpawnAreaOfEffectSystem.h"
#include "battle/projectiles/strikes/BulletRainSystem.h"
#include "battle/projectiles/strikes/LightningStrikeSystem.h"
#include "battle/projectiles/strikes/MeteorStrikeSystem.h"
#include "combat/areas/PulsingZone.h"
#include "combat/components/BulletRequests.h"
#include "combat/components/Elements.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/battle/projectiles/ShotFixture.h"
#include "tests/battle/support/HeapCount.h"

#include <algorithm>
#include <climits>

namespace vg {
namespace {

class AreaTest : public ShotFixture {
protected:
    AreaTest() {
        AddSystem<LightningStrikeSystem>();
        AddSystem<MeteorStrikeSystem>();
        AddSystem<BulletRainSystem>();
        AddSystem<SpawnAreaOfEffectSystem>();
        AddSystem<AreaOfEffectHitSystem>();
        AddSystem<RotSystem>();
        AddSystem<RotBurstSystem>();
        AddSystem<TimedBombSystem>();
        AddSystem<EnemyHitSystem>();
    }

    // With the default spared entity, which is the null one, the blast leaves nobody out.
    void Blast(std::string id, Vec2 position, int damage, Entity spared = {}, float radius = 2) {
        world.Publish(
            SpawnAreaOfEffectRequest{std::move(id), position, radius, DamageContext::Default(damage), spared});
    }
    /// Physics finds them in no set order.
    Hits TakeHitsByTarget() {
        Hits hits = TakeHits();
        // The sort is by entity index and stable, so several hits on one target keep the order
        // they landed in. Expected lists must therefore name targets in the order they were
        // created.
        std::ranges::stable_sort(hits, {}, [](const auto& hit) { return hit.first.index; });
        return hits;
    }
    // Stops on the very step that lands a hit, so requests made by that hit can still be taken. It
    // gives up silently after 120 steps, and the caller's own expectation has to catch that.
    void RunUntilHit() {
        for (int frame = 0; frame < 120 && HitCount() == 0; ++frame) Step();
    }

    Node& ViewNode(Entity entity) {
        // The cast is to a reference, so a view that is no Behaviour throws std::bad_cast instead
        // of handing back a null pointer.
        return dynamic_cast<Behaviour&>(*world.Get<EntityViewComponent>(entity).entityViewRef).GetNode();
    }

private:
    // Looks at both forms a hit can take, the component left on whoever was struck and the event,
    // because RunUntilHit must stop for either.
    int HitCount() { return CountOf<HitByBulletComponent>() + static_cast<int>(world.Events<EnemyHitEvent>().size()); }
};

TEST_F(AreaTest, NearbySplashesBecomeOneThatSparesEachOwnTarget) {
    const Entity a = AddTarget({3, 1}), b = AddTarget({4, 1}), c = AddTarget({3.5f, 2});
    Blast("bullet_area_damage", {3, 1}, 10, a);
    Step();
    Blast("bullet_area_damage", {4, 1}, 5, b);
    Blast("bullet_area_damage", {-8, 1}, 99);
    Step();
    // Two steps after the first request nothing has landed yet: a splash is held back for a while
    // so that later ones nearby can join it.
    EXPECT_EQ(TakeHits(), Hits{});

    Step(5);
    // The merged blast is worth 10 + 5 = 15, and each target is let off only the share that spared
    // it: a takes 15 - 10 = 5, b takes 15 - 5 = 10, and c, spared by neither, takes it all.
    EXPECT_EQ(TakeHitsByTarget(), (Hits{{a, 5}, {b, 10}, {c, 15}}));
    // One area for the merged pair and one for the blast at x = -8, which is too far away to join
    // them and reaches nobody.
    EXPECT_EQ(CountOf<AreaOfEffectComponent>(), 2);
}

TEST_F(AreaTest, AFullCellGoesOffAtOnceAndItsSumSaturates) {
    const Entity enemy = AddTarget({1, 1});
    for (int count : {5, 9000}) {
        // The label has to be chosen before the loop below, which uses up count.
        SCOPED_TRACE(count > 5 ? "more than the buffer holds" : "batched");
        while (count-- > 0) Blast("bullet_area_damage", {1, 1}, INT_MAX / 2);
        // A single step is enough here, unlike for the two splashes above. Three shares of INT_MAX
        // / 2 already exceed an int, so the sum must stop at INT_MAX instead of wrapping to a
        // negative damage.
        Step();
        EXPECT_EQ(TakeHits(), (Hits{{enemy, INT_MAX}}));
    }
}

TEST_F(AreaTest, CorpseExplosionsMergeBySizeAndOnlyInTheModeThatAsks) {
    const auto explode = [this] {
        for (const float radius : {2.f, 2.1f, 2.2f}) Blast("aoe_corpse_explosion", {1, 1}, 10, {}, radius);
        Step(4);
    };
    explode();
    EXPECT_EQ(CountOf<AreaOfEffectComponent>(), 3);
    mode._settings.useCorpseExplosionBatching = true;
    explode();
    // The first round's three areas are still counted. With batching on, three more explosions add
    // only two, since radii that are close enough share one area while the remaining one keeps its
    // own.
    EXPECT_EQ(CountOf<AreaOfEffectComponent>(), 3 + 2);
}

TEST_F(AreaTest, TheAuraFollowsTheHeroMarksTheCrowdAndNeverStuns) {
    const Entity a = AddTarget({5, 1}), b = AddTarget({5, -1});
    world.Add<WeakenedComponent>(a);
    world.Add<PurgeComponent>(hero);
    OfHero<ShockingBulletsComponent>().stunDuration = 1;
    OfHero<CoreRuneComponent>().insideAuraDamageAddition = 0.3f;
    // Assigning a braced list replaces the whole component, so fields not named here go back to
    // their defaults.
    OfHero<PrimalRuneComponent>() = {.aoeCrowdDamagePerEnemy = 0.5f, .aoeCrowdDamageMaxBonus = 0.25f};
    Step();
    // The aura already exists after the step above, at the origin. Moving the hero only now shows
    // that the same aura travels along instead of a second one being made.
    OfHero<MovementComponent>().worldPosition = {5, 0};
    RunSeconds(1.1f);

    EXPECT_EQ(CountOf<PulsatingComponent>(), 1);
    // Each enemy in the crowd would add 0.5, but the bonus is capped at 0.25, so 100 becomes 125.
    EXPECT_EQ(TakeHitsByTarget(), (Hits{{a, 125}, {b, 125}}));
    EXPECT_EQ(Take<ApplyShockRequest>().at(0).values.stunDuration, 0);
    EXPECT_EQ(world.Get<WeakenedComponent>(a).purgeDamageAddition, 0.3f);

    OfHero<MovementComponent>().worldPosition = {};
    Step();
    // One step after the hero has left, the extra damage is withdrawn from the enemy again; it
    // does not linger until the next pulse.
    EXPECT_EQ(world.Get<WeakenedComponent>(a).purgeDamageAddition, 0);
}

// A scan reuses its room from the first one on, however many it finds.
TEST_F(AreaTest, AScanOfABigCrowdTakesNothingFromTheHeap) {
    // Twelve columns by ten rows, 0.1 apart. The integer division picks the row, and the whole
    // crowd lies well within 5 of the scan's centre.
    for (int i = 0; i < 120; ++i) AddTarget({0.1f * static_cast<float>(i % 12), 0.1f * static_cast<float>(i / 12)});
    Step();
    AreaScanner& scanner = Get<AreaScanner>();
    // Counting starts after the targets, the step and the lookup of the scanner, so only the scan
    // itself lies between here and Taken().
    const HeapCount heap;
    const AreaCatch caught = scanner.FindEnemies({0.5f, 0.5f}, 5, AllLayers);
    EXPECT_EQ(heap.Taken(), 0u);
    EXPECT_EQ(caught.targets.size(), 120u);
}

TEST(PulsingZoneTest, ARunOfFullPulsesIsFollowedByARest) {
    // Each string is eight ticks, F for a full pulse. A duration of 3 gives three F and then the
    // cooldown's two dots; a duration of 0 still gives one F, just as 1 does.
    for (const auto& [duration, expected] : {std::pair{3, "FFF..FFF"}, {1, "F..F..F."}, {0, "F..F..F."}}) {
        const CoreRuneComponent rune{
            .auraFullPulseChance = 1, .auraFullPulseDurationTicks = duration, .auraFullPulseCooldownTicks = 2};
        // The state carries the run and the rest from one call to the next, so each case needs a
        // fresh one.
        FullPulseStateComponent state;
        Random random;
        std::string pulses;
        while (pulses.size() < 8) pulses += PulsingZone::ResolveFullPulseState(state, &rune, random) ? 'F' : '.';
        EXPECT_EQ(pulses, expected);
    }
}

TEST_F(AreaTest, RotHurtsTheHeroEveryUpdateAndABurstOnce) {
    AddTarget({1, 0});
    world.Publish(SpawnRotRequest{"area_rot", {1, 0}, 1, 5, DamageContext::Default(3)});
    world.Publish(SpawnRotBurstRequest{"area_rock_burst", {1, 0}, 1, DamageContext::Default(20), -1});
    Step(3);
    // Three updates bring three hits of 3 from the rot and one of 20 from the burst. The list is
    // compared in order, and the enemy in the middle of both areas must not appear in it.
    EXPECT_EQ(TakeHits(), (Hits{{hero, 3}, {hero, 20}, {hero, 3}, {hero, 3}}));
}

TEST_F(AreaTest, ABombFallsWhereItsCarrierSlidAndHurtsBothSides) {
    const Entity carrier = world.CreateWith(MovementComponent{{1, 0}});
    const Entity bystander = AddTarget({2, 0});
    // The carrier's place, (1, 0), wins over the requested (9, 9). From there the hero and the
    // bystander are both 1 away, within the radius of 2; from (9, 9) neither would be reached.
    world.Publish(SpawnTimedBombRequest{"area_timed_bomb", {9, 9}, 18, 2, 0.5f, 0.2f, carrier});
    RunSeconds(0.6f);
    EXPECT_EQ(TakeHits(), Hits{});
    RunSeconds(0.3f);
    EXPECT_EQ(TakeHits(), (Hits{{hero, 18}, {bystander, 18}}));
}

TEST_F(AreaTest, ABombsCircleSpansItsBlastAndFillsOverItsCountdownFacingAwayFromTheHero) {
    // The hero stands at the origin.
    world.Publish(SpawnTimedBombRequest{"area_timed_bomb", {2, 0}, 1, 3, 1});
    world.Publish(SpawnTimedBombRequest{"area_timed_bomb", {-2, 0}, 1, 3, 1});
    Step();
    std::vector<Node*> nodes;
    for (auto [bomb, data] : Filter<TimedBombComponent>(world)) nodes.push_back(&ViewNode(bomb));
    ASSERT_EQ(nodes.size(), 2u);
    // The order in which a filter yields entities is not relied on: after sorting by x, nodes[0]
    // is the bomb on the left and nodes[1] the one on the right.
    std::ranges::sort(nodes, {}, [](const Node* node) { return node->WorldPosition().x; });
    EXPECT_EQ(nodes[0]->Scale(), Vec2(-1, 1));
    EXPECT_EQ(nodes[1]->Scale(), Vec2(1, 1));

    const auto width = [&](std::string_view indicator) {
        return nodes[1]->Find<SpriteRenderer>(indicator).WorldBounds().Width();
    };
    EXPECT_NEAR(width("radiusIndicator"), 6, 1e-4f);
    EXPECT_NEAR(width("fillIndicator"), 0, 0.2f);
    RunSeconds(0.5f);
    // Half of the one-second countdown has filled half of the circle's width of 6. The wide
    // tolerance leaves room for the step already taken before the first measurement.
    EXPECT_NEAR(width("fillIndicator"), 3, 0.2f);
}

TEST_F(AreaTest, LightningPrefersTheScreenAndSendsEachBeamToAnotherEnemy) {
    const Entity a = AddTarget({0, 3}), b = AddTarget({1, 3}), c = AddTarget({-1, 3});
    AddTarget({60, 3});
    AddTarget({-70, 3});
    world.Publish(SpawnLightningRequest{});
    RunUntilHit();
    EXPECT_EQ(TakeHitsByTarget(), (Hits{{a, 100}, {b, 100}, {c, 100}}));

    const auto beams = Take<SpawnBeamBulletRequest>();
    ASSERT_EQ(beams.size(), 2u);
    // Every enemy stands at y = 3, so the beams to the two distant ones run exactly right and
    // exactly left, and comparing them without a tolerance is fine.
    EXPECT_EQ(beams[0].normalizedDirection, -beams[1].normalizedDirection);
    EXPECT_EQ(beams[0].damageContext.finalDamage, 50);
    EXPECT_EQ(beams[1].excludedEntityIds.size(), 3u);
}

TEST_F(AreaTest, ABeamCallsTheNextStrikeUntilItsParentOrItsGenerationIsSpent) {
    const Entity enemy = AddTarget({0, 3});
    OfHero<PhaseRuneComponent>().lightningStrikeChainTriggerChance = 1;
    config.lightningStrikeGenerationChanceMultipliers = {1};
    // The one multiplier of 1 makes the first chain certain, and the 0 leaves no chance for the
    // generations after it. The count therefore goes from 1 to 2 and stays there.
    config.lightningStrikeRepeatedSpawnMultiplier = 0;
    world.Publish(SpawnLightningRequest{});
    Step();
    const Filter<LightningStrikeComponent> strikes(world);
    const auto beamHit = [&](Entity parent) {
        world.Raise(
            EnemyHitEvent{enemy, {}, "beam_bullet", world.Get<GenerationComponent>(parent).generationIndex, parent});
        Step();
        return strikes.Count();
    };

    const Entity first = strikes.First();
    EXPECT_EQ(beamHit(first), 2);
    EXPECT_EQ(beamHit(first), 2);
    EXPECT_EQ(beamHit(strikes.First()), 2);
}

TEST_F(AreaTest, ALightningBoltComesDownFromTheStartNotWhenTheStrikeLands) {
    AddTarget({0, 3});
    world.Publish(SpawnLightningRequest{});
    Step();
    const Entity strike = Filter<LightningStrikeComponent>(world).First();
    // Guards ViewNode below, which would otherwise look up the view of a null entity.
    ASSERT_TRUE(strike);
    Node& view = ViewNode(strike);
    EXPECT_TRUE(view.Find("bolt").IsActiveSelf());
    EXPECT_FALSE(view.Find("impact").IsActiveSelf());
}

TEST_F(AreaTest, StrikesThatComeDueWhileThereIsNoHeroAreLetGo) {
    AddTarget({0, 3});
    AddTarget({1, 3});
    auto& rune = OfHero<PhaseRuneComponent>();
    rune.meteorStrikeCascadeChance = 1;
    rune.meteorStrikeCascadeCount = 2;
    rune.meteorStrikeCascadeDelayMin = rune.meteorStrikeCascadeDelayMax = 0.2f;
    rune.lightningStrikeChainTriggerChance = 1;
    world.Publish(SpawnMeteorRequest{});
    world.Publish(SpawnLightningRequest{});
    Step();
    const Filter<MeteorStrikeComponent> meteors(world);
    const Filter<LightningStrikeComponent> strikes(world);
    ASSERT_EQ(meteors.Count() + strikes.Count(), 2);

    // Only the tag is taken away, so the same hero can return later with its runes intact. The
    // first wait lets the strikes come due without a hero; the second would reveal any that had
    // merely been postponed.
    world.Remove<PlayerTagComponent>(hero);
    for (int frame = 0; frame < 120; ++frame) Step();
    world.Add<PlayerTagComponent>(hero);
    for (int frame = 0; frame < 180; ++frame) Step();
    EXPECT_EQ(TakeHits(), Hits{}) << "nothing landed, then or later";
    EXPECT_EQ(meteors.Count() + strikes.Count(), 2) << "and no cascade or chain came down";
}

TEST_F(AreaTest, ABlowIsAnsweredByTheHeroAndItsShadow) {
    const Entity attacker = AddTarget({0, 3});
    OfHero<PhaseRuneComponent>() = {.lightningStrikeOnDamageChance = 1, .meteorStrikeOnDamageChance = 1};
    OfHero<ShadowModeComponent>().isActive = true;
    world.Raise(PlayerDamagedEvent{attacker});
    // A blow without an attacker gives nothing to strike back at, so it must not add to the two
    // strikes of each kind, one from the hero and one from its shadow.
    world.Raise(PlayerDamagedEvent{});
    Step();
    EXPECT_EQ(CountOf<LightningStrikeComponent>(), 2);
    EXPECT_EQ(CountOf<MeteorStrikeComponent>(), 2);
}

TEST_F(AreaTest, AStrikeThatIsReleasedInTheAirNeverLands) {
    AddTarget({0, 3});
    world.Publish(SpawnMeteorRequest{});
    Step(2);
    ReleaseEntity(world, Filter<MeteorStrikeComponent>(world).First());
    RunSeconds(1);
    EXPECT_EQ(TakeHits(), Hits{});
}

TEST_F(AreaTest, ACometLeavesACraterAndItsCascadeFollowsTheTargetAndEndsThere) {
    const Entity enemy = AddTarget({0, 3});
    config.meteorRotDamageMultiplier = 0.5f;
    OfHero<CoreRuneComponent>().meteorCometChance = 1;
    OfHero<PhaseRuneComponent>() = {
        .meteorStrikeCascadeChance = 1, .meteorStrikeCascadeDelayMin = 1, .meteorStrikeCascadeDelayMax = 1};
    OfHero<MeteorBulletsComponent>().timer = 0;
    // Keeps the hero's own timer from calling another meteor during the test, which would spoil
    // the count of two below.
    config.meteorStrikeFireRateMultiplier = 0.01f;
    RunUntilHit();
    // The comet lands for 150, and its crater does half of that, 75.
    EXPECT_EQ(TakeHits(), (Hits{{enemy, 150}, {enemy, 75}}));

    OfHero<CoreRuneComponent>().meteorCometChance = 0;
    world.Get<MovementComponent>(enemy).worldPosition = {2, 2};
    RunSeconds(3);
    const Filter<MeteorStrikeComponent> meteors(world);
    // The comet and one follower. The follower is an ordinary meteor of 100 that came down at the
    // enemy's new place, and although the cascade chance is still 1 it called no other.
    ASSERT_EQ(meteors.Count(), 2);
    EXPECT_EQ(meteors.Single()->position, Vec2(2, 2));
    EXPECT_EQ(meteors.Single()->damageContext.finalDamage, 100);
}

TEST_F(AreaTest, OnlyBulletsCallDownARainAndOnlyOnceForEachCooldown) {
    const Entity enemy = AddTarget({0, 3});
    OfHero<PhaseRuneComponent>().bulletRainOnHitChance = 1;
    // These two hits lie at (9, 9), so if either called down a rain it would use up the cooldown
    // far from the enemy and the four hits below would be missing.
    for (const char* look : {"", "beam_bullet"}) world.Raise(EnemyHitEvent{enemy, {9, 9}, look});
    for (int frame = 0; frame < 55; ++frame) {
        world.Raise(EnemyHitEvent{enemy, {0, 3}, "bullet"});
        Step();
    }
    EXPECT_EQ(CountOf<BulletRainRotComponent>(), 1);
    EXPECT_EQ(TakeHits(), Hits(4, {enemy, 100}));
}

} // namespace
} // namespace vg
