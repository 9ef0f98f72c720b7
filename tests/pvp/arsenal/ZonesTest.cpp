/*
 * Runs the zone systems together on plain fighters and checks splash pictures, rot zones and the
 * purge aura from the spawn request to the hits. A test publishes a spawn request, the spawner
 * makes the zone, and the periodic, damage and pulse systems turn it into hit requests within the
 * same group update. Splash sounds are limited by the scheduler's clock, which a test moves by
 * hand, while the zones run on the step given to the group. The owner fighter made in the
 * constructor carries the stats that the zones draw on.
 */
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "combat/components/Areas.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "config/tuning/GameplayConfig.h"
#include "core/messages/AudioMessages.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/zones/Pvp_SpawnAoeZoneSystem.h"
#include "pvp/arsenal/zones/Pvp_ZoneSystems.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Messages.h"
#include "pvp/sim/PlainEntities.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

constexpr float Step = 1 / 60.f;
constexpr float FighterRadius = 0.35f;

/// The zone systems in the order of the match's table, on plain fighters.
class ZonesTest : public ::testing::Test {
protected:
    ZonesTest() {
        match = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(9)});
        // The order matters: with the spawner ahead of the systems that strike, a new rot zone can
        // hit in the step that spawns it.
        for (System* system : std::initializer_list<System*>{&bind, &spawn, &periodic, &damage, &pulses})
            group.Add(*system);
        sound = router.Subscribe<PlaySfxEvent>([this](const PlaySfxEvent& event) {
            if (event.sfxId == SfxId::Splash) ++sounds;
        });
        owner = Fighter(0, 0, {0, 0});
        world.Set(owner, DamageStatComponent{100, 100});
        world.Set(owner, AoeDamageStatComponent{{1, 1}});
        world.Set(owner, PurgeDamageStatComponent{{0.5f, 0.5f}});
        world.Set(owner, AOEStatComponent{{1, 1}});
        world.Set(owner, FireRateStatComponent{{1, 1}});
        world.Set(owner, ShadowModeComponent{});
    }
    Entity Fighter(int team, int heroIndex, Vec2 position) {
        return world.CreateWith(Pvp_TeamComponent{team, heroIndex}, MovementComponent{position}, WeakenedComponent{});
    }
    /// The hits that land in one step, by target.
    std::vector<std::pair<Entity, int>> Hits() {
        // Each call advances the world by one step, so a loop over Hits is also the clock of the
        // test. Taking the requests means that a hit is returned once.
        group.Update(Step);
        std::vector<std::pair<Entity, int>> hits;
        for (const BulletHitRequest& hit : world.Consume<BulletHitRequest>())
            hits.emplace_back(hit.targetEntity, hit.damageContext.finalDamage);
        return hits;
    }
    Pvp_MatchComponent& State() { return world.Get<Pvp_MatchComponent>(match); }

    // Members are built from top to bottom, so the world, router and scheduler must stand above
    // the systems that take them. Requests that no system here reads, such as poison and shock,
    // pile up until a test consumes them.
    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    Scheduler scheduler;
    Router router{scheduler};
    // Declared after the router, so it is destroyed before it.
    Subscription sound;
    int sounds = 0;
    PlainEntities views{world};
    ElementalEffectApplier elements{{world}};
    Pvp_BindPositionSystem bind{world};
    Pvp_SpawnAoeZoneSystem spawn{world, views, gameplay, elements, router, scheduler};
    Pvp_PeriodicEffectSystem periodic{world};
    Pvp_AoeDamageRequestSystem damage{world, FighterRadius};
    Pvp_PulseRequestSystem pulses{world, gameplay, FighterRadius};
    SystemGroup group{world};
    Entity match;
    Entity owner;
};

TEST_F(ZonesTest, ABlastsPictureLastsItsMomentSoundsOnceForMomentsTogetherAndDrawsOnlyForTheShadow) {
    // The engine's clock and the last sound both start at 0.
    world.Publish(Pvp_SpawnSplashZoneRequest{{owner, {1, 2}, 1}});
    scheduler.Step(0.1f);
    group.Update(Step);
    EXPECT_EQ(sounds, 0) << "not more than 0.1 s after the clock's start";

    // The clock now stands at 0.12 s, past the 0.1 s that must lie between sounds. Two splashes in
    // the one step still make a single sound.
    scheduler.Step(0.02f);
    world.Publish(Pvp_SpawnSplashZoneRequest{{owner, {1, 2}, 1.5f}});
    world.Publish(Pvp_SpawnSplashZoneRequest{{owner, {3, 2}, 1.5f}});
    world.Publish(Pvp_SpawnCorpseSplashZoneRequest{{world.Create(), {3, 2}, 1}}); // Owned by no fighter: nothing.
    // A copy of the generator, which stays put while the match's own may move on; equal states
    // later mean that nothing was drawn.
    const Pvp_SeededRng twin = State().rng;
    group.Update(Step);
    // One circle is left from the first step and two are new.
    EXPECT_EQ(Filter<Pvp_AoeCircleComponent>(world).Count(), 3);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(State().rng.State(), twin.State()) << "no shadow, no draw";
    for (auto [zone, circle, death, area] :
         Filter<Pvp_AoeCircleComponent, TimedDeathComponent, AreaOfEffectComponent>(world)) {
        // Skips the circle of the first request, the only one of radius 1.
        if (circle.radius == 1) continue;
        EXPECT_EQ(circle.radius, 1.5f);
        EXPECT_EQ(death.countdown, gameplay.splashDamageAreaOfEffectLifetime);
        EXPECT_EQ(area.radius, 1.5f);
        EXPECT_EQ(world.Get<Pvp_BulletOwnerComponent>(zone).owner, owner);
        EXPECT_FALSE(world.Has<Pvp_PeriodicEffectComponent>(zone)) << "a picture deals nothing";
    }

    // The steps of one frame share its clock, however many of them the match has stepped.
    State().tick = 100;
    // The match's tick has jumped but the scheduler hasn't moved, so a limit counted in ticks
    // would wrongly let this sound through.
    world.Publish(Pvp_SpawnSplashZoneRequest{{owner, {1, 2}, 1}});
    group.Update(Step);
    EXPECT_EQ(sounds, 1) << "a later step of the same frame";

    // With the shadow active a draw is made even at a chance of 0, so the generator moves on
    // though no tint can come of it.
    world.Get<ShadowModeComponent>(owner) = {.isActive = true, .explosionBlackChance = 0};
    scheduler.Step(0.05f);
    world.Publish(Pvp_SpawnSplashZoneRequest{{owner, {1, 2}, 1}});
    group.Update(Step);
    EXPECT_EQ(sounds, 1) << "0.05 s after the last sound";
    EXPECT_NE(State().rng.State(), twin.State()) << "one draw, at a chance of 0";
    EXPECT_EQ(Filter<ShadowTintComponent>(world).Count(), 0);
    // 0.05 + 0.07 = 0.12 s since the last sound, so the next one is let through.
    scheduler.Step(0.07f);
    world.Publish(Pvp_SpawnSplashZoneRequest{{owner, {1, 2}, 1}});
    group.Update(Step);
    EXPECT_EQ(sounds, 2);
}

// A view brings the component that its zone fills; one that doesn't is a fault of the views, not of the fight.
TEST_F(ZonesTest, AViewWithoutTheComponentThatItsZoneFillsIsAFault) {
    struct BareViews final : IEntitySpawner {
        explicit BareViews(World& world) : world(world) {}
        Entity SpawnEntity(std::string_view, Vec2) override { return world.Create(); }
        World& world;
    } bare{world};
    // This spawner is not in the group, so the test commits the request and calls OnUpdate itself.
    // That also lets the exception reach EXPECT_THROW directly.
    Pvp_SpawnAoeZoneSystem spawner{world, bare, gameplay, elements, router, scheduler};
    world.Publish(Pvp_SpawnSplashZoneRequest{{owner, {1, 2}, 1}});
    world.Commit();
    EXPECT_THROW(spawner.OnUpdate(Step), std::logic_error);
}

TEST_F(ZonesTest, ARotZoneStrikesInItsOwnStepThenEachPeriodHarderInACrowdAndWithItsElements) {
    // At 0.1 per enemy a crowd of three would pass the cap, so the bonus stays at 0.15 and a hit
    // of 20 becomes 20 * 1.15 = 23.
    world.Set(owner, PrimalRuneComponent{.aoeCrowdDamagePerEnemy = 0.1f, .aoeCrowdDamageMaxBonus = 0.15f});
    const Entity near = Fighter(1, 1, {0.5f, 0});
    const Entity nearer = Fighter(1, 2, {0.2f, 0});
    // As far from the centre as near, at 0.5, but with the lower hero index, so it is struck
    // before it.
    const Entity tied = Fighter(1, 0, {0, 0.5f});
    // Out of reach even with the fighter's radius added to the zone's: 2 + 0.35 = 2.35 is less
    // than 2.5.
    const Entity outside = Fighter(1, 3, {2.5f, 0});
    Fighter(0, 1, {0, 0}); // Spared: the owner's side.
    world.Set(owner, PoisonousBulletsComponent{{.fireRateMultiplier = 1, .poisonDurationMultiplier = 1}});
    world.Publish(Pvp_SpawnMeteorRotZoneRequest{{{owner, {0, 0}, 2}, 1, 0.5f, DamageContext::Default(20)}, false});
    EXPECT_EQ(Hits(), (std::vector<std::pair<Entity, int>>{{nearer, 23}, {tied, 23}, {near, 23}}))
        << "nearest first, by hero index among equals; three take 15% more";
    EXPECT_EQ(world.Consume<Pvp_ApplyPoisonRequest>().size(), 3u);
    // The period of 0.5 s is 30 steps of 1/60 s: 29 without a hit, then the one that strikes.
    for (int i = 0; i < 29; ++i) EXPECT_TRUE(Hits().empty());
    EXPECT_EQ(Hits().size(), 3u) << "half a second later";
    (void)outside;

    State().state = Pvp_MatchState::RoundEnded;
    // 31 steps cover a whole period, so a strike would have fallen due among them.
    for (int i = 0; i < 31; ++i) EXPECT_TRUE(Hits().empty()) << "no hits outside a running round";
}

TEST_F(ZonesTest, ThePurgeAuraFollowsItsOwnerAndPulsesAfterASecondInRunsOfFullPulses) {
    // A chance of 1 takes luck out of the runs: three full pulses, two of rest, then full ones
    // again.
    world.Set(owner, CoreRuneComponent{.insideAuraDamageAddition = 0.25f,
                                       .auraFullPulseChance = 1,
                                       .auraFullPulseDurationTicks = 3,
                                       .auraFullPulseCooldownTicks = 2});
    world.Set(owner, ShockingBulletsComponent{{.stunDuration = 2, .weakenDamageReduction = 0.1f}});
    const Entity victim = Fighter(1, 0, {1, 0});
    world.Publish(Pvp_SpawnPurgeAuraRequest{owner});
    group.Update(Step);
    const Entity aura = Filter<Pvp_PulseComponent>(world).First();
    ASSERT_TRUE(aura);
    EXPECT_FLOAT_EQ(world.Get<Pvp_AoeCircleComponent>(aura).radius, gameplay.purgeAOERadius);
    EXPECT_FLOAT_EQ(world.Get<Pvp_PeriodicEffectComponent>(aura).period, 2);
    EXPECT_EQ(world.Get<ShockingEffectComponent>(aura).stunDuration, 0) << "its shock never stuns";
    // Moved after the spawn, so the aura can end at this place only by following its owner.
    world.Get<MovementComponent>(owner).worldPosition = {0.5f, 0};
    world.Get<AOEStatComponent>(owner).effective = 10; // Too late: the radius is the spawn's.

    std::vector<int> pulses;
    // The spawn was step 1. Pulses fall on step 61 and then every 120 steps, the period of 2 s, so
    // the seventh comes on step 61 + 6 * 120 = 781. The 10 steps more end well before an eighth,
    // on step 901.
    for (int step = 2; step <= 61 + 6 * 120 + 10; ++step)
        for (const auto& [target, dealt] : Hits()) {
            if (pulses.empty()) EXPECT_EQ(step, 61) << "a second of steps in floats, counting the spawn's";
            EXPECT_EQ(target, victim);
            pulses.push_back(dealt);
            // Checked inside the loop because the addition lasts only for the step of the pulse;
            // the step after the last pulse shows it back at 0.
            EXPECT_FLOAT_EQ(world.Get<WeakenedComponent>(victim).purgeDamageAddition, 0.25f);
        }
    EXPECT_EQ(world.Get<Pvp_PositionComponent>(aura).position, (Vec2{0.5f, 0}));
    // Full pulses deal all of the damage, ordinary ones the tuning's rate of it (also all, by default); the runs show
    // in the pulse's counters instead.
    EXPECT_EQ(pulses.size(), 7u);
    // Pulses 1 to 3 are full, 4 and 5 rest, 6 and 7 are full again, which leaves one of the second
    // run's three.
    EXPECT_EQ(world.Get<Pvp_PulseComponent>(aura).pulseCount, 7);
    EXPECT_EQ(world.Get<Pvp_PulseComponent>(aura).activeTicksRemaining, 1)
        << "full, full, full, rest, rest, full, full";
    EXPECT_EQ(world.Consume<Pvp_ApplyShockRequest>().size(), 7u);
    group.Update(Step);
    EXPECT_EQ(world.Get<WeakenedComponent>(victim).purgeDamageAddition, 0) << "only for the step of its pulse";
}

} // namespace
} // namespace vg
