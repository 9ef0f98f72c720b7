/*
 * Turns rows of the battle sheets into records of a SheetDatabase: enemies, skills, items,
 * chapters, waves, trigger events and bargains. The Layouts table ties each table's name and range
 * key to the function that reads its rows, and BattleLayouts hands that table to the importer.
 * Most entries pair one row reader with one vector of the database, while enemies get a function
 * of their own because a row can yield a second, elite enemy. Row readers pick cells by column
 * number, so moving a column in a sheet means changing the number here. Small helpers parse names,
 * looks and effects, and reject a cell that doesn't fit; several of them rely on Reject not
 * returning.
 */
#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "config/tables/BargainRows.h"
#include "config/tables/ChapterWave.h"
#include "config/tables/CoinCaveDifficulty.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/ItemRows.h"
#include "config/tables/ItemWeight.h"
#include "config/tables/TriggerEvent.h"
#include "config/tables/WaveConfig.h"
#include "config/tuning/EnemyQuirks.h"
#include "config/tuning/GameplayConfig.h"
#include "tools/importer/TableLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vg {

namespace {

// Checks the name against a default EnemyTuning, which serves only to tell whether the name is
// known, then keeps the text itself. An empty cell gets no special case here: its text goes
// through the same lookup.
std::string ReadQuirk(const Cell& cell) {
    if (!FindEnemyQuirk(EnemyTuning{}, cell.Text()))
        cell.Reject(fmt::format("\"{}\" names no quirk's tuning", cell.Text()));
    return cell.Text();
}

// Dereferences the lookup without a check of its own, so ReadQuirk must already have accepted the
// same cell. ReadEnemy ensures this, because the initializers in a braced list run from left to
// right and `.quirk` stands before `.quirkInHalves`.
bool ReadQuirkInHalves(const Cell& quirk, const Cell& cell) {
    const bool kept = cell.IsOne();
    // The quirk is looked up only when the flag is set, so a row without the flag passes whatever
    // its quirk does with halves.
    if (kept && !SplitsWithHalves(*FindEnemyQuirk(EnemyTuning{}, quirk.Text())))
        cell.Reject(fmt::format("halves can't keep the quirk \"{}\"", quirk.Text()));
    return kept;
}

/// A member's name, or `none` for an empty cell.
template <class E> E ReadName(const Cell& cell, std::string_view kind, E none = {}) {
    // Trimming first makes a cell of blanks count as empty and lets a name with blanks around it
    // still match.
    const Cell name = cell.Trimmed();
    if (name.IsEmpty()) return none;
    if (const auto value = ParseEnum<E>(name.Text())) return *value;
    // No return follows, so this must leave the function. `kind` only words the message, as in
    // "Fier" is no element.
    name.Reject(fmt::format("\"{}\" is no {}", name.Text(), kind));
}

/// A number, or 0 for an empty cell.
float ReadNumber(const Cell& cell) {
    // Only an empty or blank cell is forgiven and becomes 0; any other text goes to Float().
    const Cell number = cell.Trimmed();
    return number.IsEmpty() ? 0 : number.Float();
}

/// The words of a text, which the views point into, between any number of blanks.
std::vector<std::string_view> WordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    // Splitting at each single blank yields empty pieces where blanks adjoin: "Dodge  Base" with
    // two blanks gives "Dodge", "" and "Base". Dropping the empty ones leaves the two words.
    for (const std::string_view word : StringUtils::Split(text, ' '))
        if (!word.empty()) words.push_back(word);
    return words;
}

/// "bullet_lazer 2": a view id and its priority, or none for an empty cell.
PrioritizedFeature ReadLook(const Cell& cell) {
    const Cell look = cell.Trimmed();
    if (look.IsEmpty()) return {};
    // The words are views into this string, so it needs a name and must live until the id is
    // copied out in the return.
    const std::string text = look.Text();
    const std::vector<std::string_view> words = WordsOf(text);
    // The count is tested before words[1] is touched. "bullet_lazer 2" gives the id "bullet_lazer"
    // and priority 2, while "bullet_lazer" alone or a text of three words leaves no priority and
    // is rejected.
    const auto priority = words.size() == 2 ? StringUtils::ParseInt(words[1]) : std::nullopt;
    if (!priority) look.Reject(fmt::format("\"{}\" is not a view id and a whole number", text));
    return {std::string(words[0]), *priority};
}

/// "MaxHealth Add 0.1; Dodge Base 0.05": a stat, how the value enters it, and the value, for each effect.
std::vector<ItemEffect> ReadStatEffects(const Cell& cell) {
    std::vector<ItemEffect> effects;
    for (const std::string& piece : cell.TrimmedList(";")) {
        // Views into `piece`, which lives for this round of the loop; the effect stores parsed
        // values, so nothing keeps a view.
        const std::vector<std::string_view> words = WordsOf(piece);
        // Each of the three parses repeats the size test, so a piece with too few or too many
        // words ends in the one rejection below and never indexes past the end. "Dodge Base 0.05"
        // passes as a stat, a type and the value 0.05.
        const auto stat = words.size() == 3 ? ParseEnum<StatType>(words[0]) : std::nullopt;
        const auto type = words.size() == 3 ? ParseEnum<EffectType>(words[1]) : std::nullopt;
        const auto value = words.size() == 3 ? StringUtils::ParseFloat(words[2]) : std::nullopt;
        if (!stat || !type || !value)
            cell.Reject(fmt::format("\"{}\" is not a stat, Add, Multiply or Base, and a number", piece));
        effects.push_back({*stat, *type, *value});
    }
    return effects;
}

// Columns 13, 14 and 18 are not read. The elite factors and the mass fall back to 1, which leaves
// a value as it is, so a row without factors describes an enemy with no elite. Columns from 21 on
// go through Optional, since a row may end before them.
Enemy ReadEnemy(const SheetRow& row) {
    return {.name = row[0].Text(),
            .id = row[1].Text(),
            .type = row[2].Text(),
            .attackType = row[3].Text(),
            .hp = row[4].Int(),
            .contactDamage = row[5].Int(),
            .movementSpeed = row[6].Float(),
            .xpDrop = row[7].Int(),
            .knockBackModifier = row[8].Float(),
            .skillName1 = row[9].Text(),
            .skillName2 = row[10].Text(),
            .skillName3 = row[11].Text(),
            .description = row[12].Text(),
            .eliteHpMultiplier = row[15].FloatOr(1),
            .eliteDamageMultiplier = row[16].FloatOr(1),
            .eliteSpeedMultiplier = row[17].FloatOr(1),
            .eliteXpMultiplier = row[19].FloatOr(1),
            .mass = row[20].FloatOr(1),
            .projectile = row.Optional(21).Text(),
            .quirk = ReadQuirk(row.Optional(22)),
            .quirkInHalves = ReadQuirkInHalves(row.Optional(22), row.Optional(23))};
}

// One factor above 1 is enough. Factors of 1, 1, 1.2 and 1 make an elite, but a row whose only
// written factor is 0.5 makes none.
bool HasElite(const Enemy& enemy) {
    return std::max({enemy.eliteHpMultiplier, enemy.eliteDamageMultiplier, enemy.eliteSpeedMultiplier,
                     enemy.eliteXpMultiplier}) > 1;
}

/// Spends the elite factors on a copy of the row.
Enemy EliteOf(Enemy enemy) {
    // Rounds up, so 15 hp with a factor of 1.5 is 22.5 and becomes 23. The exchange sets the
    // factor back to 1 as it is used, so the elite's record can't be scaled again and HasElite is
    // false for it.
    const auto scale = [](int& value, float& factor) {
        value = static_cast<int>(std::ceil(static_cast<float>(value) * std::exchange(factor, 1)));
    };
    enemy.name += " (Elite)";
    // The suffix sets the elite's id apart from the id of the row it was made from, which stays in
    // the table beside it.
    enemy.id += Enemy::EliteSuffix;
    enemy.description += " (Elite Variant)";
    scale(enemy.hp, enemy.eliteHpMultiplier);
    scale(enemy.contactDamage, enemy.eliteDamageMultiplier);
    scale(enemy.xpDrop, enemy.eliteXpMultiplier);
    // Speed is a float and is not rounded, so it doesn't go through `scale`, but its factor is
    // spent in the same way.
    enemy.movementSpeed *= std::exchange(enemy.eliteSpeedMultiplier, 1);
    // An elite is a tougher body that walks and bites: it neither shoots nor keeps its kind's quirk.
    enemy.projectile.clear();
    // The flag below has to fall with the quirk, because it has a meaning only beside a quirk that
    // splits with halves.
    enemy.quirk.clear();
    enemy.quirkInHalves = false;
    return enemy;
}

// Elites can be made only after the rows are read, and they are appended behind all the enemies
// already there.
void ReadEnemies(SheetRows rows, SheetDatabase& database) {
    ReadEach<&SheetDatabase::enemies, ReadEnemy>(rows, database);
    // Loops over a copy, because push_back on the vector being walked could reallocate it and
    // leave the loop's iterators dangling. The copy also keeps the new elites out of the walk.
    for (const Enemy& enemy : std::vector(database.enemies))
        if (HasElite(enemy)) database.enemies.push_back(EliteOf(enemy));
}

// The four numbers may be left out and are then 0.
Skill ReadSkill(const SheetRow& row) {
    return {.name = row[0].Text(),
            .id = row[1].Text(),
            .cooldown = row[2].FloatOr(0),
            .range = row[3].FloatOr(0),
            .shotSpeed = row[4].FloatOr(0),
            .damage = row[5].FloatOr(0),
            .description = row[6].Text()};
}

// Lists use different separators: types and blocked items are split at commas, required items at
// "||". `requires_` ends in an underscore because `requires` is a C++ keyword. An empty cell in a
// column read by ReadName yields the enumerator whose value is 0, so that enumerator has to stand
// for "none" in each of these enums. Columns 7 to 12 and 14 are not read.
Item ReadItem(const SheetRow& row) {
    return {.name = row[0].Text(),
            .id = row[1].Text(),
            .quality = row[2].Text(),
            .type = row.Optional(3).TrimmedList(","),
            .blocks = row[4].List(","),
            .requires_ = row[5].List("||"),
            .description = row[6].Text(),
            .implemented = row[13].IsOne(),
            .statDescription = row.Optional(15).TextUnlessNotApplicable(),
            .availableInTutorial = row.Optional(16).IsOne(),
            .availableInPvp = row.Optional(17).IsOne(),
            .autoSelectionPriority = row.Optional(18).IntOr(0),
            .statEffects = ReadStatEffects(row.Optional(19)),
            .bullets = ReadName<BulletItem>(row.Optional(20), "change to bullets"),
            .bulletElement = ReadName<ElementalType>(row.Optional(21), "element"),
            .enhancedElement = ReadName<ElementalType>(row.Optional(22), "element"),
            .orbitalCount = row.Optional(23).IntOr(0),
            .orbit = ReadName<OrbitType>(row.Optional(24), "orbit"),
            .orbitalEffect = ReadName<OrbitalEffectType>(row.Optional(25), "orbital's effect"),
            .onHit = ReadName<EnemyDamageType>(row.Optional(26), "effect on a hit"),
            .onHitValue = ReadNumber(row.Optional(27)),
            .heal = ReadNumber(row.Optional(28)),
            .bulletLook = ReadLook(row.Optional(29)),
            .mouthLook = ReadLook(row.Optional(30))};
}

LevelXp ReadLevelXp(const SheetRow& row) {
    return {.level = row[0].Int(), .xp = row[1].Int(), .cumulativeXp = row[2].Int()};
}

// Gathers more than item weights: rewards, multipliers, texts, the chest, patrol income and
// bargain chances of a chapter sit in the same wide row. The columns read have gaps, for example
// 17 to 22 and 29 to 42, so a field's number can't be worked out from its neighbour's.
ItemWeight ReadChapter(const SheetRow& row) {
    return {.chapter = row[0].Int(),
            .type = row[1].Text(),
            .common = row[2].Int(),
            .fine = row[3].Int(),
            .rare = row[4].Int(),
            .epic = row[5].Int(),
            .legendary = row[6].Int(),
            .win = row[8].Int(),
            .xpReward = row[10].Int(),
            .hpMultiplier = row[11].Float(),
            .damageMultiplier = row[12].Float(),
            .backgroundImage = row[13].Text(),
            .icon = row[14].Text(),
            .chapterName = row[15].Text(),
            .chapterInfo = row[16].Text(),
            .chestTier = row[23].Text(),
            .chestTotalCount = row[24].IntOr(0),
            .patrolHourlyXp = row.Optional(25).IntOr(0),
            .patrolHourlyCoins = row.Optional(26).IntOr(0),
            .patrolChestType = row.Optional(27).Text(),
            .patrolHourlyChests = row.Optional(28).IntOr(0),
            .bargainRareWeight = row.Optional(43).IntOr(0),
            .bargainEpicWeight = row.Optional(44).IntOr(0),
            .bargainLegendaryWeight = row.Optional(45).IntOr(0),
            .bargainWaveEndChance = row.Optional(47).IntOr(0),
            .bargainBossChance = row.Optional(48).IntOr(0)};
}

ChapterWave ReadFirstGenerationWave(const SheetRow& row) {
    // Read once because it feeds two fields: the rectangle, and the flag that tells a written area
    // from none. Without the flag, a row with no area would look like one with an empty rectangle.
    const std::optional<Rect> area = row[11].Area();
    return {.chapter = row[0].Int(),
            .chapterType = row[1].Text(),
            .wave = row[2].Int(),
            .waveType = row[3].Text(),
            .enemyID = row[5].Text(),
            .numberOfEnemies = row[6].IntOr(0),
            .spawnInterval = row[8].FloatOr(0),
            .spawnAngle = row[9].Range(),
            .spawnDistance = row[10].Range(),
            .spawnArea = area.value_or(Rect{}),
            .spawnAreaOverride = area.has_value()};
}

// Yields no record for a row named "Pause". Its chapter and wave are still read before that test,
// so those two cells are handled alike in pause rows and wave rows.
std::optional<WaveConfig> ReadSecondGenerationWave(const SheetRow& row) {
    const int chapter = row[0].Int();
    const int wave = row[1].Int();
    if (row[3].Text() == "Pause") return std::nullopt;

    std::vector<WaveEnemy> enemies;
    // Each enemy takes two adjoining columns, the id and then its number: 5 and 6, 8 and 9, 11 and
    // 12, 14 and 15. The list has four entries for every wave, also where a slot's id is empty,
    // and a number left out is 0.
    for (const int column : {5, 8, 11, 14}) enemies.push_back({row[column].Text(), row[column + 1].IntOr(0)});
    return WaveConfig{.chapter = chapter,
                      .wave = wave,
                      .name = row[3].Text(),
                      .possibleEnemies = std::move(enemies),
                      .numberOfEnemiesToKill = row[16].Int(),
                      .minEnemies = row[17].Int(),
                      .maxEnemies = row[18].Int(),
                      .maxDuration = row[19].Int(),
                      .spawnInterval = row[20].Float(),
                      .spawnAngle = row[21].Range(),
                      .spawnDistance = row[22].Range(),
                      .zoomLevel = static_cast<float>(row[23].Int()),
                      .hpMult = row[27].FloatOr(1),
                      .damageMult = row[28].FloatOr(1),
                      .eliteId = row[25].Text(),
                      .eliteLoots = row[26].Text()};
}

/// The run of columns that the chapter, preview and coin-cave waves share, which begins with the name. The elite and
/// the two multipliers at its end must be written unless `tailOptional`.
WaveConfig ReadWaveColumns(const SheetRow& row, int name, bool tailOptional = false) {
    // Picks between the two ways of reaching a cell for the last four columns of the run, so that
    // one list of offsets serves both strict and shorter rows.
    const auto tail = [&](int column) { return tailOptional ? row.Optional(column) : row[column]; };
    // Fields take their column from `name` plus an offset, except wave and group, which sit in
    // columns 2 and 1 in all three sheets. With `name` at 4, the enemy is in column 6, the spawn
    // distance in 16 and the damage multiplier in 21; with `name` at 3, each is one lower. Offsets
    // 1 and 13 are not read, and column 0 is left to the caller.
    return {.wave = row[2].Int(),
            .waveGroup = row[1].Int(),
            .name = row[name].Text(),
            .enemyId = row[name + 2].Text(),
            .numberOfEnemiesToKill = row[name + 3].Int(),
            .minEnemies = row[name + 6].Int(),
            .maxEnemies = row[name + 7].Int(),
            .maxDuration = row[name + 5].Int(),
            .spawnInterval = row[name + 9].Float(),
            .spawnDelay = row[name + 8].Float(),
            .spawnAmount = row[name + 10].Span(),
            .spawnAngle = row[name + 11].Range(),
            .spawnDistance = row[name + 12].Range(),
            .zoomLevel = row[name + 4].Float(),
            .hpMult = tail(name + 16).FloatOr(1),
            .damageMult = tail(name + 17).FloatOr(1),
            .eliteId = tail(name + 14).Text(),
            .eliteLoots = tail(name + 15).Text()};
}

// Column 0 holds the chapter here and the hero's name in the preview sheet; apart from that the
// two sheets are read alike.
WaveConfig ReadChapterWave(const SheetRow& row) {
    WaveConfig wave = ReadWaveColumns(row, 4);
    wave.chapter = row[0].Int();
    return wave;
}

WaveConfig ReadHeroPreviewWave(const SheetRow& row) {
    WaveConfig wave = ReadWaveColumns(row, 4);
    wave.heroName = row[0].Text();
    return wave;
}

WaveConfig ReadCoinCaveWave(const SheetRow& row) {
    // A coin cave's row may end after the spawn distance.
    WaveConfig wave = ReadWaveColumns(row, 3, true);
    // With the name in column 3 the shared run ends at 3 + 17 = 20, so the two coin weights follow
    // directly in 21 and 22. They are optional like the tail before them.
    wave.coinWeight = row.Optional(21).Percent();
    wave.eliteCoinWeight = row.Optional(22).Percent();
    return wave;
}

// Columns 4 and 6, each just before an enemy id, are not read.
TriggerEvent ReadTriggerEvent(const SheetRow& row) {
    return {.chapter = row[0].Int(),
            .wave = row[1].Int(),
            .triggerType = row[2].Text(),
            .triggerValue = row[3].Int(),
            .enemyId = row[5].Text(),
            .eliteEnemyId = row[7].Text(),
            .loot = row[8].Text(),
            .enemiesToSpawn = row[9].Int(),
            .spawnFrequency = row[10].Float(),
            .spawnAngle = row[11].Range(),
            .spawnDistance = row[12].Range(),
            .eventDuration = row[13].Float()};
}

CoinCaveDifficulty ReadCoinCaveDifficulty(const SheetRow& row) {
    return {.difficulty = row[0].Int(),
            .coinReward = row[1].Int(),
            .enemyHpMultiplier = row[2].Float(),
            .enemyDamageMultiplier = row[3].Float()};
}

// The yes-or-no columns are tested with IsX, unlike those of items, which use IsOne, so a mark
// copied from one sheet to the other may not be understood. Prerequisites are split at "||" and
// blocks at commas, as for items.
BargainConfig ReadBargain(const SheetRow& row) {
    return {.name = row[0].Text(),
            .id = row[1].Text(),
            .quality = row[2].Text(),
            .type = row[3].Text(),
            .blocks = row[4].List(","),
            .prerequisites = row[5].List("||"),
            .phase1 = row.Optional(6).IsX(),
            .onScreenDescription = row.Optional(7).Text(),
            .detailedDescription = row.Optional(8).Text(),
            .availableInTutorial = row.Optional(9).IsX(),
            .statEffects = ReadStatEffects(row.Optional(10)),
            .setsSwitch = ReadName<BargainSwitch>(row.Optional(11), "switch")};
}

// Takes the ids from columns 1 and 3 and leaves columns 0 and 2 unread.
BargainImpossiblePair ReadImpossiblePair(const SheetRow& row) {
    return {.goodId = row.Optional(1).Text(), .badId = row.Optional(3).Text()};
}

using D = SheetDatabase;

// Each entry gives the table's name, the key of its range and its reader. The two bargain tables
// add a message for the log and the function that counts their rows. Mind the names: "chapters"
// fills `waves`, while the chapters' own data comes from "chapter item weights". The wave tables
// go to vectors of their own, since their columns differ.
constexpr TableLayout Layouts[] = {
    {"enemies", "enemyRange", ReadEnemies},
    {"skills", "skillRange", ReadEach<&D::skills, ReadSkill>},
    {"chapters", "chapterRange", ReadEach<&D::waves, ReadFirstGenerationWave>},
    {"level xp", "levelXpRange", ReadEach<&D::levelXp, ReadLevelXp>},
    {"items", "itemRange", ReadEach<&D::items, ReadItem>},
    {"chapter item weights", "chapterWeightRange", ReadEach<&D::itemWeights, ReadChapter>},
    {"waves configuration", "waveRange", ReadEach<&D::waveConfigs, ReadSecondGenerationWave>},
    {"waves V3 configuration", "waveRangeV3", ReadEach<&D::waveV3Configs, ReadChapterWave>},
    {"trigger events", "triggerEventRange", ReadEach<&D::triggerEvents, ReadTriggerEvent>},
    {"Coin Cave difficulties", "coinCaveDifficultyRange", ReadEach<&D::coinCaveDifficulties, ReadCoinCaveDifficulty>},
    {"Coin Cave waves", "coinCaveWaveRange", ReadEach<&D::coinCaveWaveConfigs, ReadCoinCaveWave>},
    {"Hero Preview waves", "heroPreviewWaveRange", ReadEach<&D::heroPreviewWaveConfigs, ReadHeroPreviewWave>},
    {"bargains", "bargainRange", ReadEach<&D::bargainConfigs, ReadBargain>,
     "[SheetDatabaseLoader] Successfully loaded {0} bargains", RowsOf<&D::bargainConfigs>},
    {"bargain impossible pairs", "bargainImpossiblePairsRange",
     ReadEach<&D::bargainImpossiblePairs, ReadImpossiblePair>,
     "[SheetDatabaseLoader] Successfully loaded {0} bargain impossible pairs", RowsOf<&D::bargainImpossiblePairs>},
};

} // namespace

// The span points into a constexpr array with static storage, so callers may keep it for the whole
// run.
std::span<const TableLayout> BattleLayouts() { return Layouts; }

} // namespace vg
