/*
 * Reads the limited-time offer, chapter pack, bounty and treasure tower sheets into their configs.
 * Each reader looks up its sheet id first and quietly does nothing when the id is empty. The
 * readers that return an optional catch Error, log it and return nothing, so one bad sheet doesn't
 * stop the caller; the two that write into the SheetDatabase let errors through and assign their
 * config as the last step. The three offer readers share one sheet id and differ in their ranges.
 * The helpers at the top turn rows into lists and drop rows that are too short or lack a key.
 */
#include "base/Error.h"
#include "base/log/GameLogger.h"
#include "base/text/StringUtils.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/TreasureTowerConfig.h"
#include "config/tables/VeilgateBountyFeatureConfig.h"
#include "tools/importer/SheetConventions.h"
#include "tools/importer/SheetDatabaseLoader.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace vg {

namespace {

using namespace SheetConventions;

/// Up to `pairs` rewards, each a type and the amount in the column after it, from `first` on. Reading stops at the
/// first type column that the row doesn't reach; an amount that is missing or no whole number is 0.
std::vector<RewardItem> ReadRewardColumns(const SheetRow& row, int first, int pairs) {
    std::vector<RewardItem> rewards;
    // With first 2 and pairs 4, the types are in columns 2, 4, 6 and 8 and the amounts in 3, 5, 7
    // and 9. An empty type skips its pair but doesn't end the reading.
    for (int type = first; type < first + 2 * pairs && row.Has(type); type += 2)
        if (!row[type].IsEmpty()) rewards.push_back({row[type].Text(), row.Optional(type + 1).IntOr(0)});
    return rewards;
}

// Gives no reward for an empty type, otherwise exactly one, whose amount is read without a
// fallback. The row must reach typeColumn + 1; ReadVeilgateBounty ensures that by its check on the
// row size.
std::vector<RewardItem> RequiredReward(const SheetRow& row, int typeColumn) {
    if (row[typeColumn].IsEmpty()) return {};
    return {{row[typeColumn].Text(), row[typeColumn + 1].Int()}};
}

std::vector<std::string> ParseTreasureTowerFloorList(SheetRows rows) {
    std::vector<std::string> floors;
    // Floors keep the order of the sheet, and a name that appears twice is kept twice, unlike the
    // room types below.
    for (const SheetRow& row : rows)
        if (row.Size() >= 2 && !row[1].IsEmpty()) floors.push_back(row[1].Text());
    return floors;
}

std::vector<TreasureTowerRoomConfig> ParseTreasureTowerRoomConfigs(SheetRows rows) {
    std::vector<TreasureTowerRoomConfig> rooms;
    // Room types already taken: the first row of a type wins. The insert is the last test in the
    // condition, so a row that is too short or unnamed never claims a type.
    std::set<std::string, std::less<>> seen;
    for (const SheetRow& row : rows)
        if (row.Size() >= 2 && !row[0].IsEmpty() && seen.insert(row[0].Text()).second)
            rooms.push_back({.roomType = row[0].Text(),
                             .rewardCrateCount = row.Optional(2).IntOr(0),
                             .failCrateCount = row.Optional(3).IntOr(0)});
    return rooms;
}

/// The crate counts and the extra crate's price of each room type, over those of the room sheet.
void EnrichRoomConfigsWithGemCosts(std::vector<TreasureTowerRoomConfig>& rooms, SheetRows rows) {
    // try_emplace keeps the first row of a room type and ignores later ones, the same rule as for
    // the room sheet.
    std::map<std::string, TreasureTowerRoomConfig, std::less<>> crates;
    for (const SheetRow& row : rows)
        if (row.Size() >= 5 && !row[0].IsEmpty())
            crates.try_emplace(row[0].Text(), TreasureTowerRoomConfig{.roomType = row[0].Text(),
                                                                      .rewardCrateCount = row[2].IntOr(0),
                                                                      .failCrateCount = row[3].IntOr(0),
                                                                      .extraCratePrice = row[4].IntOr(0)});
    // A match replaces the whole record, so counts from the room sheet are lost even where the
    // crate sheet's cell reads as 0. A room without a match keeps its own counts, and a type found
    // only in the crate sheet adds no room.
    for (TreasureTowerRoomConfig& room : rooms)
        if (const auto found = crates.find(room.roomType); found != crates.end()) room = found->second;
}

std::vector<TreasureTowerCategoryWeight> ParseTreasureTowerCategoryWeights(SheetRows rows) {
    std::vector<TreasureTowerCategoryWeight> weights;
    for (const SheetRow& row : rows)
        if (row.Size() >= 3 && !row[0].IsEmpty() && !row[1].IsEmpty())
            weights.push_back({row[0].Text(), row[1].Text(), row[2].FloatOr(0)});
    return weights;
}

// A missing or unreadable amount counts as 1, but a missing or unreadable weight counts as 0.
std::vector<TreasureTowerRewardEntry> ParseTreasureTowerRewardEntries(SheetRows rows) {
    std::vector<TreasureTowerRewardEntry> rewards;
    for (const SheetRow& row : rows)
        if (row.Size() >= 4 && !row[0].IsEmpty() && !row[1].IsEmpty())
            rewards.push_back({row[0].Text(), {row[1].Text(), row[2].IntOr(1)}, row[3].FloatOr(0)});
    return rewards;
}

std::vector<TreasureTowerReviveConfig> ParseTreasureTowerReviveConfigs(SheetRows rows) {
    std::vector<TreasureTowerReviveConfig> revives;
    // The first cell is read before the size is checked, so it goes through Optional. Headings
    // read as 0 fails and drop out with the rows that hold no positive number.
    for (const SheetRow& row : rows)
        if (const int fails = row.Optional(0).IntOr(0); row.Size() >= 2 && fails > 0)
            revives.push_back({fails, row[1].IntOr(0)});
    return revives;
}

/// A range row's kind of pack range, or none.
std::vector<SegmentPackRange>* RangeListOf(ChapterPackConfig& config, std::string_view type) {
    if (StringUtils::EqualsIgnoreCase(type, "Pack Range")) return &config.segmentPackFilterRanges;
    if (StringUtils::EqualsIgnoreCase(type, "Surfacing Range")) return &config.segmentPackRanges;
    return nullptr;
}

} // namespace

std::optional<LimitedTimeOfferSlotConfig> SheetDatabaseLoader::ReadLimitedTimeOfferSlotConfig() const {
    const std::string_view id = SheetIdOf("ltoSheetId");
    // The caller gets the same empty result for a sheet that isn't set up and for one that failed
    // to load; only the failure is logged.
    if (id.empty()) return std::nullopt;
    try {
        LimitedTimeOfferSlotConfig config;
        for (const SheetRow& row : _sheets.Document(id).GetRows(RangeOf("ltoSlotsRange"))) {
            // Columns 0, 1 and 3 are used and column 2 is ignored, hence the need for four cells.
            // An empty segment passes this test and is left to the check below.
            if (row.Size() < 4 || row[0].IsEmpty() || row[3].IsEmpty()) continue;
            const std::optional<PlayerSegment> segment = Segment(row[1].Text());
            if (!segment) {
                GameLogger::LogWarning("CONFIG",
                                       "[SheetDatabaseLoader] LTO slot row has invalid segment '{}' for offer '{}', "
                                       "skipping",
                                       row[1].Text(), row[3].Text());
                // Only this row is dropped; the slots before and after it still load.
                continue;
            }
            config.slots.push_back({row[0].Text(), *segment, row[3].Text()});
        }
        GameLogger::Log("CONFIG", "[SheetDatabaseLoader] Successfully loaded LTO slot config: {} slots",
                        config.slots.size());
        return config;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load LTO slot config: {}", error.what());
        return std::nullopt;
    }
}

std::optional<LimitedTimeOfferDefinitionConfig> SheetDatabaseLoader::ReadLimitedTimeOfferDefinitionConfig() const {
    const std::string_view id = SheetIdOf("ltoSheetId");
    if (id.empty()) return std::nullopt;
    try {
        LimitedTimeOfferDefinitionConfig config;
        for (const SheetRow& row : _sheets.Document(id).GetRows(RangeOf("ltoDefinitionsRange"))) {
            if (row.Size() < 2 || row[0].IsEmpty() || row[1].IsEmpty()) continue;
            // The four reward pairs fill columns 2 to 9, which puts the purchase limit in column
            // 10. A change to the number of pairs has to move that column too.
            config.definitions.push_back({.offerId = row[0].Text(),
                                          .sku = row[1].Text(),
                                          .rewards = ReadRewardColumns(row, 2, 4),
                                          .maxPurchases = row.Optional(10).IntOr(0)});
        }
        GameLogger::Log("CONFIG", "[SheetDatabaseLoader] Successfully loaded LTO definition config: {} definitions",
                        config.definitions.size());
        return config;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load LTO definition config: {}", error.what());
        return std::nullopt;
    }
}

std::optional<LimitedTimeOfferAttachmentConfig> SheetDatabaseLoader::ReadLimitedTimeOfferAttachmentConfig() const {
    const std::string_view id = SheetIdOf("ltoSheetId");
    // For attachments the range is optional as well: an unset one gives an empty result without an
    // error in the log.
    if (id.empty() || RangeOf("ltoAttachmentsRange").empty()) return std::nullopt;
    try {
        LimitedTimeOfferAttachmentConfig config;
        // The fields are filled in the order the record declares them, not in column order: the
        // chapter comes from column 5, after the three popup texts in 2 to 4.
        for (const SheetRow& row : _sheets.Document(id).GetRows(RangeOf("ltoAttachmentsRange")))
            if (!row.Optional(0).IsEmpty())
                config.attachments.push_back({.attachmentName = row[0].Text(),
                                              .badgeKey = row.Optional(1).Text(),
                                              .unlockChapter = row.Optional(5).IntOr(0),
                                              .popupTitle = row.Optional(2).Text(),
                                              .popupDescription = row.Optional(3).Text(),
                                              .popupHeader = row.Optional(4).Text()});
        GameLogger::Log("CONFIG", "[SheetDatabaseLoader] Successfully loaded LTO attachment config: {} attachments",
                        config.attachments.size());
        return config;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load LTO attachment config: {}", error.what());
        return std::nullopt;
    }
}

std::optional<ChapterPackConfig> SheetDatabaseLoader::ReadChapterPack() const {
    const std::string_view id = SheetIdOf("chapterPackSheetId");
    if (id.empty()) return std::nullopt;
    try {
        // One document serves all three ranges below. An Error from any of them discards the whole
        // config, including the parts already read.
        const SheetsService document = _sheets.Document(id);
        ChapterPackConfig config;
        // The key must match exactly. A value that is neither true nor false keeps the setting as
        // it was, and if the key is repeated the last readable value wins.
        for (const SheetRow& row : RowsOf(document, "chapterPackConfigRange"))
            if (row.Size() >= 2 && row[0].Text() == "isEnabled")
                config.isEnabled = Boolean(row[1]).value_or(config.isEnabled);

        // Rewards take columns 3 to 10, four pairs of type and amount, so the visible value
        // follows in column 11.
        for (const SheetRow& row : document.GetRows(RangeOf("chapterPacksRange")))
            if (row.Size() >= 3 && !row[1].IsEmpty())
                config.packs.push_back({.sku = row[1].Text(),
                                        .unlockChapter = row[2].IntOr(0),
                                        .visibleValue = row.Optional(11).IntOr(0),
                                        .rewards = ReadRewardColumns(row, 3, 4)});

        for (const SheetRow& row : document.GetRows(RangeOf("chapterPackRangesRange"))) {
            // Trimming lets a type with stray spaces match, and makes a cell of spaces count as
            // empty, so that such a row is skipped without a warning.
            const std::string type = row.Optional(0).Trimmed().Text();
            if (row.Size() < 4 || type.empty()) continue;
            const std::optional<PlayerSegment> segment = Segment(row[1].Text());
            if (!segment) {
                GameLogger::LogWarning(
                    "CONFIG", "[SheetDatabaseLoader] Chapter pack range row has invalid segment '{}', skipping",
                    row[1].Text());
                continue;
            }
            // The type in column 0 picks which of the two lists gets the row, so both kinds may be
            // mixed in one range.
            std::vector<SegmentPackRange>* ranges = RangeListOf(config, type);
            if (!ranges) {
                GameLogger::LogWarning(
                    "CONFIG", "[SheetDatabaseLoader] Chapter pack range row has unknown type '{}', skipping", type);
                continue;
            }
            ranges->push_back({*segment, row[2].IntOr(0), row[3].IntOr(0)});
        }
        GameLogger::Log("CONFIG",
                        "[SheetDatabaseLoader] Successfully loaded chapter pack config: {} packs, {} filter ranges, "
                        "{} surfacing ranges",
                        config.packs.size(), config.segmentPackFilterRanges.size(), config.segmentPackRanges.size());
        return config;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load chapter pack config: {}", error.what());
        return std::nullopt;
    }
}

void SheetDatabaseLoader::ReadVeilgateBounty(SheetDatabase& database) const {
    const std::string_view id = SheetIdOf("veilgateBountySheetId");
    if (id.empty() || RangeOf("veilgateBountyRange").empty()) return;
    const auto rows = _sheets.Document(id).GetRows(RangeOf("veilgateBountyRange"));
    // Without rows the database keeps the bounty config it had.
    if (rows.empty()) return;

    VeilgateBountyFeatureConfig bounty;
    // The unlock level is one value for the whole sheet, taken from the first row of at least nine
    // cells that has something in column 8.
    bool levelSet = false;
    for (const SheetRow& row : rows) {
        // The last amount is in column 6, so seven cells are needed. A shorter row adds no step.
        if (row.Size() < 7) continue;
        // Each tier is a pair of type and amount: columns 1 and 2 are free, 3 and 4 are tier 1, 5
        // and 6 are tier 2.
        bounty.steps.push_back({.levelRequired = row[0].Int(),
                                .freeRewards = RequiredReward(row, 1),
                                .tier1Rewards = RequiredReward(row, 3),
                                .tier2Rewards = RequiredReward(row, 5)});
        if (!levelSet && row.Size() >= 9 && !row[8].IsEmpty()) {
            bounty.unlockLevel = row[8].IntOr(0);
            // Set even when the cell held no number and the level became 0, so later rows can't
            // override it.
            levelSet = true;
        }
    }
    GameLogger::Log("CONFIG", "[SheetDatabaseLoader] Loaded {} veilgate bounty steps (unlockLevel={})",
                    bounty.steps.size(), bounty.unlockLevel);
    database.veilgateBountyConfig = std::move(bounty);
}

void SheetDatabaseLoader::ReadTreasureTower(SheetDatabase& database) const {
    const std::string_view id = SheetIdOf("treasureTowerSheetId");
    if (id.empty()) return;
    const SheetsService document = _sheets.Document(id);
    // All six ranges are fetched before anything is parsed, and the database isn't touched until
    // the end, so a failed fetch leaves the earlier tower config whole.
    const auto floors = document.GetRows(RangeOf("treasureTowerFloorListRange"));
    const auto rooms = document.GetRows(RangeOf("treasureTowerRoomConfigRange"));
    const auto weights = document.GetRows(RangeOf("treasureTowerCategoryWeightRange"));
    const auto rewards = document.GetRows(RangeOf("treasureTowerRewardEntriesRange"));
    const auto crates = RowsOf(document, "treasureTowerExtraCrateRange");
    const auto revives = RowsOf(document, "treasureTowerReviveRange");

    // The unlock level is fixed here at 9 and doesn't come from the sheet.
    TreasureTowerConfig tower{.floorList = ParseTreasureTowerFloorList(floors),
                              .roomConfigs = ParseTreasureTowerRoomConfigs(rooms),
                              .roomCategoryWeights = ParseTreasureTowerCategoryWeights(weights),
                              .rewardEntries = ParseTreasureTowerRewardEntries(rewards),
                              .reviveConfigs = ParseTreasureTowerReviveConfigs(revives),
                              .unlockWinLevel = 9};
    // Has to follow the parsing of the rooms, because it looks up each room by its type and adds
    // none.
    EnrichRoomConfigsWithGemCosts(tower.roomConfigs, crates);
    // The sizes must be logged before the move below, which may leave the lists empty.
    GameLogger::Log("CONFIG",
                    "[SheetDatabaseLoader] Successfully loaded treasure tower config: {} floors, {} rooms, {} "
                    "categories, {} rewards, {} revive levels",
                    tower.floorList.size(), tower.roomConfigs.size(), tower.roomCategoryWeights.size(),
                    tower.rewardEntries.size(), tower.reviveConfigs.size());
    database.treasureTowerConfig = std::move(tower);
}

} // namespace vg
