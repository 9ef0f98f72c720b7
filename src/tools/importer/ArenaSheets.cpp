/*
 * Reads the rush arena, piggy bank and PvP arena configs from spreadsheet ranges. Each reader
 * first makes sure that its sheet id and main range are set, then takes name and value settings
 * from the main range; the arenas go on to fill their info text and tables from further ranges
 * through the row helpers. A reader gives a whole config or nullopt: an Error on the way is logged
 * and drops what was read so far. The helpers keep no state, so a table's layout is fixed by the
 * column numbers in its own helper.
 */
#include "base/Error.h"
#include "base/log/GameLogger.h"
#include "base/text/StringUtils.h"
#include "config/tables/WaveConfig.h"
#include "tools/importer/SheetConventions.h"
#include "tools/importer/SheetDatabaseLoader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vg {

namespace {

using namespace SheetConventions;

/// The first row's title and text, trimmed, where it has them.
void ReadArenaInfoText(SheetRows rows, std::string& title, std::string& text) {
    // With no rows, or without the cell in question, the caller's strings stay as they were, so a
    // default title or text survives.
    if (rows.empty()) return;
    if (rows[0].Has(0)) title = rows[0][0].Trimmed().Text();
    if (rows[0].Has(1)) text = rows[0][1].Trimmed().Text();
}

/// Every row is a wave, and each of its numbers is required but the two multipliers at its end.
std::vector<WaveConfig> ReadRushArenaWaves(SheetRows rows) {
    std::vector<WaveConfig> waves;
    // No row is skipped here, unlike in the reward tables, so a heading inside the range would be
    // read as a wave. Columns count from 0 at the left edge of the range; 0, 3, 5 and 17 are not
    // read.
    for (const SheetRow& row : rows) {
        WaveConfig wave;
        wave.waveGroup = row[1].Int();
        wave.wave = row[2].Int();
        wave.name = row.Optional(4).Text();
        wave.enemyId = row.Optional(6).Text();
        wave.numberOfEnemiesToKill = row[7].Int();
        wave.zoomLevel = row[8].Float();
        wave.maxDuration = row[9].Int();
        wave.minEnemies = row[10].Int();
        wave.maxEnemies = row[11].Int();
        wave.spawnDelay = row[12].Float();
        wave.spawnInterval = row[13].Float();
        wave.spawnAmount = row.Optional(14).Span();
        wave.spawnAngle = row.Optional(15).Range();
        wave.spawnDistance = row.Optional(16).Range();
        wave.eliteId = row.Optional(18).Text();
        wave.eliteLoots = row.Optional(19).Text();
        // The fallback is 1 because these are multipliers: a wave that gives none leaves health
        // and damage unscaled, where 0 would wipe them out.
        wave.hpMult = row.Optional(20).FloatOr(1);
        wave.damageMult = row.Optional(21).FloatOr(1);
        waves.push_back(std::move(wave));
    }
    return waves;
}

/// Rows that open with two whole numbers, the ends of a band of ranks; a heading is passed over.
std::vector<RushArenaRewardEntry> ReadRushArenaRewards(SheetRows rows) {
    std::vector<RushArenaRewardEntry> entries;
    for (const SheetRow& row : rows) {
        // The size is tested before the first two cells are touched. A row such as 1, 10 and then
        // rewards becomes the band from 1 to 10, with the reward pairs read from column 2 on.
        if (row.Size() < 2) continue;
        const auto from = StringUtils::ParseInt(row[0].Text());
        const auto to = StringUtils::ParseInt(row[1].Text());
        if (from && to) entries.push_back({*from, *to, RewardPairs(row, 2)});
    }
    return entries;
}

// The position in these lists is the number stored in a reward entry: Bronze is 0, Gold is 2 and
// Master is 4, while Daily is 0 and Weekly is 1. Reordering the names, or inserting one before the
// end, changes the meaning of those numbers.
constexpr std::array<std::string_view, 5> LeagueNames{"Bronze", "Silver", "Gold", "Diamond", "Master"};
constexpr std::array<std::string_view, 2> BoardNames{"Daily", "Weekly"};

/// The place of an exactly written name in its list, or -1.
template <std::size_t N> bool IndexOf(const std::array<std::string_view, N>& names, std::string_view name, int& index) {
    const auto found = std::ranges::find(names, name);
    index = found != names.end() ? static_cast<int>(found - names.begin()) : -1;
    return index >= 0;
}

// Each entry joins a league, a board and a band of ranks. A row of Gold, Weekly, 1, 10 gives
// league 2, board 1 and ranks 1 to 10, with rewards from column 4 on. A row with an unknown name
// or an unreadable rank, such as a heading, is dropped without a message.
std::vector<PvpArenaRewardEntry> ReadPvpArenaRewards(SheetRows rows) {
    std::vector<PvpArenaRewardEntry> entries;
    for (const SheetRow& row : rows) {
        if (row.Size() < 4) continue;
        int league = 0;
        int board = 0;
        // The names are trimmed here because the lookup matches exactly, including upper and lower
        // case. When the league is unknown the board is not looked up, and neither number is used.
        const bool named = SheetDatabaseLoader::TryParsePvpLeague(row[0].Trimmed().Text(), league) &&
                           SheetDatabaseLoader::TryParsePvpBoard(row[1].Trimmed().Text(), board);
        const auto from = StringUtils::ParseInt(row[2].Text());
        const auto to = StringUtils::ParseInt(row[3].Text());
        if (named && from && to) entries.push_back({league, board, *from, *to, RewardPairs(row, 4)});
    }
    return entries;
}

/// Shown by their display order; a row without a price or a reward is passed over.
std::vector<PvpArenaShopItemEntry> ReadPvpArenaShop(SheetRows rows) {
    // The display order travels beside each item only for sorting, as the finished entry has no
    // place for it.
    std::vector<std::pair<int, PvpArenaShopItemEntry>> items;
    for (const SheetRow& row : rows) {
        if (row.Size() < 5) continue;
        const auto price = StringUtils::ParseInt(row[0].Text());
        std::string type = row[1].Trimmed().Text();
        // Only a price that can't be read drops the row; a price of 0 is kept. An unreadable
        // amount, purchase limit or display order becomes 0 instead.
        if (!price || type.empty()) continue;
        // The id is built from the type before the type is moved into the reward. Braced
        // initializers run from left to right, so this order is guaranteed; with the reward first,
        // the id could lose its type.
        items.push_back({row[4].IntOr(0),
                         {.id = "shop_" + type,
                          .reward = {std::move(type), row[2].IntOr(0)},
                          .price = *price,
                          .maxPurchases = row[3].IntOr(0)}});
    }
    // Only the order number is compared, and the stable sort keeps rows with equal numbers as they
    // stand in the sheet. Orders of 2, blank and 1 come out as blank, 1, 2, since a blank counts
    // as 0.
    std::ranges::stable_sort(items, {}, &std::pair<int, PvpArenaShopItemEntry>::first);
    std::vector<PvpArenaShopItemEntry> shop;
    for (auto& [order, item] : items) shop.push_back(std::move(item));
    return shop;
}

// A value that can't be read as a boolean sets the field to false, whatever it held before.
void SetBoolean(bool& field, const Cell& value) { field = Boolean(value).value_or(false); }

} // namespace

// Matches the exact spelling, so callers trim first. On failure it returns false and sets league
// to -1, overwriting what the caller had there.
bool SheetDatabaseLoader::TryParsePvpLeague(std::string_view name, int& league) {
    return IndexOf(LeagueNames, name, league);
}

bool SheetDatabaseLoader::TryParsePvpBoard(std::string_view type, int& board) {
    return IndexOf(BoardNames, type, board);
}

// Starts from a default RushArenaConfig, where the piggy bank and PvP readers start from a config
// passed in. It returns nullopt when the id or main range is unset, the range has no rows, or an
// Error is thrown.
std::optional<RushArenaConfig> SheetDatabaseLoader::ReadRushArenaConfig() const {
    const std::string_view id = SheetIdOf("rushArenaSheetId");
    if (id.empty() || RangeOf("rushArenaConfigRange").empty()) return std::nullopt;
    try {
        const SheetsService document = _sheets.Document(id);
        const auto rows = document.GetRows(RangeOf("rushArenaConfigRange"));
        if (rows.empty()) return std::nullopt;

        RushArenaConfig config;
        // Emptied first so that the sheet's costs replace the default ones instead of being added
        // to them.
        config.challengeGemCosts.clear();
        // The fifth column of the settings rows holds a list of its own, apart from the names and
        // values. Cells of Cost, 20 and 40 give the costs 20 and 40, as text that is no whole
        // number is passed over.
        for (const SheetRow& row : rows)
            if (row.Size() >= 5)
                if (const auto cost = StringUtils::ParseInt(row[4].Text())) config.challengeGemCosts.push_back(*cost);
        // A setting that the sheet doesn't name keeps its default, and a name that matches no test
        // is ignored. A known name with an unreadable number is set to 0, not left at its default.
        ForEachSetting(rows, Pairs::Trimmed, [&](std::string_view name, const Cell& value) {
            const auto number = [&](int& field) { field = value.IntOr(0); };
            const auto decimal = [&](float& field) { field = value.FloatOr(0); };
            if (name == "configName" || name == "Config Name" || name == "attachmentName")
                config.configName = value.Text();
            if (name == "unlockLevel") number(config.unlockLevel);
            if (name == "startLegendarySkills") number(config.startLegendarySkills);
            if (name == "startEpicSkills") number(config.startEpicSkills);
            if (name == "startRareSkills") number(config.startRareSkills);
            if (name == "startBargains") number(config.startBargains);
            if (name == "bargainWeightRare") number(config.bargainWeightRare);
            if (name == "bargainWeightEpic") number(config.bargainWeightEpic);
            if (name == "bargainWeightLegendary") number(config.bargainWeightLegendary);
            if (name == "skillWeightFine") number(config.skillWeightFine);
            if (name == "skillWeightRare") number(config.skillWeightRare);
            if (name == "skillWeightEpic") number(config.skillWeightEpic);
            if (name == "skillWeightLegendary") number(config.skillWeightLegendary);
            if (name == "chapterHPMultiplierPowerA") decimal(config.chapterHPMultiplierPowerA);
            if (name == "chapterHPMultiplierPowerB") decimal(config.chapterHPMultiplierPowerB);
            if (name == "chapterDMGMultiplierLinearA") decimal(config.chapterDMGMultiplierLinearA);
            if (name == "chapterDMGMultiplierLinearB") decimal(config.chapterDMGMultiplierLinearB);
            if (name == "waveBargainAppearChance") number(config.waveBargainAppearChance);
        });
        // An empty info range keeps the title and text, but an empty wave or reward table yields
        // an empty list.
        ReadArenaInfoText(RowsOf(document, "rushArenaInfoTextRange"), config.infoTitle, config.infoText);
        config.waveConfigs = ReadRushArenaWaves(RowsOf(document, "rushArenaWaveRange"));
        config.dailyRewards = ReadRushArenaRewards(RowsOf(document, "rushArenaDailyRewardsRange"));
        config.eventRewards = ReadRushArenaRewards(RowsOf(document, "rushArenaEventRewardsRange"));
        return config;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load rush arena config: {}", error.what());
        return std::nullopt;
    }
}

// The config comes in by value and serves as the fallback: settings absent from the sheet keep
// what the caller passed. On nullopt the caller's own object is unchanged.
std::optional<PiggyBankConfig> SheetDatabaseLoader::ReadPiggyBankConfig(PiggyBankConfig config) const {
    const std::string_view id = SheetIdOf("piggyBankSheetId");
    if (id.empty() || RangeOf("piggyBankRange").empty()) return std::nullopt;
    try {
        const auto rows = _sheets.Document(id).GetRows(RangeOf("piggyBankRange"));
        if (rows.empty()) return std::nullopt;
        ForEachSetting(rows, Pairs::Trimmed, [&](std::string_view name, const Cell& value) {
            const auto number = [&](int& field) { field = value.IntOr(0); };
            if (name == "configName" || name == "Config Name" || name == "attachmentName")
                config.configName = value.Text();
            if (name == "productId" || name == "sku") config.productId = value.Text();
            if (name == "isFeatureActive") SetBoolean(config.isFeatureActive, value);
            if (name == "unlockLevel") number(config.unlockLevel);
            if (name == "enemyToGem") number(config.enemyToGem);
            if (name == "fullGemAmount") number(config.fullGemAmount);
            if (name == "startGemAmount") number(config.startGemAmount);
            // The number is stored without conversion, so the sheet must give it in minutes.
            if (name == "fullDuration") number(config.fullDurationMinutes);
            if (name == "lastChancePiggyCooldown") number(config.lastChancePiggyCooldown);
            if (name == "purchasePiggyCooldown") number(config.purchasePiggyCooldown);
        });
        return config;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load piggy bank config: {}", error.what());
        return std::nullopt;
    }
}

// Lays the sheet over the config passed in. Slot lists and refresh costs replace the old ones only
// when the sheet gives at least one value, while rewards and shop items are replaced even by an
// empty table.
std::optional<PvpArenaConfig> SheetDatabaseLoader::ReadPvpArenaConfig(PvpArenaConfig config) const {
    const std::string_view id = SheetIdOf("pvpArenaSheetId");
    if (id.empty() || RangeOf("pvpArenaConfigRange").empty()) return std::nullopt;
    try {
        const SheetsService document = _sheets.Document(id);
        const auto rows = document.GetRows(RangeOf("pvpArenaConfigRange"));
        if (rows.empty()) return std::nullopt;

        // A row with a slot number in D gives that slot's damage divisor and first cooldown.
        std::vector<float> divisors;
        std::vector<float> cooldowns;
        for (const SheetRow& row : rows) {
            // The slot number only tells slot rows from others; places in the two lists follow the
            // order of the rows. Slot 1 with 1.5 and 3, then slot 2 with 2 and 4, gives divisors
            // 1.5, 2 and cooldowns 3, 4.
            if (row.Size() < 6 || !StringUtils::ParseInt(row[3].Text())) continue;
            if (const auto divisor = StringUtils::ParseFloat(row[4].Text())) divisors.push_back(*divisor);
            if (const auto cooldown = StringUtils::ParseFloat(row[5].Text())) cooldowns.push_back(*cooldown);
        }
        ForEachSetting(rows, Pairs::Trimmed, [&](std::string_view name, const Cell& value) {
            const auto number = [&](int& field) { field = value.IntOr(0); };
            const auto decimal = [&](float& field) { field = value.FloatOr(0); };
            if (name == "configName" || name == "Config Name" || name == "attachmentName")
                config.configName = value.Text();
            if (name == "isFeatureActive") SetBoolean(config.isFeatureActive, value);
            if (name == "unlockLevel") number(config.unlockLevel);
            if (name == "ticketsPerDay") number(config.ticketsPerDay);
            if (name == "ticketGemCost") number(config.ticketPurchaseCost);
            if (name == "ticketPurchaseLimit") number(config.maxTicketPurchasesPerDay);
            if (name == "refreshGemCost") {
                // Gathered apart so that a cell without one readable cost leaves the earlier list
                // alone. A cell of 10,20,x gives 10 and 20.
                std::vector<int> costs;
                // Every piece that is a whole number counts, whatever stands beside it.
                const std::string text = value.Text();
                for (const std::string_view part : StringUtils::Split(text, ','))
                    if (const auto cost = StringUtils::ParseInt(part)) costs.push_back(*cost);
                if (!costs.empty()) config.refreshGemCosts = std::move(costs);
            }
            if (name == "itemGrantPerRound") number(config.itemGrantPerRound);
            if (name == "roundDuration") decimal(config.roundDuration);
            if (name == "revival1LineupPowerConstant") decimal(config.revival1LineupPowerConstant);
            if (name == "revival2LineupPowerConstant") decimal(config.revival2LineupPowerConstant);
        });
        if (!divisors.empty()) config.slotDamageDivisors = std::move(divisors);
        if (!cooldowns.empty()) config.slotFirstCastCooldowns = std::move(cooldowns);

        ReadArenaInfoText(RowsOf(document, "pvpArenaInfoTextRange"), config.infoTitle, config.infoText);
        config.rewards = ReadPvpArenaRewards(RowsOf(document, "pvpArenaRewardsRange"));
        config.shopItems = ReadPvpArenaShop(RowsOf(document, "pvpArenaShopRange"));
        return config;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load PvP arena config: {}", error.what());
        return std::nullopt;
    }
}

} // namespace vg
