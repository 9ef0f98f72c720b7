/*
 * Feeds the match loader records as JSON text and checks what it repairs, what it refuses and what
 * it logs. Records are either written by hand from small pieces or loaded from a fixture, changed
 * and turned back into text, so they take the same path as one that arrives from elsewhere. The
 * rule throughout is that a bad number or an overlong list is cut to its range with a line in the
 * log, while a side without a loadout or heroes fails the whole record. Two tests also play the
 * repaired match to its end.
 */
#include "pvp/setup/Pvp_MatchLoader.h"

#include "base/files/AssetFiles.h"
#include "base/records/EnumNames.h"
#include "base/records/Records.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/HeroRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/PlayerConfig.h"
#include "data/loadout/EquipmentData.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneData.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/model/loadout/PvpDefence.h"
#include "pvp/arena/ArenaBackendService.h"
#include "tests/base/support/LogCapture.h"
#include "tests/pvp/support/PvpFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

// Looks for the text anywhere within a line, so callers can give just the telling part of a
// message. A check that a text is absent covers all the lines captured so far, which is why the
// loops below clear them on each round.
bool Logged(const LogCapture& log, std::string_view text) {
    return std::ranges::any_of(log.lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

class Pvp_MatchLoaderTest : public PvpFixture {
protected:
    // The text is given, so the loader reads that and the file name is never needed.
    std::optional<PvpMatchDto> Parse(const std::string& json) {
        return Pvp_MatchLoader(Tables(), Get<AssetFiles>(), "none.json", json).Load();
    }
    // The extra text goes inside the loadout, right after baseHp, so it has to begin with a comma.
    static std::string Side(const std::string& heroes, const std::string& extra = "") {
        return R"({"loadout": {"baseDamage": 20, "baseHp": 100)" + extra + R"(}, "heroes": [)" + heroes + "]}";
    }
    // The seed is taken as text and written as it stands, which lets a test give any value that
    // JSON can hold.
    static std::string Match(const std::string& player, const std::string& opponent, const std::string& seed = "7") {
        return R"({"seed": )" + seed + R"(, "playerSide": )" + player + R"(, "opponentSide": )" + opponent + "}";
    }
    const std::string hero = R"({"id": "hero_joe", "level": 5})";
};

TEST_F(Pvp_MatchLoaderTest, RepairsWhatItCanAndKeepsTheMatch) {
    // One record carries three separate faults: a hero too many on the player's side, an unknown
    // hero id on the opponent's, and a seed of 0. Each must be logged, and none may cost the
    // match.
    const auto match =
        Parse(Match(Side(hero + "," + hero + "," + hero + "," + hero), Side(R"({"id": "hero_nobody"})"), "0"));
    ASSERT_TRUE(match);
    EXPECT_EQ(match->playerSide->heroes.size(), 3u);
    // Neither list is in the text; one that is missing reads as empty.
    EXPECT_TRUE(match->opponentSide->loadout->equipment.empty());
    EXPECT_TRUE(match->playerSide->heroes[0].acquiredItemIds.empty());
    EXPECT_TRUE(Logged(log, "playerSide has 4 heroes — truncated to 3"));
    EXPECT_TRUE(Logged(log, "opponentSide hero[0] has unknown id 'hero_nobody'"));
    EXPECT_TRUE(Logged(log, "seed is 0"));
}

TEST_F(Pvp_MatchLoaderTest, RefusesARecordWithoutAMatchInIt) {
    EXPECT_FALSE(Parse("not json"));
    EXPECT_TRUE(Logged(log, "Failed to parse match JSON"));
    EXPECT_FALSE(Parse(""));
    // This player side has a hero but no loadout. The opponent is whole, so the refusal can only
    // come from the player.
    EXPECT_FALSE(Parse(Match(R"({"heroes": [)" + hero + "]}", Side(hero))));
    EXPECT_TRUE(Logged(log, "playerSide has no loadout"));
    EXPECT_FALSE(Parse(Match(Side(""), Side(""))));
    EXPECT_TRUE(Logged(log, "playerSide has no heroes"));
    // Both sides lack heroes but only the player's is named, because the check stops at the first
    // side that fails.
    EXPECT_FALSE(Logged(log, "opponentSide has no heroes"));
    EXPECT_FALSE(Parse(R"({"seed": 3})"));
    // The errors logged above are the expected ones, so they are taken out of the capture before
    // the test ends.
    log.errors.clear();
}

TEST_F(Pvp_MatchLoaderTest, ReadsAnotherPlayersNumbersThatAreNoNumbersAsZero) {
    // The side is built in memory because JSON has no way to write NaN or infinity. ValidateSide
    // is called directly and mends the side in place, returning true since zeroes are still a
    // usable loadout.
    PvpSideDto side{.loadout = PvpLoadoutDto{.baseDamage = NAN, .baseHp = INFINITY}, .heroes = {{.id = "hero_joe"}}};
    EXPECT_TRUE(
        Pvp_MatchLoader(Tables(), Get<AssetFiles>(), "none.json", std::nullopt).ValidateSide(side, "opponentSide"));
    EXPECT_EQ(side.loadout->baseDamage, 0);
    EXPECT_EQ(side.loadout->baseHp, 0);
    EXPECT_TRUE(Logged(log, "opponentSide.loadout.baseDamage is not a finite number"));
}

// The result screen shows each change of rating with its sign turned, which a change at the limit of an int has not.
TEST_F(Pvp_MatchLoaderTest, HoldsEachChangeOfRatingToWhatCanBeShownWithEitherSign) {
    constexpr int Max = Pvp_MatchLoader::MaxRatingDelta;
    // Pairs the number as written with the number as read. The lowest int is the case that matters
    // most: its negation doesn't fit in an int, so it has to become -Max.
    const struct {
        std::string written;
        int read;
    } deltas[] = {{"-2147483648", -Max}, {"2147483647", Max}, {"-12", -12}, {"25", 25}};
    for (const auto& [written, read] : deltas) {
        log.lines.clear();
        const std::string side = R"({"ratingWinDelta": )" + written + R"(, "ratingLossDelta": )" + written +
                                 R"(, "loadout": {"baseDamage": 20, "baseHp": 100}, "heroes": [)" + hero + "]}";
        const auto match = Parse(Match(side, Side(hero)));
        ASSERT_TRUE(match) << written;
        EXPECT_EQ(std::pair(match->playerSide->ratingWinDelta, match->playerSide->ratingLossDelta),
                  std::pair(read, read))
            << written;
        // The number was cut exactly when it no longer prints as it was written. For -12 the two
        // texts match, so a line in the log would be wrong.
        const bool bounded = std::to_string(read) != written;
        EXPECT_EQ(Logged(log, "playerSide.ratingLossDelta of " + written + " is no change of rating"), bounded)
            << written;
    }
}

// The result screen counts each rating on by its change, which a rating at the limit of an int has no room for.
TEST_F(Pvp_MatchLoaderTest, HoldsEachRatingToWhatCanBeCountedOnAndKeepsTheRestOfTheRecord) {
    constexpr int Max = Pvp_MatchLoader::MaxRating;
    // The rows at 1000000000 and 1000000001 pin the limit itself: both read as Max, but only the
    // second is reported. Below it, negative ratings and 0 pass through as they are.
    const struct {
        std::string written;
        int read;
    } ratings[] = {{"2147483647", Max},   {"-2147483648", -Max}, {"1000000001", Max}, {"1000000000", Max},
                   {"-1000000000", -Max}, {"1380", 1380},        {"-40", -40},        {"0", 0}};
    for (const auto& [written, read] : ratings) {
        log.lines.clear();
        const std::string side = R"({"rating": )" + written + R"(, "ratingWinDelta": 25, "ratingLossDelta": 18, )" +
                                 R"("loadout": {"baseDamage": 20, "baseHp": 100}, "heroes": [)" + hero + "]}";
        const auto match = Parse(Match(side, side));
        ASSERT_TRUE(match) << written;
        // Both sides were given the same text, so each must come out with the same rating, and
        // with its changes, loadout and hero untouched. A rating out of range costs only itself.
        for (const PvpSideDto* read_side : {&*match->playerSide, &*match->opponentSide}) {
            EXPECT_EQ(read_side->rating, read) << written;
            EXPECT_EQ(std::pair(read_side->ratingWinDelta, read_side->ratingLossDelta), std::pair(25, 18)) << written;
            EXPECT_EQ(read_side->loadout->baseHp, 100) << written;
            EXPECT_EQ(read_side->heroes.size(), 1u) << written;
        }
        const bool bounded = std::to_string(read) != written;
        for (const std::string label : {"playerSide", "opponentSide"})
            EXPECT_EQ(Logged(log, label + ".rating of " + written + " is no rating — read as " + std::to_string(read)),
                      bounded)
                << written;
    }
}

// Every owned hero adds its bonus to each fighter, and every step reads a fighter's items: a record forged with a
// roster far beyond the heroes that there are, and heroes that hold far more items than a match gives, is held to a
// side's ranges with a line for each list, and its match plays to its end.
TEST_F(Pvp_MatchLoaderTest, HoldsAForgedRosterAndItemsToASidesRangesAndItsMatchEnds) {
    // The messages checked below spell this count out as 100001, so the two have to change
    // together.
    constexpr std::size_t Forged = 100'001;
    PvpMatchDto forged = LoadRecord("fixtures/pvp/mirror.json");
    for (PvpSideDto* side : {&*forged.playerSide, &*forged.opponentSide}) {
        side->rosterHeroes.assign(Forged, {.id = "hero_bolt", .level = 120, .star = 1});
        // Only the first roster hero gets the long item list, while each hero in the line-up gets
        // one. Filling the whole roster would square the size of the record.
        side->rosterHeroes[0].acquiredItemIds.assign(Forged, "item_shield_orbital");
        for (PvpHeroDto& hero : side->heroes) hero.acquiredItemIds.assign(Forged, "item_shield_orbital");
    }
    const auto match = Parse(ToJsonText(forged));
    ASSERT_TRUE(match);
    // The roster's limit is the number of heroes in the tables. It bounds the length alone: the
    // entries kept here are all the same hero.
    const std::size_t heroes = Tables().heroes.size();
    for (const PvpSideDto* side : {&*match->playerSide, &*match->opponentSide}) {
        ASSERT_EQ(side->rosterHeroes.size(), heroes);
        EXPECT_EQ(side->rosterHeroes[0].acquiredItemIds.size(), Pvp_MatchLoader::MaxItemsPerHero);
        ASSERT_EQ(side->heroes.size(), 3u);
        for (const PvpHeroDto& hero : side->heroes)
            EXPECT_EQ(hero.acquiredItemIds.size(), Pvp_MatchLoader::MaxItemsPerHero);
    }
    const std::string cut = fmt::format("100001 items — truncated to {}", Pvp_MatchLoader::MaxItemsPerHero);
    for (const std::string label : {"playerSide", "opponentSide"}) {
        EXPECT_TRUE(Logged(log, fmt::format("{} owns 100001 heroes, more than the {} that there are — truncated to {}",
                                            label, heroes, heroes)));
        // The last of the three heroes is looked up, which shows that the items are cut for the
        // whole line-up and not just for its first hero.
        EXPECT_TRUE(Logged(log, label + " hero[2] holds " + cut));
        EXPECT_TRUE(Logged(log, label + " rosterHero[0] holds " + cut));
    }

    // The match is started from the record as the loader returned it, so reaching the end shows
    // that the cut lists are ones the rules can play with.
    PvpMatch& played = StartMatch(*match);
    PlayToEnd(played, 1 / 60.f, 20000);
    EXPECT_EQ(played.Phase(), Pvp_FlowPhase::Ended);
}

// Every fighter of a side folds in all of its gear and runes: a record forged with as many as the reader takes is
// held to the slots that a lineup has, keeping the first, with a line for each list, and its match plays to its end.
TEST_F(Pvp_MatchLoaderTest, HoldsAForgedSidesGearAndRunesToALineupsSlotsAndItsMatchEnds) {
    // The messages below expect 100000, so they depend on this limit of the reader.
    constexpr auto Forged = static_cast<std::size_t>(ValueRanges::Holdings);
    PvpMatchDto forged = LoadRecord("fixtures/pvp/mirror.json");
    // A copy and not a reference, because the loop below grows the player's own lists. It supplies
    // the pieces to repeat and, at the end, what must have been kept.
    const PvpLoadoutDto worn = *forged.playerSide->loadout;
    for (PvpSideDto* side : {&*forged.playerSide, &*forged.opponentSide}) {
        PvpLoadoutDto& loadout = *side->loadout;
        // Repeats are added behind the real pieces, cycling through them, until the list is full.
        // Since the loader keeps the first ones, the pieces really worn must survive.
        for (std::size_t index = loadout.equipment.size(); index < Forged; ++index)
            loadout.equipment.push_back(worn.equipment[index % worn.equipment.size()]);
        for (std::size_t index = loadout.runes.size(); index < Forged; ++index)
            loadout.runes.push_back(worn.runes[index % worn.runes.size()]);
    }
    const auto match = Parse(ToJsonText(forged));
    ASSERT_TRUE(match);
    for (const PvpSideDto* side : {&*match->playerSide, &*match->opponentSide}) {
        const PvpLoadoutDto& kept = *side->loadout;
        ASSERT_EQ(kept.equipment.size(), Pvp_MatchLoader::MaxGearPerSide);
        ASSERT_EQ(kept.runes.size(), Pvp_MatchLoader::MaxRunesPerSide);
        // The whole gear list can be compared because the fixture wears exactly as many pieces as
        // there are slots. For the runes only the front is compared, as repeats may fill the slots
        // left over.
        EXPECT_EQ(ToJsonText(kept.equipment), ToJsonText(worn.equipment));
        EXPECT_EQ(ToJsonText(std::vector(kept.runes.begin(), kept.runes.begin() + std::ssize(worn.runes))),
                  ToJsonText(worn.runes));
    }
    for (const std::string label : {"playerSide", "opponentSide"}) {
        EXPECT_TRUE(Logged(log, fmt::format("{}.loadout holds 100000 pieces of gear, more than the {} slots of a "
                                            "lineup — truncated to {}",
                                            label, Pvp_MatchLoader::MaxGearPerSide, Pvp_MatchLoader::MaxGearPerSide)));
        EXPECT_TRUE(
            Logged(log, fmt::format("{}.loadout holds 100000 runes, more than the {} slots of a lineup — "
                                    "truncated to {}",
                                    label, Pvp_MatchLoader::MaxRunesPerSide, Pvp_MatchLoader::MaxRunesPerSide)));
    }

    PvpMatch& played = StartMatch(*match);
    PlayToEnd(played, 1 / 60.f, 20000);
    EXPECT_EQ(played.Phase(), Pvp_FlowPhase::Ended);
}

// Those slots are the game's own: its fullest defence, a piece in every gear slot and a rune in every slot of each
// rune family, fights with all of them.
TEST_F(Pvp_MatchLoaderTest, KeepsAllOfTheFullestSideThatTheGameMakes) {
    EquipmentData gear;
    for (const EquipmentType slot : EnumValues<EquipmentType>) {
        // Takes the first piece in the tables that fits the slot. The assertion must come before
        // the piece is used, since a slot without one would give the end of the list.
        const auto piece = std::ranges::find(Tables().equipments, slot, &EquipmentConfig::slot);
        ASSERT_NE(piece, Tables().equipments.end());
        gear.items.push_back({.ItemId = piece->id, .Rarity = EquipmentRarity::Mythic, .Level = 1, .IsEquipped = true});
    }
    RuneData runes;
    for (const RuneCategory category : EnumValues<RuneCategory>) {
        // The slot number rises only when a rune is taken, so the runes of a family get 0, 1, 2
        // and so on without gaps, and the taking stops at the family's count.
        int slot = 0;
        for (const RuneConfig& rune : Tables().runes)
            if (rune.category == category && slot < RuneUtil::GetSlotCount(category))
                runes.items.push_back(
                    {.RuneId = rune.id, .Rarity = RuneRarity::Mythic, .IsEquipped = true, .EquippedSlotIndex = slot++});
        // Fails if the tables hold fewer runes of this family than it has slots. The side would
        // then not be the fullest one, and the test would prove less than it says.
        EXPECT_EQ(slot, RuneUtil::GetSlotCount(category));
    }
    const HeroesData heroes{.heroes = {{.id = "hero_joe", .selected = true}}};
    const std::vector<std::string> lineup{"hero_joe"};
    const PvpDefence defence = MakePvpDefence({heroes, gear, runes, EvolutionData{}, lineup}, PlayerConfig{});
    PvpMatchDto record = LoadRecord("fixtures/pvp/mirror.json");
    // Puts the built defence in the opponent's place, so the loader sees it in the form that a
    // match is given.
    record.opponentSide = ToMatchSide(defence.side, defence.lineup);

    const auto match = Parse(ToJsonText(record));
    ASSERT_TRUE(match);
    // Compares with what was put in and not with the loader's limits, so a limit set below what
    // the game can equip shows up here as lost gear or runes.
    EXPECT_EQ(match->opponentSide->loadout->equipment.size(), gear.items.size());
    EXPECT_EQ(match->opponentSide->loadout->runes.size(), runes.items.size());
    EXPECT_FALSE(Logged(log, "truncated"));
}

TEST_F(Pvp_MatchLoaderTest, ReadsTheShippedFileOnlyWithoutPendingText) {
    // With no pending text the loader turns to the file it was given. The first path exists and
    // loads; the second doesn't, and gives no match and an error.
    EXPECT_TRUE(Pvp_MatchLoader(Tables(), Get<AssetFiles>(), "config/pvp/pvp_test_match.json", std::nullopt).Load());
    EXPECT_FALSE(Pvp_MatchLoader(Tables(), Get<AssetFiles>(), "config/pvp/missing.json", std::nullopt).Load());
    // The error names the whole path that was looked for.
    EXPECT_TRUE(Logged(log, "Match file not found: /"));
    EXPECT_TRUE(Logged(log, "/assets/config/pvp/missing.json"));
    log.errors.clear();
}

} // namespace
} // namespace vg
