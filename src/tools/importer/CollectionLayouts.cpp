/*
 * Turns the rows of the hero, evolution, equipment, rune and combat power ranges into records of a
 * SheetDatabase. A reader of single rows is wrapped in ReadEach together with the database member
 * it fills; equipment, rune stats and combat power take the whole range, since a row there leans
 * on earlier rows or feeds several lists. The Layouts table ties each reader to the setting for
 * its range, and CollectionLayouts hands that table out. Columns count from 0, and Optional gives
 * an empty cell past the row's end.
 */
#include "config/tables/CombatPowerRows.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/EvolutionConfig.h"
#include "config/tables/HeroRows.h"
#include "config/tables/RuneRows.h"
#include "tools/importer/TableLayout.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace vg {

namespace {

/// The member whose number is the text's place in `names`; the first member for any other text.
template <class Enum> Enum ByPosition(std::string_view text, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, text);
    // The order of `names` must match the numbers of the enum: "Phase Rune" stands at place 2 of
    // the rune list, so it becomes the member with value 2. Reordering either one alone shifts the
    // results without a compile error.
    return static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
}

RuneCategory ParseRuneCategory(const Cell& cell) {
    // The leading "" takes place 0, so an empty cell and an unknown name both give value 0 and
    // "Core Rune" starts at 1.
    return ByPosition<RuneCategory>(cell.Text(), {"", "Core Rune", "Phase Rune", "Iron Rune", "Primal Rune"});
}

RuneStatType ParseRuneStatType(const Cell& cell) { return ByPosition<RuneStatType>(cell.Text(), {"", "Damage", "HP"}); }

/// What `read` makes of each of `count` cells side by side; those beyond the row's end are empty.
template <class Read> auto ReadRun(const SheetRow& row, int first, int count, Read read) {
    std::vector<std::invoke_result_t<Read, const Cell&>> values;
    // The result has `count` values however short the row is, so a value's place stays tied to its
    // column: with first 4 and count 6, place 0 is column 4 and place 5 is column 9.
    for (int column = first; column < first + count; ++column)
        values.push_back(std::invoke(read, row.Optional(column)));
    return values;
}

// ReadRun calls `read` with nothing but the cell, so the fallback of 0 has to be bound in a
// function of its own.
int IntOrZero(const Cell& cell) { return cell.IntOr(0); }
float FloatOrZero(const Cell& cell) { return cell.FloatOr(0); }

Hero ReadHero(const SheetRow& row) {
    const auto text = [&](int column) { return row.Optional(column).Text(); };
    // The titles fill six places, like the star upgrades, but only four columns (34 to 37) supply
    // them; places 1 and 3 stay empty so that the later titles keep their index.
    return {.name = text(0),
            .id = text(1),
            .type = text(2),
            .description = text(3),
            .levelThresholds = ReadRun(row, 4, 6, &Cell::Text),
            .starUpgrades = ReadRun(row, 10, 6, &Cell::Text),
            .unlockShardCost = row.Optional(16).IntOr(0),
            .starShardCosts = ReadRun(row, 17, 5, IntOrZero),
            .starUpgradeTitles = {text(34), "", text(35), "", text(36), text(37)}};
}

HeroLevel ReadHeroLevel(const SheetRow& row) {
    // Columns 6 and 7 may be absent, so a row that ends after column 5 still gives a level, with 0
    // for both values.
    return {.level = row[0].IntOr(0),
            .scrollCost = row[1].IntOr(0),
            .normalDamage = row[2].IntOr(0),
            .normalHp = row[3].IntOr(0),
            .sTierDamage = row[4].IntOr(0),
            .sTierHp = row[5].IntOr(0),
            .spTierDamage = row.Optional(6).IntOr(0),
            .spTierHp = row.Optional(7).IntOr(0)};
}

HeroStartingSkillConfig ReadStartingSkill(const SheetRow& row) { return {row[0].Text(), row[1].Text()}; }

HeroBackgroundConfig ReadHeroBackground(const SheetRow& row) { return {row[0].Text(), row[1].Text()}; }

EvolutionConfig ReadEvolution(const SheetRow& row) {
    // The first three columns are read without a fallback, while the upgrades and the major fields
    // may be missing. Both evolution tables use this reader, so a column moved here moves for
    // both.
    return {.index = row[0].Int(),
            .level = row[1].Int(),
            .nextLevelCoins = row[2].Int(),
            .hpUpgrade = row[3].IntOr(0),
            .damageUpgrade = row[6].IntOr(0),
            .requiredCoins = row.Optional(9).IntOr(0),
            .majorTitle = row.Optional(10).Text(),
            .majorUniqueId = row.Optional(11).Text(),
            .majorDescription = row.Optional(12).Text(),
            .majorStat = row.Optional(13).Text()};
}

/// A slot is named on the first row of its group.
void ReadEquipment(SheetRows rows, SheetDatabase& database) {
    std::vector<EquipmentConfig> pieces;
    // Rows ahead of the first named slot count as weapons.
    EquipmentType slot = EquipmentType::Weapon;
    for (const SheetRow& row : rows) {
        // An empty first cell keeps the slot of the row above, which is why the rows must be read
        // in sheet order.
        if (!row[0].IsEmpty()) slot = ParseEquipmentSlot(row[0].Text());
        const auto bonus = [&](int column) { return row.Optional(column).Text(); };
        pieces.push_back({slot, row[1].Text(), row[2].Text(), row[3].Text(), row[4].Text(), bonus(5), bonus(6),
                          bonus(7), bonus(8), bonus(9), bonus(10), bonus(11), bonus(12)});
    }
    // The old list is replaced only once every row has been read, so an exception midway leaves it
    // as it was.
    database.equipments = std::move(pieces);
}

std::optional<EquipmentStats> ReadEquipmentStats(const SheetRow& row) {
    const int level = row.Optional(0).IntOr(0);
    // A first cell that is missing, 0 or no number gives no record, which also drops rows of
    // headings.
    if (level == 0) return std::nullopt;
    // The slots lie side by side from column 3, each RarityStats::Count columns wide: slot(0)
    // starts at 3, slot(1) at 3 + Count and slot(5) at 3 + 5 * Count.
    const auto slot = [&](int index) { return RarityStats{ParseRarityStats(row, 3 + index * RarityStats::Count)}; };
    return EquipmentStats{
        level,  row.Optional(1).IntOr(0), row.Optional(2).IntOr(0), slot(0), slot(1), slot(2), slot(3), slot(4),
        slot(5)};
}

RuneConfig ReadRune(const SheetRow& row) {
    const auto bonus = [&](int column) { return row.Optional(column).TextUnlessNotApplicable(); };
    return {ParseRuneCategory(row[0]),
            row[1].Text(),
            row[2].Text(),
            bonus(3),
            bonus(4),
            bonus(5),
            bonus(6),
            bonus(7),
            bonus(8),
            bonus(9),
            bonus(10),
            bonus(11)};
}

/// A category is named on the first row of its group.
void ReadRuneStats(SheetRows rows, SheetDatabase& database) {
    std::vector<RuneStats> stats;
    RuneCategory category = RuneCategory::None;
    for (const SheetRow& row : rows) {
        if (!row.Has(1)) continue;
        // The category is taken before the stat is checked, so a row with an unknown stat still
        // names the category for the rows below it. A row without column 1 has already been
        // skipped and names nothing.
        if (!row[0].IsEmpty()) category = ParseRuneCategory(row[0]);
        const RuneStatType stat = ParseRuneStatType(row[1]);
        if (stat == RuneStatType::None) continue;

        std::vector<float> values = ReadRun(row, 2, static_cast<int>(RuneRarity::Mythic), FloatOrZero);
        // With this extra value in front, a rarity's number is its index: column 2 lands at index
        // 1, and the list holds Mythic + 1 values.
        values.insert(values.begin(), 0); // For RuneRarity::None.
        stats.push_back({category, stat, std::move(values)});
    }
    database.runeStats = std::move(stats);
}

/// Five small tables side by side, each as long as its first column.
void ReadCombatPower(SheetRows rows, SheetDatabase& database) {
    // Rows are appended straight to the database below, so the lists must be emptied first or a
    // second read would double them.
    database.equipmentCpBonuses.clear();
    database.runeCpBonuses.clear();
    database.heroThresholdCpBonuses.clear();
    database.heroStarCpBonuses.clear();
    database.cpConstants.clear();
    for (const SheetRow& row : rows) {
        // Each table is tested by its own first column, so a blank there skips that table's entry
        // for this row only and the longer neighbours carry on.
        const auto has = [&](int column) { return !row.Optional(column).IsBlank(); };
        const auto value = [&](int column) { return row.Optional(column).FloatOr(0); };
        if (has(0)) database.equipmentCpBonuses.push_back({row[0].Text(), value(1), value(2)});
        if (has(4)) database.runeCpBonuses.push_back({row[4].Text(), value(5), value(6), value(7), value(8)});
        if (has(10)) database.heroThresholdCpBonuses.push_back({row[10].IntOr(0), value(11), value(12), value(13)});
        if (has(15)) database.heroStarCpBonuses.push_back({row[15].IntOr(0), value(16), value(17), value(18)});
        if (has(20)) database.cpConstants.push_back({row[20].Text(), value(21)});
    }
}

using D = SheetDatabase;

constexpr TableLayout Layouts[] = {
    {"heroes", "heroRange", ReadEach<&D::heroes, ReadHero>},
    {"hero levels", "heroLevelRange", ReadEach<&D::heroLevels, ReadHeroLevel>},
    {"Hero Preview starting skills", "heroStartingSkillRange", ReadEach<&D::heroStartingSkills, ReadStartingSkill>},
    {"Hero Preview backgrounds", "heroBackgroundRange", ReadEach<&D::heroPreviewBackgrounds, ReadHeroBackground>},
    {"evolution config", "evolutionRange", ReadEach<&D::evolutionConfigs, ReadEvolution>},
    {"evolution config V2", "evolutionV2Range", ReadEach<&D::evolutionConfigsV2, ReadEvolution>},
    {.name = "equipment",
     .rangeSetting = "equipmentRange",
     .read = ReadEquipment,
     .loaded = "Successfully loaded {0} equipment configs",
     .count = RowsOf<&D::equipments>,
     .fetching = "Fetching equipment...",
     .noRows = "No equipment data found."},
    {.name = "equipment stats",
     .rangeSetting = "equipmentStatsRange",
     .read = ReadEach<&D::equipmentStats, ReadEquipmentStats>,
     .loaded = "Successfully loaded {0} equipment stat levels",
     .count = RowsOf<&D::equipmentStats>,
     .fetching = "Fetching equipment stats...",
     .noRows = "No equipment stats data found."},
    {.name = "S-tier equipment stats",
     .rangeSetting = "sTierEquipmentStatsRange",
     .read = ReadEach<&D::sTierEquipmentStats, ReadEquipmentStats>,
     .loaded = "Successfully loaded {0} S-tier equipment stat levels",
     .count = RowsOf<&D::sTierEquipmentStats>,
     .fetching = "Fetching S-tier equipment stats...",
     .noRows = "No S-tier equipment stats data found."},
    {"runes", "runeRange", ReadEach<&D::runes, ReadRune>},
    {"rune stats", "runeStatsRange", ReadRuneStats},
    {"combat power", "combatPowerRange", ReadCombatPower},
};

} // namespace

// Matches the whole text, letter case included; text that isn't in the list gives the same value
// as "Weapons".
EquipmentType ParseEquipmentSlot(std::string_view text) {
    return ByPosition<EquipmentType>(text, {"Weapons", "Body Armours", "Amulets", "Belts", "Gloves", "Boots"});
}

std::vector<float> ParseRarityStats(const SheetRow& row, int startIndex) {
    return ReadRun(row, startIndex, static_cast<int>(RarityStats::Count), FloatOrZero);
}

// The array has static storage, so the span stays valid for the whole run.
std::span<const TableLayout> CollectionLayouts() { return Layouts; }

} // namespace vg
