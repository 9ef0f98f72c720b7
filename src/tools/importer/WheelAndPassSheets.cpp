/*
 * Reads the item wheels, the season pass and the timed events from their own sheet documents into
 * remote config records. The loader's methods look up document ids and ranges, fetch the rows and
 * pass them to the free functions above them, which build the lists; named settings then overwrite
 * defaults set in code. Each record is built locally and returned only when complete. A missing
 * document id gives an empty optional without a log line, while an Error is logged and gives an
 * empty optional too, so one bad document doesn't stop the rest of the import.
 */
#include "base/Error.h"
#include "base/log/GameLogger.h"
#include "base/text/StringUtils.h"
#include "config/tables/QuestRows.h"
#include "tools/importer/SheetConventions.h"
#include "tools/importer/SheetDatabaseLoader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vg {

namespace {

using namespace SheetConventions;

std::vector<ItemWheelSlotConfig> ReadWheelSlots(SheetRows rows) {
    std::vector<ItemWheelSlotConfig> slots;
    // Four cells are needed because column 3 is the last one read; column 1 is passed over.
    for (const SheetRow& row : rows)
        if (row.Size() >= 4 && !row[0].IsEmpty()) slots.push_back({row[0].Text(), row[2].Int(), row[3].Int()});
    return slots;
}

/// Rows of one spin count share a step, whatever their order; the steps come out fewest spins first.
std::vector<ItemWheelMilestoneStepConfig> ReadWheelMilestones(SheetRows rows) {
    std::vector<ItemWheelMilestoneStepConfig> steps;
    for (const SheetRow& row : rows) {
        if (row.Size() < 4) continue;
        const int spins = row[0].Int();
        // Checked before a step is looked up or made, so a step always has at least one reward.
        if (row[1].IsEmpty()) continue;
        auto step = std::ranges::find(steps, spins, &ItemWheelMilestoneStepConfig::spinsRequired);
        // `insert` returns the place of the new step, which keeps `step` valid even when the
        // vector has had to move its elements.
        if (step == steps.end()) step = steps.insert(steps.end(), {.spinsRequired = spins});
        step->rewards.push_back({row[1].Text(), row[3].Int()});
    }
    // Rewards keep the order of their rows; only the steps move. Rows for 50, 10 and 50 spins
    // first give the steps 50, with two rewards, and 10, then come out as 10 and 50.
    std::ranges::stable_sort(steps, {}, &ItemWheelMilestoneStepConfig::spinsRequired);
    return steps;
}

std::vector<ItemWheelQuestConfig> ReadWheelQuests(SheetRows rows) {
    std::vector<ItemWheelQuestConfig> quests;
    for (const SheetRow& row : rows) {
        // Column 7 is the last one read, so a shorter row is dropped whole, as is one without a
        // category.
        if (row.Size() < 8 || row[1].IsEmpty()) continue;
        const std::optional<ChallengeType> type = TaskType(row[1].Text());
        // An unknown category costs only its own row; the quests around it still load.
        if (!type) {
            GameLogger::LogWarning("CONFIG", "[SheetDatabaseLoader] Unknown item wheel quest category '{}', skipping",
                                   row[1].Text());
            continue;
        }
        ItemWheelQuestConfig quest;
        quest.type = *type;
        quest.tier = row[2].Int();
        quest.description = row[0].Text();
        quest.target = row[3].Int();
        quest.categoryPriority = row[4].Int();
        // The reward is split over columns 5 and 7; column 6 between them is not read.
        quest.rewardType = row[5].Text();
        quest.rewardAmount = row[7].Int();
        quest.id = QuestId(*type, quest.tier); // Tasks of the wheel are told apart by their tier.
        quests.push_back(std::move(quest));
    }
    return quests;
}

/// The ten texts of the info row, in the order of its columns; an empty cell keeps the text it had.
void ReadWheelTexts(SheetRows rows, ItemWheelFeatureConfig& config) {
    // Only the first row counts, and without rows each text stays as it is.
    if (rows.empty()) return;
    // A text's place in this array is its column number, so an entry added anywhere but at the end
    // shifts the columns of those after it. The pointers lead into `config`, which the loop below
    // writes through.
    const std::array texts{&config.infoTitle,
                           &config.infoText,
                           &config.introTitle,
                           &config.introDescription,
                           &config.notificationStartTitle,
                           &config.notificationStartBody,
                           &config.notificationEndingTitle,
                           &config.notificationEndingBody,
                           &config.notificationLastChanceTitle,
                           &config.notificationLastChanceBody};
    for (int column = 0; column < static_cast<int>(texts.size()); ++column)
        if (const Cell cell = rows.front().Optional(column); !cell.IsEmpty()) *texts[column] = cell.Text();
}

/// A reward in a type column and the amount beside it, when the type is written.
void AddReward(const SheetRow& row, int typeColumn, std::vector<RewardItem>& rewards) {
    if (row.Optional(typeColumn).IsEmpty()) return;
    // A row may end right after the type, and the amount is then 0. A pass row of four cells, for
    // instance, gives a free reward of amount 0 from column 3 and no epic or legendary one.
    const int amount = row.Has(typeColumn + 1) ? row[typeColumn + 1].Int() : 0;
    rewards.push_back({row[typeColumn].Text(), amount});
}

// Steps follow the order of the rows, and column 0 is not read. The first three cells are
// required, while the reward pairs from column 3 on may be missing, which leaves their lists
// empty.
std::vector<SeasonPassStepConfig> ReadPassSteps(SheetRows rows) {
    std::vector<SeasonPassStepConfig> steps;
    for (const SheetRow& row : rows) {
        if (row.Size() < 3) continue;
        SeasonPassStepConfig step{.xpRequired = row[1].Int(), .skipGemCost = row[2].Int()};
        AddReward(row, 3, step.freeRewards);
        AddReward(row, 5, step.epicRewards);
        AddReward(row, 7, step.legendaryRewards);
        steps.push_back(std::move(step));
    }
    return steps;
}

/// Rows of one chest number share a chest, which keeps the experience of its first row.
std::vector<SeasonPassOverflowStepConfig> ReadPassChests(SheetRows rows) {
    // The number stays beside its chest only while rows are grouped, and is dropped at the end.
    // Chests come out in the order in which their numbers first appear, without sorting: rows
    // numbered 2, 1, 2 give chest 2 with the rewards of both its rows, then chest 1.
    std::vector<std::pair<int, SeasonPassOverflowStepConfig>> chests;
    for (const SheetRow& row : rows) {
        if (row.Size() < 2) continue;
        const int number = row[0].Int();
        const int xp = row[1].Int();
        auto chest = std::ranges::find(chests, number, &std::pair<int, SeasonPassOverflowStepConfig>::first);
        // `xp` is used only here, when the chest is made; a different value in a later row of the
        // same number has no effect.
        if (chest == chests.end()) chest = chests.insert(chests.end(), {number, {.xpRequired = xp}});
        AddReward(row, 2, chest->second.rewards);
    }
    std::vector<SeasonPassOverflowStepConfig> steps;
    for (auto& [number, chest] : chests) steps.push_back(std::move(chest));
    return steps;
}

// Text that doesn't parse gives 0, so an unreadable time costs an anchor that one field and not
// its place in the schedule.
std::int64_t Int64OrZero(const Cell& cell) { return StringUtils::ParseInt64(cell.Text()).value_or(0); }

} // namespace

// Empty only when no ids are set. Otherwise the result holds the wheels that loaded, in the order
// of their ids.
std::optional<ItemWheelRemoteConfig> SheetDatabaseLoader::ReadItemWheel() const {
    const std::span<const std::string> ids = SheetIdsOf("itemWheelSheetIds");
    if (ids.empty()) return std::nullopt;
    ItemWheelRemoteConfig wheel;
    // Blank ids are passed over, and a wheel that fails has already been logged by
    // ReadItemWheelFeature, so it is simply left out.
    for (const std::string& id : ids)
        if (!id.empty())
            if (auto feature = ReadItemWheelFeature(id)) wheel.features.push_back(std::move(*feature));
    return wheel;
}

std::optional<ItemWheelFeatureConfig> SheetDatabaseLoader::ReadItemWheelFeature(std::string_view documentId) const {
    try {
        const SheetsService document = _sheets.Document(documentId);
        GameLogger::Log("CONFIG", "[SheetDatabaseLoader] Fetching item wheel configuration ({})...", documentId);
        // All five ranges are fetched before any is parsed, so a fetch that throws goes straight
        // to the handler below.
        const auto slots = document.GetRows(RangeOf("itemWheelSlotsRange"));
        const auto milestones = document.GetRows(RangeOf("itemWheelMilestonesRange"));
        const auto quests = document.GetRows(RangeOf("itemWheelQuestsRange"));
        const auto info = RowsOf(document, "itemWheelInfoRange");
        const auto settings = RowsOf(document, "itemWheelConfigRange");

        // An imported wheel starts from its own defaults, not from those of an empty record.
        ItemWheelFeatureConfig config{.attachmentName = "item_wheel_v1", .themeKey = "rune", .unlockLevel = 20};
        config.slots = ReadWheelSlots(slots);
        config.milestones = ReadWheelMilestones(milestones);
        config.quests = ReadWheelQuests(quests);
        // A setting that the sheet doesn't name keeps its value from above, so `unlockLevel` stays
        // 20 without a row. Once it is named, IntOr falls back to 0 and not to that default. Names
        // that match nothing here are ignored.
        ForEachSetting(settings, Pairs::AsWritten, [&](std::string_view name, const Cell& value) {
            if (name == "attachmentName") config.attachmentName = value.Text();
            if (name == "themeKey") config.themeKey = value.Text();
            if (name == "unlockLevel") config.unlockLevel = value.IntOr(0);
            if (name == "spinX1GemCost") config.spinX1GemCost = value.IntOr(0);
            if (name == "spinX10GemCost") config.spinX10GemCost = value.IntOr(0);
            if (name == "spinX1ChipCost") config.spinX1ChipCost = value.IntOr(0);
            if (name == "spinX10ChipCost") config.spinX10ChipCost = value.IntOr(0);
            if (name == "maxChipPurchase") config.maxChipPurchase = value.IntOr(0);
        });
        ReadWheelTexts(info, config);

        GameLogger::Log("CONFIG",
                        "[SheetDatabaseLoader] Successfully loaded item wheel '{}': {} slots, {} milestones, {} quests",
                        config.attachmentName, config.slots.size(), config.milestones.size(), config.quests.size());
        return config;
    } catch (const Error& error) {
        // Several wheels may be read in one import, so the line names the document that failed.
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load item wheel config ({}): {}", documentId,
                             error.what());
        return std::nullopt;
    }
}

// There is one document for the pass, so a result always has exactly one feature.
std::optional<SeasonPassRemoteConfig> SheetDatabaseLoader::ReadSeasonPass() const {
    const std::string_view id = SheetIdOf("seasonPassSheetId");
    if (id.empty()) return std::nullopt;
    try {
        const SheetsService document = _sheets.Document(id);
        // These defaults hold unless the settings range names the same field.
        SeasonPassFeatureConfig pass{.attachmentName = "season_pass_v1", .unlockLevel = 7};
        pass.steps = ReadPassSteps(document.GetRows(RangeOf("seasonPassStepsRange")));
        pass.overflowSteps = ReadPassChests(document.GetRows(RangeOf("seasonPassOverflowRange")));
        ForEachSetting(RowsOf(document, "seasonPassConfigRange"), Pairs::AsWritten,
                       [&](std::string_view name, const Cell& value) {
                           if (name == "attachmentName") pass.attachmentName = value.Text();
                           if (name == "unlockLevel") pass.unlockLevel = value.IntOr(0);
                       });
        GameLogger::Log("CONFIG", "[SheetDatabaseLoader] Successfully loaded season pass: {} steps, {} overflow chests",
                        pass.steps.size(), pass.overflowSteps.size());
        // The pass is moved away here, so the log line with its counts has to come first;
        // afterwards its lists could no longer be counted on.
        return SeasonPassRemoteConfig{.features = {std::move(pass)}};
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load season pass config: {}", error.what());
        return std::nullopt;
    }
}

std::optional<TimedEventsConfig> SheetDatabaseLoader::ReadTimedEventsConfig() const {
    const std::string_view id = SheetIdOf("timedEventsSheetId");
    // Both the document and the range must be set; without either there is nothing to read and
    // nothing to log.
    if (id.empty() || RangeOf("timedEventsRange").empty()) return std::nullopt;
    try {
        TimedEventsConfig schedule;
        for (const SheetRow& row : _sheets.Document(id).GetRows(RangeOf("timedEventsRange"))) {
            // An id is all that an anchor needs; its other cells may be missing. A schedule
            // without a single anchor is still returned.
            if (row.Optional(0).IsEmpty()) continue;
            // Designated initialisers must follow the order of the record's fields, not that of
            // the sheet, which is why the column numbers jump: the times are in columns 4 to 6 and
            // the attachment name in column 3.
            schedule.anchors.push_back({.anchor_id = row[0].Text(),
                                        .anchor_epoch = Int64OrZero(row.Optional(4)),
                                        .event_type = row.Optional(1).Text(),
                                        .event_sub_type = row.Optional(2).Text(),
                                        .duration_seconds = Int64OrZero(row.Optional(5)),
                                        .gap_seconds = Int64OrZero(row.Optional(6)),
                                        .attachment_name = row.Optional(3).Text(),
                                        .event_index = row.Optional(7).IntOr(0)});
        }
        GameLogger::Log("CONFIG", "[SheetDatabaseLoader] Successfully loaded timed events config: {} anchors",
                        schedule.anchors.size());
        return schedule;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load timed events config: {}", error.what());
        return std::nullopt;
    }
}

} // namespace vg
