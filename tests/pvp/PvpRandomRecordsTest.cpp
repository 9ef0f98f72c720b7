/*
 * Plays matches between randomly drawn sides and checks that they end, keep finite numbers, log no
 * errors and leave no entities behind. One generator with a fixed seed feeds both the sides and
 * the match seeds, so a record's lineup depends on the draws made for the records before it. The
 * test drives the flow itself: it respawns and begins the rounds, then steps frames until the
 * phase is Ended.
 */
#include "base/records/EnumNames.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/HeroRows.h"
#include "config/tables/ItemRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabase.h"
#include "engine/ecs/Filter.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "tests/base/support/LogCapture.h"
#include "tests/pvp/support/PvpFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace vg {
namespace {

class PvpRandomRecordsTest : public PvpFixture {
protected:
    // The table must have at least one row: with none, size() - 1 wraps to the largest size_t and
    // the index falls outside the vector.
    template <class Row> const Row& Pick(const std::vector<Row>& rows) {
        return rows[std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(random)];
    }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    PvpSideDto RandomSide() {
        PvpSideDto side{.username = "Someone", .rating = Between(0, 3000), .ratingWinDelta = 20, .ratingLossDelta = 15};
        PvpLoadoutDto loadout{.baseDamage = 20,
                              .baseHp = 100,
                              .evolutionLevels = Between(0, 30),
                              .topUnlockedMajorConfigIndex = Between(0, 20)};
        // Draws inside a braced list run from left to right, so the id, the rarity and the level
        // take their numbers in a fixed order.
        for (int piece = Between(0, 6); piece > 0; --piece)
            loadout.equipment.push_back({Pick(Tables().equipments).id,
                                         std::string(EnumName(static_cast<EquipmentRarity>(Between(0, 15)))),
                                         Between(1, 40)});
        for (int rune = Between(0, 4); rune > 0; --rune)
            loadout.runes.push_back(
                {Pick(Tables().runes).id, std::string(EnumName(static_cast<RuneRarity>(Between(0, 11))))});
        side.loadout = loadout;
        // Nothing removes duplicates: a side can field the same hero twice, and a hero can hold
        // several copies of an item.
        for (int hero = Between(1, 3); hero > 0; --hero) {
            PvpHeroDto picked{.id = Pick(Tables().heroes).id, .level = Between(1, 120), .star = Between(0, 5)};
            for (int item = Between(0, 4); item > 0; --item) picked.acquiredItemIds.push_back(Pick(Tables().items).id);
            side.heroes.push_back(picked);
            side.rosterHeroes.push_back(picked);
        }
        return side;
    }

    std::mt19937 random{2026};
};

/// Everything in the match's world but its fighters, their weapons and the match's own record.
int Leftovers(World& world) {
    // The sum holds as long as no entity carries two of these components, since such an entity
    // would be subtracted twice.
    return world.EntityCount() - Filter<Pvp_TeamComponent>(world).Count() -
           Filter<Pvp_WeaponInstanceComponent>(world).Count() - Filter<Pvp_MatchComponent>(world).Count();
}

TEST_F(PvpRandomRecordsTest, AnyLineupsPlayToAResultCleanly) {
    for (int record = 0; record < 200; ++record) {
        PvpMatchDto lineups{
            .seed = static_cast<int>(random()), .playerSide = RandomSide(), .opponentSide = RandomSide()};
        LogCapture log;
        PvpMatch& played = StartMatch(lineups);
        // A failed ASSERT returns from this lambda only, so the match plays on and can report the
        // same failure again in later steps.
        played.onStep = [](const PvpMatch& step) {
            for (const PvpFighterHandle& fighter : step.Fighters()) {
                const auto& world = const_cast<PvpMatch&>(step).GetWorld();
                const Vec2 position = world.Get<MovementComponent>(fighter.entity).worldPosition;
                ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y));
                ASSERT_TRUE(std::isfinite(world.Get<HealthStatComponent>(fighter.entity).current));
            }
        };
        // Each round starts with nothing of the round before: no shot, zone, orbital, summon or status carrier.
        for (int frame = 0; frame < 200000 && played.Phase() != Pvp_FlowPhase::Ended; ++frame) {
            if (played.Phase() == Pvp_FlowPhase::MatchIntro || played.Phase() == Pvp_FlowPhase::RoundTransition) {
                played.RespawnRound();
                played.BeginRound();
                ASSERT_EQ(Leftovers(played.GetWorld()), 0) << "record " << record << " at a round's start";
            }
            played.Frame(1 / 60.f * played.TimeScale());
            played.LateFrame(1 / 60.f);
        }
        EXPECT_EQ(played.Phase(), Pvp_FlowPhase::Ended) << "record " << record;
        // The message is built only when the check fails, so front() isn't called on an empty
        // list.
        EXPECT_TRUE(log.errors.empty()) << "record " << record << ": " << log.errors.front();
        // The fixture's world outlives the match, so what the match fails to remove on its
        // destruction is still there to count.
        match.reset();
        EXPECT_EQ(world->EntityCount(), 0) << "record " << record;
    }
}

} // namespace
} // namespace vg
