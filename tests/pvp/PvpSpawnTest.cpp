/*
 * Checks how a match record becomes fighters: the folding of stats, the formation, weapons and
 * items at spawn, the power rating, and what happens to record content that the tables don't know.
 * Some tests start a whole match and read the components of its fighters, while others call the
 * stat builder, the power calculator or the decorator directly on a side taken from a fixture
 * record. The tests of bad content go by the captured warnings, so the wording, the number and in
 * one test the order of the log lines are part of what is checked.
 */
#include "combat/components/Areas.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Movement.h"
#include "combat/components/Runes.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "config/effects/EquipmentEffectsCsvLoader.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "config/tables/FindRow.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/model/loadout/LoadoutRules.h"
#include "pvp/components/Fighters.h"
#include "pvp/setup/Pvp_LoadoutDecorator.h"
#include "pvp/setup/Pvp_PowerCalculator.h"
#include "tests/base/support/LogCapture.h"
#include "tests/pvp/support/PvpFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace vg {
namespace {

using testing::ElementsAre;

// Both helpers read what the latest StartMatch has set up, so a test must start a match before it
// uses them.
class PvpSpawnTest : public PvpFixture {
protected:
    const Pvp_MatchComponent& MatchState() { return match->State(); }
    template <class T> T& Of(const PvpFighterHandle& fighter) { return world->Get<T>(fighter.entity); }
};

TEST_F(PvpSpawnTest, FoldsByKindAndRoundsHalvesToEven) {
    using enum EffectType;
    // The effects are listed out of order on purpose of the check: Base is added first, then the
    // sum of Add raises the result, then Multiply scales it, so (100 + 20) * (1 + 0.5) * 0.2 = 36.
    // Applied in list order they would give 34. The MaxHealth entry must not leak into Damage.
    const std::vector<ItemEffect> effects{{StatType::Damage, Add, 0.5f},
                                          {StatType::Damage, Base, 20},
                                          {StatType::Damage, Multiply, 0.2f},
                                          {StatType::MaxHealth, Base, 999}};
    EXPECT_EQ(Pvp_StatBuilder::Fold(100, effects, StatType::Damage), 36);
    // The two halves go in different directions, 2.5 down to 2 and 3.5 up to 4. Rounding halves
    // away from zero would give 3 for the first.
    EXPECT_EQ(Pvp_StatBuilder::Fold(2.5f, {}, StatType::Damage), 2);
    EXPECT_EQ(Pvp_StatBuilder::Fold(3.5f, {}, StatType::Damage), 4);
}

TEST_F(PvpSpawnTest, SidesStandInFormationWithTheirWeaponsItemsAndTimers) {
    PvpMatchDto record = LoadRecord();
    // Only the first hero gets these items, so the check on fighters[1] below shows that items
    // stay with their hero and aren't shared across the side.
    record.playerSide->heroes[0].acquiredItemIds = {"item_meteor", "item_corpse_explosion"};
    StartMatch(record);
    const auto fighters = match->Fighters();
    ASSERT_EQ(fighters.size(), 6u);
    // Fighters come side by side in the list, the player's three and then the opponent's three,
    // and the opponent's places are the player's with x negated.
    const Vec2 expected[] = {{-3.5f, 2}, {-2, 0}, {-3.5f, -2}, {3.5f, 2}, {2, 0}, {3.5f, -2}};
    for (std::size_t index = 0; index < fighters.size(); ++index) {
        const Vec2 position = Of<MovementComponent>(fighters[index]).worldPosition;
        EXPECT_NEAR(position.x, expected[index].x, 1e-5f) << index;
        EXPECT_NEAR(position.y, expected[index].y, 1e-5f) << index;
        EXPECT_EQ(Of<Pvp_TeamComponent>(fighters[index]).teamId, index < 3 ? 0 : 1);
        EXPECT_EQ(Of<HealthStatComponent>(fighters[index]).baseMax, 100);
        EXPECT_EQ(Of<DamageStatComponent>(fighters[index]).baseValue, 20);
    }
    EXPECT_EQ(Of<MeteorBulletsComponent>(fighters[0]).timer, 2);
    EXPECT_FLOAT_EQ(Of<CorpseExplosionComponent>(fighters[0]).damagePercentage, 0.1f);
    EXPECT_FALSE(world->Has<MeteorBulletsComponent>(fighters[1].entity));

    int weapons = 0;
    for (auto [entity, weapon] : Filter<Pvp_WeaponInstanceComponent>(*world)) {
        ++weapons;
        // The first shots are staggered by weapon index: index 0 waits 0.5, index 1 waits 1.
        // Multiples of a half are exact in a float, so a plain equality is enough.
        EXPECT_EQ(weapon.fireTimer, (weapon.weaponIndex + 1) * 0.5f);
    }
    // Without this count the loop above would pass on a world with no weapons at all.
    EXPECT_GE(weapons, 6);

    // The leader deals a fifth of its folded damage, the others a tenth.
    const auto& leader = Of<Pvp_FighterStatsComponent>(fighters[0]).effects;
    // This reads the last effect of the list, so it relies on the share being appended after every
    // other effect of the fighter. An effect added behind it would break the check even with the
    // damage unchanged.
    EXPECT_EQ(leader.back().value, 0.2f);
    EXPECT_EQ(Of<Pvp_FighterStatsComponent>(fighters[1]).effects.back().value, 0.1f);
}

TEST_F(PvpSpawnTest, TimedStrikesComeInARoundsFirstStep) {
    for (const char* record :
         {"fixtures/pvp/lightning.json", "fixtures/pvp/meteors.json", "fixtures/pvp/poison.json"}) {
        StartMatch(LoadRecord(record));
        // Collects whether any fighter has a strike with an interval. The zero timers would also
        // hold for fighters without timed runes, so without this flag a fixture that lost its rune
        // would still pass.
        bool timed = false;
        for (const PvpFighterHandle& fighter : match->Fighters()) {
            const auto& rune = Of<PhaseRuneComponent>(fighter);
            timed |= rune.lightningStrikeTimerInterval > 0 || rune.meteorStrikeTimerInterval > 0 ||
                     rune.poisonStrikeTimerInterval > 0;
            // The timers start at zero and not at a full interval, which is what brings the strike
            // in the first step.
            EXPECT_EQ(rune.thunderStrikeTimer, 0) << record;
            EXPECT_EQ(rune.meteorStrikeTimer, 0) << record;
            EXPECT_EQ(rune.poisonStrikeTimer, 0) << record;
        }
        EXPECT_TRUE(timed) << record << " has a timed strike";
    }
}

TEST_F(PvpSpawnTest, RoundGrantsGoToBothHeroesOfASlotAndCheatListsWin) {
    PvpMatchDto record = LoadRecord("fixtures/pvp/guns_only.json");
    StartMatch(record);
    // This fixture brings its own item lists, and slot 0 shows exactly those two items, in order.
    EXPECT_THAT(match->SlotItems()[0], ElementsAre("item_hit_harder", "item_shoot_faster"));
    // These refer to the match's own record, where the granted items are appended, and not to the
    // local one that was loaded. They are read before the next StartMatch takes that match's
    // place.
    const auto& player = match->Record().playerSide->heroes[0].acquiredItemIds;
    const auto& opponent = match->Record().opponentSide->heroes[0].acquiredItemIds;
    EXPECT_EQ(player.back(), "item_shoot_faster");
    EXPECT_EQ(opponent.back(), "item_shoot_faster");

    // Without lists the items are rolled from the match's generator, so the same seed rolls the same ones.
    PvpMatchDto rolled = LoadRecord();
    StartMatch(rolled);
    // A plain auto makes a copy, so the first roll is still there to compare after the second
    // StartMatch.
    const auto first = match->SlotItems();
    StartMatch(rolled);
    EXPECT_EQ(match->SlotItems(), first);
    EXPECT_EQ(first[0].size(), 2u);
}

TEST_F(PvpSpawnTest, PowerIsTheLeadersAloneOrTheWholeLineupsWithRevivesRaised) {
    const PvpMatchDto record = LoadRecord();
    Pvp_StatBuilder stats(
        {Tables(), Get<LoadoutRules>(), Get<EquipmentEffectsCsvLoader>(), Get<RuneEffectsCsvLoader>()});
    std::vector<double> heroes;
    const PvpSidePowers powers = Pvp_PowerCalculator::Calculate(*record.playerSide, stats, &arena, &heroes);
    // An assertion and not an expectation, since the lines below index all three entries.
    ASSERT_EQ(heroes.size(), 3u);
    EXPECT_GT(powers.combatPower, 0);
    EXPECT_DOUBLE_EQ(powers.combatPower, heroes[0]); // No body armour revives.
    EXPECT_DOUBLE_EQ(powers.lineupPower, heroes[0] + heroes[1] + heroes[2]);
    // With no arena config one revive doubles the health factor. With the fixture's config four
    // revives give 3, not the 5 that one plus the count would make.
    EXPECT_EQ(Pvp_PowerCalculator::GetReviveHpFactor(nullptr, 1), 2);
    EXPECT_EQ(Pvp_PowerCalculator::GetReviveHpFactor(&arena, 4), 3);
    EXPECT_EQ(Pvp_PowerCalculator::GetStatMultiplier(arena.slotDamageDivisors, 2), 0.5);
    // An empty list of divisors leaves the stat as it is.
    EXPECT_EQ(Pvp_PowerCalculator::GetStatMultiplier({}, 2), 1);
}

// A rarity that names nothing is rated as no rarity at all, while the fighter's stats read it as Normal: only the
// runes' factor of the power changes.
TEST_F(PvpSpawnTest, PowerRatesARuneOfUnknownRarityAsNoRarity) {
    // A copy of the fixture's side, changed below: the gear goes, and a single rune stays whose
    // rarity is the one thing that differs between the two ratings.
    PvpSideDto side = *LoadRecord().playerSide;
    ASSERT_FALSE(side.loadout->runes.empty());
    PvpRuneDto rune = side.loadout->runes.front();
    side.loadout->equipment.clear();
    const Pvp_StatBuilder stats(
        {Tables(), Get<LoadoutRules>(), Get<EquipmentEffectsCsvLoader>(), Get<RuneEffectsCsvLoader>()});
    // Replaces all the side's runes by the one under test, so each call starts from the same side
    // whatever the call before it set.
    const auto powerWith = [&](std::string rarity) {
        rune.rarity = std::move(rarity);
        side.loadout->runes = {rune};
        return Pvp_PowerCalculator::Calculate(side, stats, &arena).lineupPower;
    };
    const RuneCategory category = RuneUtil::GetCategoryForRune(Tables().runes, rune.id);
    const float normal = RuneUtil::GetCpSkillBonus(Tables().runeCpBonuses, category, RuneRarity::Normal);
    const float none = RuneUtil::GetCpSkillBonus(Tables().runeCpBonuses, category, RuneRarity::None);
    // If the table gave both rarities the same bonus, the expected ratio would be 1 and the test
    // couldn't tell None from Normal.
    ASSERT_NE(normal, none);

    const double asNormal = powerWith("normal");
    // The power is compared as a ratio because the rune bonus enters as a factor of 1 + bonus. The
    // stats are the same in both calls, as "Shiny" is read as Normal there, so everything else
    // cancels out.
    EXPECT_NEAR(powerWith("Shiny") / asNormal, (1.0 + none) / (1.0 + normal), 1e-6);
}

// The side's gear is rated by its rarity whatever the letter case; a rarity that names nothing rates as none, and a
// piece that the table doesn't know adds nothing.
TEST_F(PvpSpawnTest, TheSidesGearRatesByItsRarityWhateverTheCase) {
    const auto bonus = [&](EquipmentRarity rarity) {
        return EquipmentUtil::GetCpSkillBonus(Tables().equipmentCpBonuses, rarity, EquipmentType::Weapon);
    };
    // Guards the case check: with equal bonuses, an "ePiC" that was wrongly read as Normal would
    // go unnoticed.
    ASSERT_NE(bonus(EquipmentRarity::Epic), bonus(EquipmentRarity::Normal));
    // The first piece counts as Epic and the second as None, though both have the same id. The
    // third has a valid rarity but an unknown id, so counting it by mistake would add a second
    // Epic bonus.
    const std::vector<PvpEquipmentDto> gear{
        {"eqp_pistol", "ePiC", 1}, {"eqp_pistol", "Shiny", 1}, {"eqp_nowhere", "Epic", 1}};
    EXPECT_EQ(Pvp_PowerCalculator::GetEquipmentSkillBonus(Tables(), gear),
              bonus(EquipmentRarity::Epic) + bonus(EquipmentRarity::None));
}

// Every copy of an acquired item counts, and the bullets then take the look of the item of the smallest priority.
TEST_F(PvpSpawnTest, AcquiredItemsShapeTheBulletsCopyByCopy) {
    // The first case mixes two items that compete for the look, and the icicle wins although it
    // comes last. The second shows one split for each of three copies. The third puts another item
    // between two copies of the same one.
    const struct {
        std::vector<std::string> ids;
        int pierce;
        int splits;
        const char* look;
    } cases[] = {{{"item_pierce", "item_pierce", "item_icicle"}, 5, 0, "bullet_icicle"},
                 {{"item_split_shot", "item_split_shot", "item_split_shot"}, 0, 3, "bullet"},
                 {{"item_lazer", "item_splash_damage", "item_lazer"}, 0, 0, "bullet_lazer"}};
    for (const auto& fighter : cases) {
        World world{World::UnreadRequests::Keep};
        // A bare entity in a world of its own stands for the fighter, so no match, gear or rune
        // can add to the numbers.
        const Entity entity = world.CreateWith(WeaponComponent{}, ProjectileShapeComponent{}, PierceConfigComponent{},
                                               ChainConfigComponent{});
        std::vector<const Item*> items;
        for (const std::string& id : fighter.ids) items.push_back(FindRow(Tables().items, &Item::id, id));
        Pvp_LoadoutDecorator::DecorateAcquiredItems(world, entity, items, GameplayConfig{});
        EXPECT_EQ(world.Get<PierceConfigComponent>(entity).itemMaxAmount, fighter.pierce) << fighter.look;
        // The entity is created without this component, so Find gives null unless the decoration
        // has added it, and null counts as no splits.
        const auto* splits = world.Find<SplitShotConfigComponent>(entity);
        EXPECT_EQ(splits ? splits->maxSequence : 0, fighter.splits) << fighter.look;
        EXPECT_EQ(world.Get<ProjectileShapeComponent>(entity).projectileId, fighter.look);
    }
}

// A side's record is read once for all its fighters, not once for each: the work of reading its gear, runes and heroes,
// counted by the warning that a bad piece gives each time that it is read, doesn't grow with the lineup.
TEST_F(PvpSpawnTest, ASidesRecordIsReadOnceForAllItsFighters) {
    PvpSideDto side = *LoadRecord().playerSide;
    ASSERT_EQ(side.heroes.size(), 3u);
    // The id isn't in the table, so each reading of the gear logs one warning, which makes the
    // warnings a counter of readings.
    side.loadout->equipment.push_back({"eqp_nowhere", "Rare", 1});
    const Pvp_StatBuilder stats(
        {Tables(), Get<LoadoutRules>(), Get<EquipmentEffectsCsvLoader>(), Get<RuneEffectsCsvLoader>()});
    const std::function<void()> builds[] = {
        [&] { EXPECT_EQ(stats.BuildSide(side, {}).size(), 3u); },
        [&] { EXPECT_GT(Pvp_PowerCalculator::Calculate(side, stats, &arena).lineupPower, 0); },
    };
    for (const auto& build : builds) {
        // A new capture for each build keeps the counts apart. With three heroes, a reading for
        // each fighter would show up as 3 instead of 1.
        LogCapture log;
        build();
        EXPECT_EQ(std::ranges::count_if(log.warnings,
                                        [](const std::string& line) {
                                            // The match leaves out the reader's prefix, so a
                                            // second reading under another reader's name would be
                                            // counted too.
                                            return line.find("Unknown equipment id 'eqp_nowhere'") != line.npos;
                                        }),
                  1);
    }
}

TEST_F(PvpSpawnTest, AHeroTheTableDoesntKnowFightsWithoutBaseStatsWhateverItsLevel) {
    const Pvp_StatBuilder stats(
        {Tables(), Get<LoadoutRules>(), Get<EquipmentEffectsCsvLoader>(), Get<RuneEffectsCsvLoader>()});
    PvpSideDto side = *LoadRecord().playerSide;
    side.heroes[0].id = "hero_nobody";
    // Copied after the id is changed, so both sides have the unknown hero and differ only in its
    // level.
    PvpSideDto noRow = side;
    noRow.heroes[0].level = 100000;
    LogCapture log;
    // Equal numbers of effects show that the level adds nothing once the hero has no row, even one
    // as high as 100000.
    EXPECT_EQ(stats.BuildSide(side, {})[0].effects.size(), stats.BuildSide(noRow, {})[0].effects.size());
    // One warning from each of the two BuildSide calls. The other heroes of the side are known and
    // must not add to it.
    EXPECT_EQ(std::ranges::count_if(log.warnings,
                                    [](const std::string& line) {
                                        return line.find("Missing config/level row for hero 'hero_nobody'") !=
                                               line.npos;
                                    }),
              2);
}

// Bad record content is left out or read as Normal, and the warning names who read it: the stat building, or the
// decoration's gear provider and rune list. Only the stat building checks rune ids and stat rows.
TEST_F(PvpSpawnTest, BadRecordContentIsSkippedWithTheReadersOwnWarning) {
    using enum PvpRecordReader;
    // One bad piece, one rune and the reader that meets them, with the warnings in the order they
    // must come and the number of pieces and runes left in the loadout.
    struct Case {
        PvpEquipmentDto gear;
        PvpRuneDto rune;
        PvpRecordReader reader;
        std::vector<std::string> warnings;
        std::size_t gearKept, runesKept;
    };
    // Each pair of cases gives the same content to both readers. The unknown rune is dropped by
    // Stats but kept by Decorator, hence 0 and 1. The pistol of level 0 is kept by both: Stats
    // only skips its baseline and says so, while Decorator says nothing of the level.
    const std::vector<Case> cases{
        {{"eqp_nowhere", "Rare", 10},
         {"rune_nowhere", "Shiny"},
         Stats,
         {"[PvpStatBuilder] Unknown equipment id 'eqp_nowhere' — skipped",
          "[PvpStatBuilder] Unknown rune rarity 'Shiny' on 'rune_nowhere' — using Normal",
          "[PvpStatBuilder] Unknown rune id 'rune_nowhere' — skipped"},
         0,
         0},
        {{"eqp_nowhere", "Rare", 10},
         {"rune_nowhere", "Shiny"},
         Decorator,
         {"[PvpEquipProvider] Unknown equipment id 'eqp_nowhere' — skipped",
          "[PvpDecorator] Unknown rune rarity 'Shiny' on 'rune_nowhere' — using Normal"},
         0,
         1},
        {{"eqp_pistol", "Shiny", 0},
         {"rune_quake", "Epic"},
         Stats,
         {"[PvpStatBuilder] Unknown equipment rarity 'Shiny' on 'eqp_pistol' — using Normal",
          "[PvpStatBuilder] No stats row for equipment 'eqp_pistol' level 0 — baseline skipped"},
         1,
         1},
        {{"eqp_pistol", "Shiny", 0},
         {"rune_quake", "Epic"},
         Decorator,
         {"[PvpEquipProvider] Unknown rarity 'Shiny' on 'eqp_pistol' — using Normal"},
         1,
         1},
    };
    const Pvp_StatBuilder stats(
        {Tables(), Get<LoadoutRules>(), Get<EquipmentEffectsCsvLoader>(), Get<RuneEffectsCsvLoader>()});
    for (const Case& c : cases) {
        // Names the failing case by its first warning, so each case must list at least one.
        SCOPED_TRACE(c.warnings.front());
        PvpSideDto side = *LoadRecord().playerSide;
        side.loadout->equipment = {c.gear};
        side.loadout->runes = {c.rune};
        // Opened after the record is loaded and just before the reading, so that the list holds
        // the warnings of ToLoadout alone.
        LogCapture log;
        const Loadout loadout = stats.ToLoadout(side, &side.heroes[0], c.reader);
        EXPECT_EQ(loadout.gear.size(), c.gearKept);
        EXPECT_EQ(loadout.runes.size(), c.runesKept);
        std::vector<std::string> expected;
        for (const std::string& warning : c.warnings) expected.push_back("[PVP] " + warning);
        // The whole lists are compared, so an extra, a missing or a reordered warning fails,
        // unlike in the tests above that count one line among others.
        EXPECT_EQ(log.warnings, expected);
    }
}

} // namespace
} // namespace vg
