#pragma once

#include "base/tasks/Task.h"
#include "config/loading/ConfigurationSource.h"
#include "config/remote/ArenaSettings.h"
#include "config/remote/RewardSettings.h"
#include "config/remote/TimedEventsConfig.h"
#include "liveops/diceboard/ZadireduEventConfig.h"
#include "liveops/trail/TreasureHuntEventConfig.h"
#include "liveops/wheel/ItemWheelFeatureConfig.h"
#include "quests/rules/SeasonPassFeatureConfig.h"
#include "shop/offers/chapter/ChapterPackConfig.h"
#include "shop/offers/limited/LimitedTimeOfferConfig.h"
#include "shop/offers/piggy/PiggyBankConfig.h"
#include "tools/importer/SheetsService.h"

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace vg {

struct SheetDatabase;
struct TableLayout;

/// Turns the designers' sheets into tables, and the live events' documents into the remote settings that they make.
/// Nothing here writes a file: what becomes of a section is the caller's to decide.
class SheetDatabaseLoader final {
public:
    SheetDatabaseLoader(SheetsService sheets, SheetImportConfig config)
        : _sheets(std::move(sheets)), _config(std::move(config)) {}

    /// Reads every table that has a range and rows in it. One that fails is logged and keeps what it held, the others
    /// are still read, and the result is false.
    [[nodiscard]] bool ReadAll(SheetDatabase& database) const;
    /// The names of the tables that can be read alone, such as "enemies", in the order that `ReadAll` reads them.
    static std::vector<std::string_view> TableNames();
    /// Reads the named table alone, as `ReadAll` would, and leaves every other table as it was. A failure is logged and
    /// keeps what the table held; a name that `TableNames` lacks throws.
    [[nodiscard]] bool ReadTable(std::string_view name, SheetDatabase& database) const;

    // The tables, one range each. Each completes once its table is stored, or ends with the error of the cell
    // that stopped it and leaves the table as it was; it writes no other table. `ReadAll` and `ReadTable` read them
    // through these, and log what ends one.
    Task<> ReadEnemiesAsync(SheetDatabase& database) const { return ReadNamedTableAsync("enemies", &database); }
    Task<> ReadSkillsAsync(SheetDatabase& database) const { return ReadNamedTableAsync("skills", &database); }
    Task<> ReadChaptersAsync(SheetDatabase& database) const { return ReadNamedTableAsync("chapters", &database); }
    Task<> ReadItemsAsync(SheetDatabase& database) const { return ReadNamedTableAsync("items", &database); }
    Task<> ReadLevelXpAsync(SheetDatabase& database) const { return ReadNamedTableAsync("level xp", &database); }
    Task<> ReadChapterItemWeightsAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("chapter item weights", &database);
    }
    Task<> ReadWavesAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("waves configuration", &database);
    }
    Task<> ReadWavesV3Async(SheetDatabase& database) const {
        return ReadNamedTableAsync("waves V3 configuration", &database);
    }
    Task<> ReadHeroPreviewWavesAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("Hero Preview waves", &database);
    }
    Task<> ReadCoinCaveDifficultiesAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("Coin Cave difficulties", &database);
    }
    Task<> ReadCoinCaveWavesAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("Coin Cave waves", &database);
    }
    Task<> ReadTriggerEventsAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("trigger events", &database);
    }
    Task<> ReadBargainsAsync(SheetDatabase& database) const { return ReadNamedTableAsync("bargains", &database); }
    Task<> ReadBargainImpossiblePairsAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("bargain impossible pairs", &database);
    }

    // The equipment, reward and quest tables.
    Task<> ReadEquipmentAsync(SheetDatabase& database) const { return ReadNamedTableAsync("equipment", &database); }
    Task<> ReadEquipmentStatsAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("equipment stats", &database);
    }
    Task<> ReadSTierEquipmentStatsAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("S-tier equipment stats", &database);
    }
    Task<> ReadChestRewardsAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("chest rewards", &database);
    }
    Task<> ReadChallengesAsync(SheetDatabase& database) const { return ReadNamedTableAsync("challenges", &database); }
    Task<> ReadChallengeMilestonesAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("challenge milestones", &database);
    }
    Task<> ReadDailyRewardsAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("daily rewards", &database);
    }
    Task<> ReadVisitedDayRewardsAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("visited day rewards", &database);
    }
    Task<> ReadAchievementsAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("achievements", &database);
    }
    Task<> ReadDailyQuestsAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("daily quests", &database);
    }
    Task<> ReadDailyQuestMilestonesAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("daily quest milestones", &database);
    }
    Task<> ReadWeeklyQuestsAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("weekly quests", &database);
    }
    Task<> ReadWeeklyQuestMilestonesAsync(SheetDatabase& database) const {
        return ReadNamedTableAsync("weekly quest milestones", &database);
    }

    /// The fallback columns of the reward sheet, as the remote setting that they make. None without that sheet; a
    /// failure is logged.
    std::optional<RewardFallbackConfig> ReadRewardFallbackConfig() const;

    // The board events: one variant for each document of the list, a document that fails logged and left out.
    std::vector<ZadireduEventConfig> ReadZadireduEvent() const;
    std::optional<ZadireduEventConfig> ReadZadireduEventConfig(std::string_view documentId) const;
    std::vector<TreasureHuntEventConfig> ReadTreasureHuntEvent() const;
    std::optional<TreasureHuntEventConfig> ReadTreasureHuntEventConfig(std::string_view documentId) const;

    // The prize wheel, the season pass and the schedule of every timed feature. None without a document, or when
    // it fails, which is logged.
    std::optional<ItemWheelRemoteConfig> ReadItemWheel() const;
    std::optional<ItemWheelFeatureConfig> ReadItemWheelFeature(std::string_view documentId) const;
    std::optional<SeasonPassRemoteConfig> ReadSeasonPass() const;
    std::optional<TimedEventsConfig> ReadTimedEventsConfig() const;

    // The arenas and the piggy bank. None without a document, or when any of its ranges fails, which is logged with
    // the file, row and column. The two that take a section change only what their sheet names.
    std::optional<RushArenaConfig> ReadRushArenaConfig() const;
    std::optional<PiggyBankConfig> ReadPiggyBankConfig(PiggyBankConfig config) const;
    std::optional<PvpArenaConfig> ReadPvpArenaConfig(PvpArenaConfig config) const;
    /// A league by its name as the reward sheet writes it, "Bronze" 0 up to "Master" 4; any other text is -1.
    static bool TryParsePvpLeague(std::string_view name, int& league);
    /// "Daily" 0 or "Weekly" 1; any other text is -1.
    static bool TryParsePvpBoard(std::string_view type, int& board);

    // The limited-time offers and the chapter packs. None without a document, or when it fails, which is logged.
    std::optional<LimitedTimeOfferSlotConfig> ReadLimitedTimeOfferSlotConfig() const;
    std::optional<LimitedTimeOfferDefinitionConfig> ReadLimitedTimeOfferDefinitionConfig() const;
    std::optional<LimitedTimeOfferAttachmentConfig> ReadLimitedTimeOfferAttachmentConfig() const;
    std::optional<ChapterPackConfig> ReadChapterPack() const;

private:
    struct OwnDocumentTable;
    static const OwnDocumentTable OwnDocumentTables[2];

    /// Any table by its name; throws for a name that `TableNames` lacks.
    bool ReadOne(std::string_view name, SheetDatabase& database) const;
    /// Logs what ends the read, and gives false for it.
    bool Read(const TableLayout& layout, SheetDatabase& database) const;
    /// Throws what stops the read.
    void ReadTableRows(const TableLayout& layout, SheetDatabase& database) const;
    Task<> ReadLayoutAsync(const TableLayout* layout, SheetDatabase* database) const;
    /// A table of any of the layouts, by its name.
    Task<> ReadNamedTableAsync(std::string_view name, SheetDatabase* database) const;
    /// A table of a document of its own, read by `read`, which throws where a required cell doesn't read.
    bool ReadOwnDocument(void (SheetDatabaseLoader::*read)(SheetDatabase&) const, SheetDatabase& database) const;
    // Tables that keep a document of their own. Each throws when a required cell doesn't read, and then leaves the
    // table as it was.
    void ReadVeilgateBounty(SheetDatabase& database) const;
    void ReadTreasureTower(SheetDatabase& database) const;
    /// Empty when the setting is.
    std::string_view RangeOf(std::string_view setting) const;
    std::string_view SheetIdOf(std::string_view setting) const;
    std::span<const std::string> SheetIdsOf(std::string_view setting) const;
    /// The rows of a range of a document; none for a range that is not set.
    std::vector<SheetRow> RowsOf(const SheetsService& document, std::string_view rangeSetting) const;

    SheetsService _sheets;
    SheetImportConfig _config;
};

} // namespace vg
