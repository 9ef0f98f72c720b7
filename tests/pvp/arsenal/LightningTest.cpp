#include "combat/common/IEntitySpawner.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/shots/BulletIds.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/strikes/Pvp_LightningStrikeSystem.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/sim/PlainEntities.h"

#include <gtest/gtest.h>

#include <utility>

namespace vg {
namespace {

constexpr float Step = 1 / 60.f;

/// Lightning of the item, on plain fighters: one opponent under the strike, one beside it.
class LightningTest : public ::testing::Test {
protected:
    LightningTest() {
        match = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(17)});
        group.Add(lightning);
        caster = world.CreateWith(Pvp_TeamComponent{0, 0}, MovementComponent{{0, -5}}, DamageStatComponent{100, 100},
                                  LightningStrikeDamageStatComponent{{1, 1}}, AoeDamageStatComponent{{1, 1}},
                                  AOEStatComponent{{1, 1}}, FireRateStatComponent{{0.1f, 0.1f}},
                                  LightningBulletsComponent{Step / 2});
        under = world.CreateWith(Pvp_TeamComponent{1, 0}, MovementComponent{{0, 5}});
        beside = world.CreateWith(Pvp_TeamComponent{1, 1}, MovementComponent{{9, 5}});
    }
    Pvp_MatchComponent& State() { return world.Get<Pvp_MatchComponent>(match); }

    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    PvpModeConfig mode;
    PlainEntities views{world};
    ElementalEffectApplier elements{{world}};
    Pvp_LightningStrikeSystem lightning{world, views, gameplay, elements, mode};
    SystemGroup group{world};
    Entity match;
    Entity caster;
    Entity under;
    Entity beside;
};

TEST_F(LightningTest, AStrikeLandsAfterItsFuseHurtsWhoIsUnderItAndBeamsToTheNearestOther) {
    world.Remove<MovementComponent>(beside); // Out of the draw for the first strike's target: only `under` stands.
    world.Add<IsDeadTagComponent>(beside);
    group.Update(Step);
    world.Remove<IsDeadTagComponent>(beside);
    world.Set(beside, MovementComponent{{9, 5}});
    int landed = 0;
    for (int step = 2; step <= 30 && landed == 0; ++step) {
        group.Update(Step);
        const auto hits = world.Consume<BulletHitRequest>();
        if (hits.empty()) continue;
        landed = step;
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].targetEntity, under);
        const auto beams = world.Consume<Pvp_SpawnBeamBulletRequest>();
        ASSERT_EQ(beams.size(), 1u);
        EXPECT_EQ(beams[0].direction, (Vec2{1, 0})) << "toward the one the strike missed";
        EXPECT_EQ(beams[0].damageContext.finalDamage, CeilToInt(100 * gameplay.lightningBulletDamageMultiplier));
        EXPECT_EQ(beams[0].excludedEntityIds.size(), 1u);
    }
    EXPECT_EQ(landed, 9) << "called in step 1, its fuse of 0.12 s burns from step 2";
}

TEST_F(LightningTest, ABeamsHitMayCallAnotherStrikeLessLikelyEachTimeForOneStrikesBeams) {
    world.Remove<LightningBulletsComponent>(caster);
    world.Set(caster, PhaseRuneComponent{.lightningStrikeChainTriggerChance = 1});
    const Entity parent = world.Create();
    const auto beamHit = [&] {
        Pvp_EnemyHitEvent hit;
        hit.targetEntity = under;
        hit.sourceBulletConfigId = BulletIds::Beam;
        hit.sourceBulletParentEntityId = parent;
        hit.owner = caster;
        world.Raise(hit);
    };
    int strikes = 0;
    for (int i = 0; i < 40; ++i) {
        beamHit();
        group.Update(Step);
        strikes = Filter<LightningStrikeComponent>(world).Count();
    }
    // Chances of 1, 1/2, 1/4, ... for the same strike's beams: a handful, never one for each hit.
    EXPECT_GE(strikes, 2);
    EXPECT_LT(strikes, 10);
    State().state = Pvp_MatchState::RoundEnded;
    group.Update(Step);
    State().state = Pvp_MatchState::Running;
    const int before = Filter<LightningStrikeComponent>(world).Count();
    beamHit();
    group.Update(Step);
    EXPECT_EQ(Filter<LightningStrikeComponent>(world).Count(), before + 1) << "a new round counts afresh";
}

// The chance of a parent's next strike is the rune's chance times its generation's, times the repeat factor raised to
// the count already called: the power is taken first, and the draws that fall on the very edge tell it from scaling
// the chance down once for each strike.
TEST_F(LightningTest, AParentsRepeatFactorIsRaisedToItsCountBeforeItScalesTheChance) {
    struct Counting final : IEntitySpawner {
        explicit Counting(World& world) : plain(world) {}
        Entity SpawnEntity(std::string_view id, Vec2 position) override {
            ++strikes;
            return plain.SpawnEntity(id, position);
        }
        PlainEntities plain;
        int strikes = 0;
    } counting{world};
    Pvp_LightningStrikeSystem chained{world, counting, gameplay, elements, mode};
    SystemGroup steps{world};
    steps.Add(chained);
    gameplay.lightningStrikeGenerationChanceMultipliers = {1};
    gameplay.lightningStrikeRepeatedSpawnMultiplier = 0.9f;
    world.Remove<LightningBulletsComponent>(caster);
    world.Set(caster, PhaseRuneComponent{.lightningStrikeChainTriggerChance = 0.1994192749261856f});
    const Entity parent = world.Create();
    for (int i = 0; i < 20; ++i) {
        Pvp_EnemyHitEvent hit;
        hit.targetEntity = under;
        hit.sourceBulletConfigId = BulletIds::Beam;
        hit.sourceBulletParentEntityId = parent;
        hit.owner = caster;
        world.Raise(hit);
        steps.Update(Step);
    }
    // The eighth hit's chance is 0.199419275 x 0.81, which equals its draw, 0.16152960; once scaled by 0.9 twice it
    // came out a hair above it and called a strike too many.
    EXPECT_EQ(counting.strikes, 3);
}

/// Views from a pool: the next strike may be handed an entity that an earlier strike had.
class PooledViews final : public IEntitySpawner {
public:
    explicit PooledViews(World& world) : _world(world) {}
    Entity SpawnEntity(std::string_view id, Vec2) override {
        // A pooled view brings its strike to whatever entity it is handed.
        Entity entity = std::exchange(next, Entity{});
        if (!entity) entity = _world.Create();
        if (!_world.Has<LightningStrikeComponent>(entity)) AddViewParts(_world, entity, id);
        return entity;
    }
    Entity next;

private:
    World& _world;
};

// The strike is the view's own component: the fight fills it in and leaves the view's mask, and a view without one is
// a fault of the views.
TEST_F(LightningTest, AStrikeFillsItsViewsComponentAndAViewWithoutOneIsAFault) {
    struct BareViews final : IEntitySpawner {
        explicit BareViews(World& world) : world(world) {}
        Entity SpawnEntity(std::string_view, Vec2) override { return world.Create(); }
        World& world;
    } bare{world};
    Pvp_LightningStrikeSystem onBare{world, bare, gameplay, elements, mode};
    world.Commit();
    EXPECT_THROW(onBare.OnUpdate(Step), std::logic_error);

    world.Set(caster, LightningBulletsComponent{Step / 2});
    world.Commit();
    PooledViews pool{world};
    Pvp_LightningStrikeSystem pooled{world, pool, gameplay, elements, mode};
    const Entity view = world.CreateWith(LightningStrikeComponent{.hitLayerMask = 8});
    pool.next = view;
    gameplay.lightningAOERadius = 1.5f;
    pooled.OnUpdate(Step);
    const auto& strike = world.Get<LightningStrikeComponent>(view);
    EXPECT_EQ(strike.hitLayerMask, 8u);
    EXPECT_EQ(strike.radius, 1.5f);
}

TEST_F(LightningTest, AStrikeOnAnEntityThatCalledStrikesBeforeGoesOnWithItsCount) {
    PooledViews pool{world};
    Pvp_LightningStrikeSystem pooled{world, pool, gameplay, elements, mode};
    SystemGroup steps{world};
    steps.Add(pooled);
    gameplay.lightningStrikeRepeatedSpawnMultiplier = 0; // A parent's second call never comes.
    world.Remove<LightningBulletsComponent>(caster);
    world.Set(caster, PhaseRuneComponent{.lightningStrikeChainTriggerChance = 1});
    const auto beamHitFrom = [&](Entity parent) {
        Pvp_EnemyHitEvent hit;
        hit.targetEntity = under;
        hit.sourceBulletConfigId = BulletIds::Beam;
        hit.sourceBulletParentEntityId = parent;
        hit.owner = caster;
        world.Raise(hit);
        steps.Update(Step);
        return Filter<LightningStrikeComponent>(world).Count();
    };
    const Entity first = world.Create();
    const int afterFirst = beamHitFrom(first);
    pool.next = first; // The strike that the next parent calls is drawn on the first one's entity.
    const int afterSecond = beamHitFrom(world.Create());
    EXPECT_EQ(afterSecond, afterFirst + 1);
    EXPECT_EQ(beamHitFrom(first), afterSecond) << "the entity's count stands while the ring holds it";
}

} // namespace
} // namespace vg
