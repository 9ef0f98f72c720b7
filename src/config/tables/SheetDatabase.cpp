/*
 * Reads and writes the tables as JSON by walking the described members of SheetDatabase, so a new
 * table takes part once it is named in that list. Both Parse overloads convert the whole text
 * first; the longer one then goes over the raw JSON again, since a converted row no longer shows
 * which of its fields were absent. Neither computes the derived ids, so
 * InitializeNonSerializedFields has to follow before those are read. activeWaveV3Configs is left
 * out of the list, which keeps it out of the stored text.
 */
#include "config/tables/SheetDatabase.h"

#include "base/records/Records.h"
#include "config/tables/AvatarUnlockConfig.h"
#include "config/tables/BargainRows.h"
#include "config/tables/ChapterWave.h"
#include "config/tables/ChestRewardEntry.h"
#include "config/tables/CoinCaveDifficulty.h"
#include "config/tables/CombatPowerRows.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/EvolutionConfig.h"
#include "config/tables/FindRow.h"
#include "config/tables/HeroRows.h"
#include "config/tables/ItemRows.h"
#include "config/tables/ItemWeight.h"
#include "config/tables/PlayerXp.h"
#include "config/tables/QuestRows.h"
#include "config/tables/RewardRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/TriggerEvent.h"
#include "config/tables/WaveConfig.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <type_traits>
#include <utility>

namespace vg {

// Here and not in the header, where every reader of one table would need the rows of all.
BOOST_DESCRIBE_STRUCT(SheetDatabase, (),
                      (enemies, heroes, heroLevels, skills, waves, levelXp, items, itemWeights, chestRewards,
                       runeChestRewards, evolutionConfigs, evolutionConfigsV2, playerXp, waveConfigs, waveV3Configs,
                       triggerEvents, equipments, runes, runeStats, equipmentStats, sTierEquipmentStats, challenges,
                       challengeMilestones, achievements, dailyQuests, avatarUnlocks, dailyQuestMilestones,
                       weeklyQuests, weeklyQuestMilestones, dailyRewards, visitedDayRewards, chapterMilestoneRewards,
                       coinCaveDifficulties, coinCaveWaveConfigs, heroPreviewWaveConfigs, heroStartingSkills,
                       heroPreviewBackgrounds, rewardInfo, veilgateBountyConfig, bargainConfigs, bargainImpossiblePairs,
                       treasureTowerConfig, equipmentCpBonuses, runeCpBonuses, heroThresholdCpBonuses,
                       heroStarCpBonuses, cpConstants))

namespace {

// True for a vector whose rows have a text id to be matched by. Lists such as the WaveConfig ones,
// which have no id, and single structs such as treasureTowerConfig stay false and are never
// merged.
template <class T> constexpr bool IsRowList = false;
template <class Row>
constexpr bool IsRowList<std::vector<Row>> = requires(const Row& row) {
    { row.id } -> std::convertible_to<std::string_view>;
};

/// Rows that lack a field, as the tables of an older importer do, take it from the shipped row of their id; a row that
/// none has keeps the record's default.
template <class Row>
void KeepShippedFields(std::string_view table, std::vector<Row>& rows, const Json& json,
                       const std::vector<Row>& shipped, std::vector<std::string>& lacking) {
    if (!json.IsArray()) return;
    // A default row written out supplies the field names to look for, so no list of them is kept
    // here.
    const Json every = ToJson(Row{});
    const Json::Array& stored = json.AsArray();
    // Pairs stored and converted rows by position; the second bound guards against a shorter
    // converted list.
    for (std::size_t index = 0; index < stored.size() && index < rows.size(); ++index) {
        const Json& row = stored[index];
        if (!row.IsObject()) continue;
        bool lacks = false;
        for (const Json::Member& field : every.AsObject()) {
            if (row.Find(field.key)) continue;
            lacks = true;
            // Reported before the id is looked at, so a row with no shipped counterpart counts
            // too. Ten rows lacking one field add a single name.
            if (std::string name = fmt::format("{}.{}", table, field.key);
                std::ranges::find(lacking, name) == lacking.end())
                lacking.push_back(std::move(name));
        }
        if (!lacks || rows[index].id.empty()) continue;
        const auto kept = std::ranges::find(shipped, rows[index].id, &Row::id);
        if (kept == shipped.end()) continue;
        // Starts from a copy of the shipped row and lays the stored fields over it, so a stored
        // value wins even where it is zero. Shipped x 5, y 7 under a stored x 0 gives x 0, y 7.
        Row merged = *kept;
        OverlayJson(merged, row, "tables");
        rows[index] = std::move(merged);
    }
}

// Overwrites each id with one derived from type and target alone, so those two have to tell the
// quests of a list apart.
void NameQuests(auto& quests) {
    for (auto& quest : quests) quest.id = QuestId(quest.type, quest.target);
}

} // namespace

// Defaulted here because copying or destroying the vectors needs the complete row types, which the
// header only declares.
SheetDatabase::SheetDatabase() = default;
SheetDatabase::SheetDatabase(const SheetDatabase&) = default;
SheetDatabase::SheetDatabase(SheetDatabase&&) noexcept = default;
SheetDatabase& SheetDatabase::operator=(const SheetDatabase&) = default;
SheetDatabase& SheetDatabase::operator=(SheetDatabase&&) noexcept = default;
SheetDatabase::~SheetDatabase() = default;

SheetDatabase SheetDatabase::Parse(std::string_view json) {
    const Json tables = Json::Parse(json, "tables");
    // Well-formed JSON may still be a list or a number, which holds no tables by name.
    if (!tables.IsObject()) throw JsonError("tables: expected an object");
    return FromJson<SheetDatabase>(tables, "tables");
}

SheetDatabase SheetDatabase::Parse(std::string_view json, const SheetDatabase& shipped,
                                   std::vector<std::string>& lacking) {
    const Json tables = Json::Parse(json, "tables");
    if (!tables.IsObject()) throw JsonError("tables: expected an object");
    SheetDatabase read = FromJson<SheetDatabase>(tables, "tables");
    using Tables = boost::describe::describe_members<SheetDatabase, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Tables>([&](auto table) {
        using Table = std::remove_cvref_t<decltype(read.*table.pointer)>;
        // Has to be decided at compile time: the call below would not compile for a table whose
        // rows have no id.
        if constexpr (IsRowList<Table>) {
            // A table that is absent altogether is passed over: it stays as converted, takes
            // nothing from `shipped` and is not named in `lacking`.
            if (const Json* rows = tables.Find(table.name))
                KeepShippedFields(table.name, read.*table.pointer, *rows, shipped.*table.pointer, lacking);
        }
    });
    return read;
}

std::string SheetDatabase::Serialize() const { return ToJsonText(*this); }

// Call again after quests or milestones change. Chapter 3 with milestone 2 gets "ch_3_ml_2";
// repeated calls give the same ids.
void SheetDatabase::InitializeNonSerializedFields() {
    NameQuests(achievements);
    NameQuests(dailyQuests);
    NameQuests(weeklyQuests);
    for (auto& milestone : chapterMilestoneRewards)
        milestone.milestoneId = fmt::format("ch_{0}_ml_{1}", milestone.chapterIndex, milestone.milestoneIndex);
}

// Replaces the whole list, so pointers to the previous active rows are no longer valid afterwards.
void SheetDatabase::SetActiveWaveConfigs(std::vector<WaveConfig> waveRows) {
    activeWaveV3Configs = std::move(waveRows);
}

} // namespace vg
