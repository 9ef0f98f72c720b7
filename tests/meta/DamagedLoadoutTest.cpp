/*
 * Boots the game on save files with repeated guids, crowded slots or levels past the tables, and
 * checks the loadout that the start makes of them. The parameterized fixture writes a case's JSON
 * before booting; its test then compares pieces, runes, coins, scrolls, warnings and the guids
 * written back to disk. The second fixture does the same for levels far out of range, where
 * exactly one refund is due.
 */
#include "base/records/EnumNames.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "meta/model/items/EquipmentUtil.h"
#include "tests/base/support/LogCapture.h"
#include "tests/meta/support/MetaFixture.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

namespace vg {
namespace {

using testing::HasSubstr;

/// A save's list of `count` copies of one entry.
std::string Copies(int count, std::string_view entry) {
    // The vector holds `count` views of the same text, and join puts commas only between them: two
    // copies of x give "x,x". The result can therefore stand next to other entries inside a JSON
    // list.
    return fmt::format("{}", fmt::join(std::vector(count, entry), ","));
}

/// A save in which a player wore one piece or rune many times over, with the loadout that a start makes of it: how
/// many pieces and runes of each kind it holds, as "pistol Epic 12*" and "kindle Rare 0*" (starred when worn, and a
/// rune with its slot).
struct DamagedLoadout {
    // Also becomes the test's name, so the names must still differ once everything but letters and
    // digits is replaced.
    std::string_view name;
    // Bare JSON entries without the surrounding brackets, which the fixture adds; the same goes
    // for the runes.
    std::string gear;
    std::string runes;
    std::map<std::string, int> mendedGear;
    std::map<std::string, int> mendedRunes;
    // Only a part of the expected warning, matched as a substring.
    std::string_view logged;
};

constexpr std::string_view WornPistol =
    R"({"ItemId":"eqp_pistol","ItemGuid":"pistol","Rarity":"Epic","Level":12,"IsEquipped":true})";
constexpr std::string_view Boots =
    R"({"ItemId":"eqp_storm_boots","ItemGuid":"boots","Rarity":"Rare","Level":4,"IsEquipped":true})";
constexpr std::string_view Kindle =
    R"({"RuneId":"rune_kindle","RuneGuid":"kindle","Rarity":"Rare","IsEquipped":true,"EquippedSlotIndex":0})";

// GoogleTest finds this overload through the type's namespace and prints the case's name in place
// of its raw bytes.
void PrintTo(const DamagedLoadout& loadout, std::ostream* out) { *out << loadout.name; }

// The mended counts add up to the entries in the save, because nothing may be thrown away: of 1000
// pistols one stays worn at level 12 and 999 become spare ones at level 1. Runes that share a guid
// are given new ones, while a rune repeated under another guid, or put in a taken or unusable
// slot, is only taken off. In the last case that makes three: two beaten to slot 0 by kindle, and
// comet from slot 7.
const DamagedLoadout Loadouts[] = {
    {"copies of a worn, levelled piece",
     Copies(1000, WornPistol) + "," + std::string(Boots),
     std::string(Kindle),
     {{"pistol Epic 12*", 1}, {"pistol Epic 1", 999}, {"storm_boots Rare 4*", 1}},
     {{"kindle Rare 0*", 1}},
     "Gave 999 piece(s) whose guid another held a new one"},
    {"the worn copy comes second",
     R"({"ItemId":"eqp_pistol","ItemGuid":"pistol","Rarity":"Epic","Level":1,"IsEquipped":false},)" +
         std::string(WornPistol),
     std::string(Kindle),
     {{"pistol Epic 12*", 1}, {"pistol Epic 1", 1}},
     {{"kindle Rare 0*", 1}},
     "Gave 1 piece(s)"},
    // The copies kept their level, and the rule that one piece a slot holds the slot's level refunded it.
    {"copies of another rarity",
     std::string(WornPistol) + "," +
         Copies(9, R"({"ItemId":"eqp_pistol","ItemGuid":"pistol","Rarity":"Rare","Level":12,"IsEquipped":true})"),
     std::string(Kindle),
     {{"pistol Epic 12*", 1}, {"pistol Rare 1", 9}},
     {{"kindle Rare 0*", 1}},
     "Gave 9 piece(s)"},
    {"another item under the guid",
     std::string(WornPistol) + "," +
         R"({"ItemId":"eqp_storm_boots","ItemGuid":"pistol","Rarity":"Rare","Level":12,"IsEquipped":true},)" +
         R"({"ItemId":"eqp_storm_boots","ItemGuid":"boots","Rarity":"Good","Level":1,"IsEquipped":false})",
     std::string(Kindle),
     {{"pistol Epic 12*", 1}, {"storm_boots Rare 1*", 1}, {"storm_boots Good 1", 1}},
     {{"kindle Rare 0*", 1}},
     "Gave 1 piece(s)"},
    {"a rune worn in two slots",
     std::string(WornPistol),
     std::string(Kindle) +
         R"(,{"RuneId":"rune_kindle","RuneGuid":"kindle","Rarity":"Rare","IsEquipped":true,"EquippedSlotIndex":1})",
     {{"pistol Epic 12*", 1}},
     {{"kindle Rare 0*", 1}, {"kindle Rare", 1}},
     "Gave 1 rune(s)"},
    {"a rune repeated under another guid",
     std::string(WornPistol),
     std::string(Kindle) +
         R"(,{"RuneId":"rune_kindle","RuneGuid":"other","Rarity":"Rare","IsEquipped":true,"EquippedSlotIndex":1})",
     {{"pistol Epic 12*", 1}},
     {{"kindle Rare 0*", 1}, {"kindle Rare", 1}},
     "Took off 1 rune(s)"},
    {"three runes in one slot and one in none",
     std::string(WornPistol),
     std::string(Kindle) +
         R"(,{"RuneId":"rune_toxin","RuneGuid":"toxin","Rarity":"Epic","IsEquipped":true,"EquippedSlotIndex":0},
            {"RuneId":"rune_glacier","RuneGuid":"glacier","Rarity":"Good","IsEquipped":true,"EquippedSlotIndex":0},
            {"RuneId":"rune_comet","RuneGuid":"comet","Rarity":"Good","IsEquipped":true,"EquippedSlotIndex":7})",
     {{"pistol Epic 12*", 1}},
     {{"kindle Rare 0*", 1}, {"toxin Epic", 1}, {"glacier Good", 1}, {"comet Good", 1}},
     "Took off 3 rune(s)"},
};

class DamagedLoadoutTest : public MetaFixture, public testing::WithParamInterface<DamagedLoadout> {
protected:
    // The files have to exist before Boot, as the start is what reads and mends them.
    DamagedLoadoutTest() {
        dataFiles.Write("inventory_data.json", R"({"dataVersion":2,"coins":1000})");
        // Doubled braces are fmt's way to write a single one; the lone {} takes the case's
        // entries. The 20 scrolls are the stock against which a wrongly paid refund would show.
        dataFiles.Write("equipment_data.json",
                        fmt::format(R"({{"dataVersion":1,"items":[{}],"scrolls":[{{"EquipmentType":0,"Count":20}}]}})",
                                    GetParam().gear));
        dataFiles.Write("rune_data.json", fmt::format(R"({{"dataVersion":1,"items":[{}]}})", GetParam().runes));
        Boot();
        RunFrames(3);
    }

    // Reads the file's text instead of asking the repo, so it shows what was really written. A
    // multiset keeps a repeated guid visible.
    std::multiset<std::string> SavedGuids(std::string_view file) const {
        static const std::regex guid(R"re("(?:Item|Rune)Guid":"([^"]*)")re");
        // Needs a name of its own: the regex iterators point into this string and would dangle if
        // it were a temporary.
        const std::string text = dataFiles.Read(file);
        std::multiset<std::string> guids;
        for (auto match = std::sregex_iterator(text.begin(), text.end(), guid); match != std::sregex_iterator();
             ++match)
            guids.insert((*match)[1]);
        return guids;
    }

    // Being a member, it is built before the constructor's body runs Boot, and so catches the
    // warnings logged during the start.
    LogCapture log;
    EquipmentDataRepo& gear = Get<EquipmentDataRepo>();
    RuneDataRepo& runes = Get<RuneDataRepo>();
};

TEST_P(DamagedLoadoutTest, KeepsEveryThingWearsEachOnceAndPaysNothingForTheCopies) {
    std::map<std::string, int> pieces;
    std::multiset<std::string> gearGuids;
    for (const EquipmentItemData& piece : gear.GetData().items) {
        // Drops the "eqp_" prefix and builds the same key as the cases use, such as "pistol Epic
        // 12*", so equal pieces add up under one entry.
        ++pieces[fmt::format("{} {} {}{}", piece.ItemId.substr(4), EnumName(piece.Rarity), piece.Level,
                             piece.IsEquipped ? "*" : "")];
        gearGuids.insert(piece.ItemGuid);
    }
    EXPECT_EQ(pieces, GetParam().mendedGear);

    std::map<std::string, int> worn;
    std::multiset<std::string> runeGuids;
    for (const RuneItemData& rune : runes.GetData().items) {
        // A rune that is not worn gets no slot in its key, so whatever index it still carries does
        // not matter.
        const std::string slot = rune.IsEquipped ? fmt::format(" {}*", rune.EquippedSlotIndex) : "";
        ++worn[fmt::format("{} {}{}", rune.RuneId.substr(5), EnumName(rune.Rarity), slot)];
        runeGuids.insert(rune.RuneGuid);
    }
    EXPECT_EQ(worn, GetParam().mendedRunes);

    // Copies fall from level 12 to 1 in several cases, yet neither coins nor scrolls may rise:
    // those levels were never paid for.
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().coins, 1000);
    // Each slot is checked, so a refund paid into the wrong slot is noticed as well.
    for (const EquipmentType slot : EnumValues<EquipmentType>)
        EXPECT_EQ(gear.GetScrollCount(slot), slot == EquipmentType::Weapon ? 20 : 0) << EnumName(slot);
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr(GetParam().logged)));

    // Each guid names one thing, and the files say so at once: a start that read the old ids would renew them again.
    EXPECT_EQ(std::set(gearGuids.begin(), gearGuids.end()).size(), gearGuids.size());
    EXPECT_EQ(std::set(runeGuids.begin(), runeGuids.end()).size(), runeGuids.size());
    EXPECT_EQ(SavedGuids("equipment_data.json"), gearGuids);
    EXPECT_EQ(SavedGuids("rune_data.json"), runeGuids);
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedLoadoutTest, testing::ValuesIn(Loadouts),
                         [](const testing::TestParamInfo<DamagedLoadout>& info) {
                             std::string name(info.param.name);
                             // GoogleTest accepts only letters, digits and underscores here.
                             // "copies of a worn, levelled piece" becomes
                             // "copies_of_a_worn__levelled_piece".
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// A level has a range, and the start holds it to the last that the tables give its slot: past that none was paid for,
// and the second piece's level-down refunded the whole table, at every start that found it again.
class GearPastTheTables : public MetaFixture {
protected:
    GearPastTheTables() {
        // The level is the largest 32-bit signed integer, so even adding one to it would overflow.
        // The worn flag is inserted without quotes to make it a JSON boolean.
        const auto piece = [](std::string_view guid, std::string_view worn) {
            return fmt::format(R"({{"ItemId":"eqp_pistol","ItemGuid":"{}","Rarity":"MythicPlus4","Level":2147483647,)"
                               R"("IsEquipped":{}}})",
                               guid, worn);
        };
        dataFiles.Write("inventory_data.json", R"({"dataVersion":2,"coins":1000})");
        dataFiles.Write("equipment_data.json",
                        fmt::format(R"({{"dataVersion":1,"items":[{},{}]}})", piece("a", "true"), piece("b", "false")));
        Boot();
        RunFrames(3);
    }

    LogCapture log;
};

TEST_F(GearPastTheTables, AreHeldToTheirLastLevelAndRefundOnlyWhatTheyCost) {
    const EquipmentUtil::LevelTable& levels = Tables().equipmentStats;
    // Taken from the tables instead of written as a number, so the test still holds when the level
    // tables are extended.
    const int last = EquipmentUtil::GetMaxLevel(EquipmentType::Weapon, EquipmentRarity::MythicPlus4, levels);
    const std::vector<EquipmentItemData>& pieces = Get<EquipmentDataRepo>().GetData().items;
    ASSERT_EQ(pieces.size(), 2u);
    // The worn piece keeps the slot's level, held to the last one, and the spare one drops to 1.
    // This relies on the pieces staying in the order of the file.
    EXPECT_EQ(std::pair(pieces[0].Level, pieces[1].Level), std::pair(last, 1));
    // Only the spare piece's level is paid back, and at the value of the last level in the tables,
    // not of the number in the save. A second refund, or one for the worn piece, would raise the
    // sum.
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().coins, 1000 + EquipmentUtil::CalculateLevelRefund(last, levels).coins);
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("Held 2 piece(s) in equipment_data.json")));
    EXPECT_TRUE(dataFiles.Has("equipment_data.json.out-of-range"));
}

} // namespace
} // namespace vg
