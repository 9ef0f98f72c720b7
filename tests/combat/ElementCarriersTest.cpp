/*
 * Covers how elements travel from a carrier to what it fires, and how burn ticks are merged and
 * stored. The applier copies elemental components between entities of a world, whereas
 * ElementRules::MergeTicks works on a status component alone. The tick lists borrow their storage
 * from a shared pool, so the last test watches the pool's count while a status lives and dies.
 */
#include "combat/components/Elements.h"
#include "combat/elements/ElementRules.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "engine/ecs/World.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vg {
namespace {

TEST(ElementCarriersTest, ADealerTakesOnlyTheElementsItLacksAndLosesOnlyItsOwn) {
    World world;
    const ElementalEffectApplier applier({world});
    const Entity hero = world.Create(), bullet = world.Create(), orbital = world.Create();
    world.Set(hero, ActiveElementalComponent{ElementalType::Poison});
    world.Set(hero, BurningBulletsComponent{{.fireRateMultiplier = 2, .extraBurnTicks = 1}});
    world.Set(hero, PoisonousBulletsComponent{{.fireRateMultiplier = 1.5f, .poisonDurationMultiplier = 1}});
    world.Set(bullet, ActiveElementalComponent{ElementalType::Burning});
    // The bullet already burns at 7 while the hero offers 2, so an overwrite by Apply would show
    // at once. Poison, which the bullet lacks, must still arrive.
    world.Set(bullet, BurningEffectComponent{{.fireRateMultiplier = 7}});

    applier.Apply(hero, bullet);
    EXPECT_EQ(world.Get<ActiveElementalComponent>(bullet).elementalType, ElementalType::Burning);
    EXPECT_EQ(world.Get<BurningEffectComponent>(bullet).fireRateMultiplier, 7);
    EXPECT_EQ(world.Get<PoisonousEffectComponent>(bullet).fireRateMultiplier, 1.5f);
    EXPECT_FALSE(world.Has<FreezingEffectComponent>(bullet) || world.Has<ShockingEffectComponent>(bullet));

    // What a hero carries for its bullets and what a bullet has received are different component
    // types. Removal takes the second kind and must leave the first, or the hero would lose its
    // items' elements.
    applier.RemoveFrom(hero);
    EXPECT_TRUE(world.Has<BurningBulletsComponent>(hero) && world.Has<PoisonousBulletsComponent>(hero))
        << "what the hero carries stays";
    applier.RemoveFrom(bullet);
    EXPECT_FALSE(world.Has<ActiveElementalComponent>(bullet) || world.Has<BurningEffectComponent>(bullet) ||
                 world.Has<PoisonousEffectComponent>(bullet));

    world.Set(orbital, FreezingEffectComponent{{.freezeDuration = 1}});
    world.Set(orbital, ActiveElementalComponent{ElementalType::Freezing});
    // The orbital holds only a freezing effect. Fire therefore finds nothing to copy, and Shield
    // and None bring no element, so the bullet must stay plain until Frost is asked for.
    for (const OrbitalEffectType type : {OrbitalEffectType::Shield, OrbitalEffectType::None, OrbitalEffectType::Fire})
        applier.ApplyByOrbitalType(orbital, bullet, type);
    EXPECT_FALSE(world.Has<BurningEffectComponent>(bullet) || world.Has<FreezingEffectComponent>(bullet));
    applier.ApplyByOrbitalType(orbital, bullet, OrbitalEffectType::Frost);
    EXPECT_EQ(world.Get<FreezingEffectComponent>(bullet).freezeDuration, 1);
    EXPECT_FALSE(world.Has<ActiveElementalComponent>(bullet)) << "an orb takes its orbital's element, not its look";
}

TEST(ElementCarriersTest, AnApplicationAddsToThePendingTicksFirstToFirstAndGrowsToTheLongerRun) {
    const auto damages = [](const BurningComponent& burn) {
        std::vector<int> out;
        for (const ElementalTickDamage& tick : burn.ticks) out.push_back(tick.damage);
        return out;
    };
    const auto flat = [](float) { return 1.f; };
    BurningComponent shortRun, longRun;
    // One pending tick of 10 meets a run of three ticks of 4: the first becomes 10 + 4 = 14 and
    // the list grows by two ticks of 4. Merging never appends the new run after the old one.
    ElementRules::MergeTicks(shortRun, {10}, 1, flat);
    ElementRules::MergeTicks(shortRun, {4, true}, 3, flat);
    EXPECT_THAT(damages(shortRun), testing::ElementsAre(14, 4, 4));
    EXPECT_TRUE(shortRun.ticks[2].isCritical);

    ElementRules::MergeTicks(longRun, {1}, 5, flat);
    // The shorter run raises only the first three of five ticks, 1 + 2 = 3. Its retrigger damage
    // sits at index 2, the end of the new run, and not at the end of the merged list.
    ElementRules::MergeTicks(longRun, {2, false, 50}, 3, flat);
    EXPECT_THAT(damages(longRun), testing::ElementsAre(3, 3, 3, 1, 1));
    EXPECT_EQ(longRun.ticks[2].retriggerBulletDamage, 50) << "the last tick of the new run strikes again";
    // A run longer than the limit is cut to MaxPendingTicks, not refused.
    ElementRules::MergeTicks(longRun, {1}, 500, flat);
    EXPECT_EQ(longRun.ticks.size(), static_cast<std::size_t>(MaxPendingTicks));
}

TEST(ElementCarriersTest, RingsComeFromThePoolZeroedAndGoBackWithTheirStatus) {
    ElementalTickPool& pool = ElementalTickPool::Instance();
    // The pool is shared by the whole process, so the test compares against the count it finds
    // here and not against a fixed number.
    const std::size_t available = pool.Available();
    {
        BurningComponent burn;
        ElementRules::MergeTicks(burn, {7, true, 9}, 100, [](float) { return 1.f; });
        EXPECT_EQ(pool.Available(), available - 1) << "a run of a hundred ticks allocates nothing";
        // One tick of 7 is left, with the retrigger damage of 9 that belongs to the end of its
        // run. Merging three ticks of 1 gives 8, 1, 1, and the reused slots must not keep the
        // critical flag of the ticks that were popped.
        for (int landed = 0; landed < 99; ++landed) burn.ticks.pop_front();
        ElementRules::MergeTicks(burn, {1}, 3, [](float) { return 1.f; });
        EXPECT_EQ(burn.ticks.size(), 3u) << "moved to the front of the array to make room";
        EXPECT_EQ(burn.ticks[0].damage, 8);
        EXPECT_EQ(burn.ticks[0].retriggerBulletDamage, 9);
        EXPECT_EQ(burn.ticks[2].damage, 1);
        EXPECT_FALSE(burn.ticks[2].isCritical);
    }
    EXPECT_EQ(pool.Available(), available);
    BurningComponent next;
    // Growing to the full size exposes the whole array, so anything left in it by an earlier
    // status would show here.
    next.ticks.resize(MaxPendingTicks);
    EXPECT_TRUE(std::ranges::all_of(next.ticks, [](const ElementalTickDamage& tick) {
        return tick.damage == 0 && !tick.isCritical && tick.retriggerBulletDamage == 0;
    }));

    ElementalTickPool small(1);
    ElementalTickDamage* const first = small.Rent();
    ElementalTickDamage* const more = small.Rent();
    EXPECT_NE(more, nullptr) << "a dry pool still lends";
    // Returning null must not count as an array. The second loan then fills the one place, which
    // is why the count is 1 while the first is still out.
    small.Return(nullptr);
    small.Return(more);
    EXPECT_EQ(small.Available(), 1u);
    small.Return(first);
}

} // namespace
} // namespace vg
