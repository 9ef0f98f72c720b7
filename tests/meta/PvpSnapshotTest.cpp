#include "config/tuning/LevelConfigSo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/pvp/PvpDataRepo.h"
#include "data/pvp/PvpLineupDataRepo.h"
#include "meta/services/stats/CombatPowerService.h"
#include "tests/meta/support/MetaFixture.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::Field;

class PvpSnapshotTest : public MetaFixture {
protected:
    PvpSnapshotTest() { Boot(); }
    const PvpSnapshotSideDto& Snapshot() { return Get<PvpDataRepo>().GetSnapshotSide(); }
};

TEST_F(PvpSnapshotTest, DescribesThePlayersSideByBaseValuesAndIds) {
    const PlayerConfig& player = Get<LevelConfigSo>().level.playerConfig;
    EXPECT_EQ(Snapshot().loadout.baseDamage, static_cast<float>(player.InitialDamage));
    EXPECT_EQ(Snapshot().loadout.baseHp, static_cast<float>(player.InitialHealth));
    if (Get<HeroDataRepo>().GetData().heroes.empty()) {
        // Nobody owned yet: the first hero stands in.
        EXPECT_THAT(Snapshot().heroes, ElementsAre(Field(&PvpSnapshotHeroDto::id, "hero_joe")));
        EXPECT_EQ(Snapshot().selectedHeroId, "hero_joe");
    }

    auto& gear = Get<EquipmentDataRepo>();
    gear.EquipItem(gear.AddItem("eqp_shotgun", EquipmentRarity::EpicPlus1, 3));
    Get<HeroDataRepo>().UnlockHero("hero_bolt", 2, 7);
    Get<PvpLineupDataRepo>().SetLineup({"hero_nyx", "hero_bolt"});
    RunFrames(2);
    EXPECT_THAT(Snapshot().loadout.equipment, ElementsAre(Field(&PvpEquipmentDto::rarity, "EpicPlus1")));
    EXPECT_THAT(Snapshot().heroes, testing::Contains(Field(&PvpSnapshotHeroDto::star, 2)));
    // A lineup hero that the player doesn't own is left out.
    EXPECT_THAT(Get<PvpDataRepo>().GetData().lineupHeroIds, ElementsAre("hero_bolt"));
}

TEST_F(PvpSnapshotTest, FlushingAnnouncesOnlyWhatMoved) {
    const auto& lineup = Record<LineupPowerChangedEvent>();
    const auto& power = Record<CombatPowerChangedEvent>();
    Get<CombatPowerService>().FlushPvpReduction();
    EXPECT_TRUE(lineup.empty());
    EXPECT_TRUE(power.empty());
}

} // namespace
} // namespace vg
