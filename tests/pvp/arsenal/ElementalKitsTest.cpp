/*
 * Checks how the items a fighter holds become the components that give its bullets their elements.
 * The helper turns a list of item names into the fighter's stats, and the system under test then
 * adds, updates or removes one component per kit. Gear and runes are separate components that the
 * system reads again at each run, so tests set them between runs. The lines logged when a kit
 * comes or goes are captured and compared word for word, including their order.
 */
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/Runes.h"
#include "combat/elements/ElementalValueResolver.h"
#include "config/tables/ItemRows.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/elements/Pvp_ItemApplyEnemyDamageSystem.h"
#include "tests/base/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vg {
namespace {

class ElementalKitsTest : public ::testing::Test {
protected:
    // The system is the whole group and no match is created, so the kits must be set without one.
    ElementalKitsTest() { group.Add(kits); }

    // What the match reads of the items' rows as it makes the fighter; the lifesteal's item arms it from the table.
    static Pvp_FighterStatsComponent Holding(const std::vector<std::string>& items) {
        using enum ElementalType;
        // Static, so the pointers collected from it below stay valid after the function returns.
        static const Item Kits[] = {
            {.id = "item_burning_bullets", .bulletElement = Burning},
            {.id = "item_freezing_bullets", .bulletElement = Freezing},
            {.id = "item_shocking_bullets", .bulletElement = Shocking},
            {.id = "item_poison_bullets", .bulletElement = Poison},
            {.id = "item_enhanced_fire", .enhancedElement = Burning},
            {.id = "item_enhanced_frost", .enhancedElement = Freezing},
            {.id = "item_enhanced_lightning", .enhancedElement = Shocking},
            {.id = "item_enhanced_poison", .enhancedElement = Poison},
        };
        std::vector<const Item*> rows;
        // Rows are added in the order of the given list and not of the table, because the order of
        // picking decides which element leads. A name without a row here, such as the lifesteal's,
        // is skipped.
        for (const std::string& id : items)
            if (const auto* kit = std::ranges::find(Kits, id, &Item::id); kit != std::end(Kits)) rows.push_back(kit);
        return {.elements = ReadElementalItems(rows),
                .vampire = std::ranges::find(items, "item_vampire") != items.end()};
    }
    // Team 1 and hero 2 are the numbers that appear as side and idx in the expected log lines.
    Entity Fighter(const std::vector<std::string>& items) {
        return world.CreateWith(Pvp_TeamComponent{1, 2}, Holding(items));
    }
    void Run(float deltaTime = 1 / 60.f) { group.Update(deltaTime); }
    // Replaces the fighter's stats as a whole, so an item missing from the new list is no longer
    // held. The components follow at the next run, not here.
    void Hold(Entity fighter, const std::vector<std::string>& items) { world.Set(fighter, Holding(items)); }

    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    // The last argument is the lifesteal's share, found again as the heal multiplier below.
    Pvp_ItemApplyEnemyDamageSystem kits{world, gameplay, 0.001f};
    SystemGroup group{world};
    LogCapture log;
};

TEST_F(ElementalKitsTest, EachKitFollowsItsItemAndItsEnhancement) {
    const Entity plain = Fighter({"item_burning_bullets", "item_poison_bullets", "item_freezing_bullets",
                                  "item_shocking_bullets", "item_vampire"});
    const Entity enhanced =
        Fighter({"item_burning_bullets", "item_enhanced_fire", "item_poison_bullets", "item_enhanced_poison",
                 "item_freezing_bullets", "item_enhanced_frost", "item_shocking_bullets", "item_enhanced_lightning"});
    // Holds three enhancements and no bullets, to show that an enhancement strengthens a kit but
    // does not bring one.
    const Entity alone = Fighter({"item_enhanced_fire", "item_enhanced_frost", "item_enhanced_poison"});
    // No time needs to pass: the kits depend on what is held and not on a timer.
    Run(0);

    EXPECT_FLOAT_EQ(world.Get<BurningBulletsComponent>(plain).fireRateMultiplier, 2);
    // Each enhancement doubles its kit's main value: the burn's rate goes from 2 to 4, the
    // poison's from 1.5 to 3, the freeze from 1 to 2 seconds and the stun from 0.5 to 1.
    EXPECT_FLOAT_EQ(world.Get<BurningBulletsComponent>(enhanced).fireRateMultiplier, 4);
    EXPECT_FLOAT_EQ(world.Get<PoisonousBulletsComponent>(plain).fireRateMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(world.Get<PoisonousBulletsComponent>(enhanced).fireRateMultiplier, 3);
    EXPECT_FLOAT_EQ(world.Get<PoisonousBulletsComponent>(plain).poisonDurationMultiplier, 1) << "no gloves";
    EXPECT_FLOAT_EQ(world.Get<FreezingBulletsComponent>(plain).freezeDuration, 1);
    EXPECT_FLOAT_EQ(world.Get<FreezingBulletsComponent>(enhanced).freezeDuration, 2);
    EXPECT_FLOAT_EQ(world.Get<FreezingBulletsComponent>(plain).cooldownDuration, 10);
    EXPECT_FLOAT_EQ(world.Get<FreezingBulletsComponent>(plain).brittleDamageMultiplier, 0) << "no belt";
    EXPECT_FLOAT_EQ(world.Get<ShockingBulletsComponent>(plain).stunDuration, 0.5f);
    EXPECT_FLOAT_EQ(world.Get<ShockingBulletsComponent>(enhanced).stunDuration, 1);
    EXPECT_FLOAT_EQ(world.Get<VampireComponent>(plain).healMultiplier, 0.001f);
    EXPECT_FALSE(world.Has<VampireComponent>(enhanced));

    EXPECT_FALSE(world.Has<BurningBulletsComponent>(alone)) << "an enhancement without its kit does nothing";
    EXPECT_FALSE(world.Has<FreezingBulletsComponent>(alone));
    EXPECT_FALSE(world.Has<ActiveElementalComponent>(alone));
}

TEST_F(ElementalKitsTest, GearAndRunesSetTheStrengthAtEveryRun) {
    const Entity fighter = Fighter({"item_burning_bullets", "item_freezing_bullets", "item_shocking_bullets"});
    // This run creates the components with their plain values. Setting the gear only afterwards
    // proves that existing kits are worked out anew and not just once when they are added.
    Run();
    world.Set(fighter, CoreRuneComponent{.burnTickRateMultiplier = 1.5f, .freezeDurationMultiplier = 3});
    world.Set(fighter, BeltComponent{.brittleDamageMultiplier = 0.25f});
    world.Set(fighter, BootsComponent{.conductivityDamageReduction = 0.2f, .conductivityDuration = 4});
    world.Set(fighter, AmuletComponent{.ignitionDamageEscalation = 0.1f});
    world.Set(fighter, PhaseRuneComponent{.wildfireSpreadEnabled = true});
    Run();
    const auto& burning = world.Get<BurningBulletsComponent>(fighter);
    // The item's base rate of 2 times the rune's 1.5. The freeze below is likewise 1 second times
    // 3.
    EXPECT_FLOAT_EQ(burning.fireRateMultiplier, 3);
    EXPECT_FLOAT_EQ(burning.ignitionDamageEscalation, 0.1f);
    EXPECT_TRUE(burning.contagionEnabled);
    EXPECT_FLOAT_EQ(world.Get<FreezingBulletsComponent>(fighter).freezeDuration, 3);
    // Values without a base of their own, like this one, are carried over from the gear as they
    // are.
    EXPECT_FLOAT_EQ(world.Get<FreezingBulletsComponent>(fighter).brittleDamageMultiplier, 0.25f);
    EXPECT_FLOAT_EQ(world.Get<ShockingBulletsComponent>(fighter).weakenDamageReduction, 0.2f);
    EXPECT_FLOAT_EQ(world.Get<ShockingBulletsComponent>(fighter).weakenDuration, 4);
}

TEST_F(ElementalKitsTest, TheKitPickedLastLeadsAndEveryChangeOfPresenceIsLoggedOnce) {
    // The lifesteal is picked last but is no element, so the lead must fall to the burning bullets
    // before it.
    const Entity fighter = Fighter({"item_poison_bullets", "item_burning_bullets", "item_vampire"});
    Run();
    EXPECT_EQ(world.Get<ActiveElementalComponent>(fighter).elementalType, ElementalType::Burning);
    // The lines come in a fixed order, burning before poison, although the poison was picked
    // first. The comparison is exact, so a change in how numbers are printed, such as 2.0 for 2,
    // breaks it too.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{
                  "[PVP] [PvpElemental] side=1 idx=2 burning ON: rate=2 escalation=0 extraTicks=0 contagion=False",
                  "[PVP] [PvpElemental] side=1 idx=2 poison ON: rate=1.5 durationMult=1 contagion=False",
                  "[PVP] [PvpElemental] side=1 idx=2 vampire ON: healMult=0.001"}));
    Run();
    EXPECT_EQ(log.lines.size(), 3u) << "nothing changed, nothing said";

    // The same two elements in reverse order: the lead changes hands although neither kit comes or
    // goes. The lifesteal is dropped in the same move and has to be reported.
    Hold(fighter, {"item_burning_bullets", "item_poison_bullets"});
    Run();
    EXPECT_EQ(world.Get<ActiveElementalComponent>(fighter).elementalType, ElementalType::Poison);
    EXPECT_EQ(log.lines.back(), "[PVP] [PvpElemental] side=1 idx=2 vampire OFF");

    // Cleared so that the comparison below covers just the lines of the last run.
    log.lines.clear();
    // With no items left the kits must go, and so must the marker of the leading element, which
    // would otherwise name an element the fighter no longer has.
    Hold(fighter, {});
    Run();
    EXPECT_FALSE(world.Has<BurningBulletsComponent>(fighter));
    EXPECT_FALSE(world.Has<PoisonousBulletsComponent>(fighter));
    EXPECT_FALSE(world.Has<ActiveElementalComponent>(fighter));
    // Two lines and not three: the lifesteal was already reported off in the run before and must
    // not be reported again.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"[PVP] [PvpElemental] side=1 idx=2 burning OFF",
                                                   "[PVP] [PvpElemental] side=1 idx=2 poison OFF"}));
}

} // namespace
} // namespace vg
