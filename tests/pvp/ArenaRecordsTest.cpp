/*
 * Checks the arena's small conversions without a running game: a saved defence and a lineup into a
 * match side, the server's league number into the game's own, and a week's timestamp into payloads
 * and keys. The functions are called directly on values made here, so no scope, server or clock
 * takes part.
 */
#include "pvp/arena/ArenaBackendService.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaService.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

// Keeps order and repeats, so comparing the ids checks both.
std::vector<std::string> IdsOf(const std::vector<PvpHeroDto>& heroes) {
    std::vector<std::string> ids;
    for (const PvpHeroDto& hero : heroes) ids.push_back(hero.id);
    return ids;
}

TEST(ArenaSideTest, TheLineupKeepsItsOrderAndFallsBackOnTheSelectedThenTheFirstHero) {
    PvpSnapshotSideDto snapshot;
    snapshot.selectedHeroId = "hero_bolt";
    // An id, a level and stars. hero_joe comes first, which makes it the last resort when neither
    // the lineup nor the selection names an owned hero.
    snapshot.heroes = {{"hero_joe", 3, 1}, {"hero_bolt", 2, 0}, {"hero_mia", 1, 2}};
    snapshot.loadout.baseDamage = 12;
    // Empty and unknown ids are passed over and at most three heroes field. Of mia, joe, nobody,
    // bolt and mia the first, second and fourth remain. A lineup that leaves nobody falls back on
    // one hero alone.
    const struct {
        std::vector<std::string> lineup;
        std::string selected;
        std::vector<std::string> heroes;
    } cases[] = {
        {{"hero_mia", "hero_joe"}, "hero_bolt", {"hero_mia", "hero_joe"}},
        // No more than a side fields.
        {{"hero_mia", "hero_joe", "hero_nobody", "hero_bolt", "hero_mia"},
         "hero_bolt",
         {"hero_mia", "hero_joe", "hero_bolt"}},
        {{"", "hero_nobody", "hero_joe"}, "hero_bolt", {"hero_joe"}},
        {{"hero_nobody"}, "hero_bolt", {"hero_bolt"}},
        {{}, "hero_nobody", {"hero_joe"}},
    };
    for (const auto& each : cases) {
        snapshot.selectedHeroId = each.selected;
        const PvpSideDto side = ToMatchSide(snapshot, each.lineup);
        EXPECT_EQ(IdsOf(side.heroes), each.heroes);
        // The roster goes along whole and in its own order, whatever the lineup picked.
        EXPECT_EQ(IdsOf(side.rosterHeroes), (std::vector<std::string>{"hero_joe", "hero_bolt", "hero_mia"}));
        ASSERT_TRUE(side.loadout);
        EXPECT_EQ(side.loadout->baseDamage, 12);
    }
    // An empty snapshot has nobody to fall back on, so the side has no heroes at all.
    EXPECT_TRUE(ToMatchSide({}, std::vector<std::string>{"hero_joe"}).heroes.empty());
    // The lineup gives only an id; the two stars come from the roster's own entry for hero_mia.
    EXPECT_EQ(ToMatchSide(snapshot, std::vector<std::string>{"hero_mia"}).heroes[0].star, 2);
}

TEST(ArenaRecordsTest, LeaguesCountFromOneOnTheWireAndAreClamped) {
    // League n on the wire is the game's n - 1, held between 0 and 4: 5 gives League_4 and so does
    // 9, while 0 and -2 give League_0.
    EXPECT_EQ(ArenaLeagueService::ToClientLeague(1), LeagueType::League_0);
    EXPECT_EQ(ArenaLeagueService::ToClientLeague(5), LeagueType::League_4);
    EXPECT_EQ(ArenaLeagueService::ToClientLeague(9), LeagueType::League_4);
    EXPECT_EQ(ArenaLeagueService::ToClientLeague(0), LeagueType::League_0);
    EXPECT_EQ(ArenaLeagueService::ToClientLeague(-2), LeagueType::League_0);
}

TEST(ArenaRecordsTest, TheCurrentWeeksFightsAreAskedForWithAnEmptyRecord) {
    // Week 0 asks for the current week, and the field is then left out altogether, not sent as 0.
    EXPECT_EQ(ArenaBackendService::FightHistoryPayload(0), "{}");
    EXPECT_EQ(ArenaBackendService::FightHistoryPayload(1767571200), R"({"week_ts":1767571200})");
    // Joins week and day with an underscore, the form that a daily ranking mail's claim key has
    // too.
    EXPECT_EQ(PvpArenaService::DayId(1767571200, 3), "1767571200_3");
}

} // namespace
} // namespace vg
