/*
 * Fetches the published tables with a single request and reports the outcome as a
 * `ConfigDownload`, which holds either tables or an error. `DownloadLatestConfigAsync` builds the
 * address and sends the request, and `ReadResponse` maps a failed response to an error. A
 * successful body goes on to `ReadTables`, which parses it with the shipped tables at hand and
 * refuses a result that lacks what a battle needs.
 */
#include "config/loading/ConfigDownloadService.h"

#include "base/http/IHttpClient.h"
#include "base/log/GameLogger.h"
#include "base/records/Json.h"
#include "base/text/StringUtils.h"
#include "base/time/IDeviceClock.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/ItemRows.h"
#include "config/tables/ItemWeight.h"
#include "config/tables/WaveConfig.h"
#include "core/util/ServiceAddresses.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace vg {

namespace {

using enum ConfigDownloadError;

// Longer than the five seconds `ConfigurationLoadingService` waits, so for that caller its own
// limit runs out first.
constexpr float RequestTimeoutSeconds = 10;
// The trailing slash is needed: the address format puts no separator between folder and file.
constexpr std::string_view ConfigFolder = "game-config/";
constexpr std::string_view LatestConfigFile = "latest.json";

/// What a battle needs of the tables and these lack: the chapters, the enemies, the items, and each chapter's waves.
std::vector<std::string> MissingForPlay(const SheetDatabase& tables) {
    std::vector<std::string> missing;
    if (tables.itemWeights.empty()) missing.emplace_back("chapters");
    if (tables.enemies.empty()) missing.emplace_back("enemies");
    if (tables.items.empty()) missing.emplace_back("items");
    // Collects the numbers so that one entry names them all: chapters 1, 2 and 3 with waves only
    // for 1 give "waves for chapter 2, 3". Without any chapters this adds nothing, and only
    // "chapters" is reported.
    std::vector<int> waveless;
    for (const ItemWeight& chapter : tables.itemWeights)
        if (std::ranges::find(tables.waveV3Configs, chapter.chapter, &WaveConfig::chapter) ==
            tables.waveV3Configs.end())
            waveless.push_back(chapter.chapter);
    if (!waveless.empty()) missing.push_back(fmt::format("waves for chapter {}", fmt::join(waveless, ", ")));
    return missing;
}

ConfigDownload ReadTables(std::string_view body, const SheetDatabase& shipped) {
    // Checked before parsing, so that an empty body gets its own error and isn't reported as
    // faulty JSON.
    if (body.empty()) return ConfigDownload::Fail(EmptyResponse);
    // A body that is valid JSON but holds no container at all is no deserialization fault of the reader's.
    if (StringUtils::Trim(body) == "null") return ConfigDownload::Fail(DeserializationFailed);
    try {
        std::vector<std::string> lacking;
        SheetDatabase tables = SheetDatabase::Parse(body, shipped, lacking);
        // Judges the parsed result, not `lacking`: a table absent from the download is only worth
        // a warning, as long as the result can still be played.
        if (const std::vector<std::string> missing = MissingForPlay(tables); !missing.empty()) {
            GameLogger::LogWarning("CONFIG", "[ConfigDownload] The tables can't be played: they have no {}",
                                   fmt::join(missing, ", "));
            return ConfigDownload::Fail(Unplayable);
        }
        if (!lacking.empty())
            GameLogger::LogWarning("CONFIG",
                                   "[ConfigDownload] The tables have no {}: their rows keep the shipped values",
                                   fmt::join(lacking, ", "));
        GameLogger::Log("CONFIG", "[ConfigDownload] Config downloaded and deserialized successfully");
        return tables;
    } catch (const JsonError& error) {
        // Handlers are tried in order, so this one stands before the general one to keep malformed
        // JSON apart from other failures.
        GameLogger::LogError("CONFIG", "[ConfigDownload] JSON deserialization failed: {0}", error.what());
        return ConfigDownload::Fail(DeserializationFailed);
    } catch (const std::exception& error) {
        // Shares its error with a failed connection; the log text is what tells the two apart.
        GameLogger::LogWarning("CONFIG", "[ConfigDownload] Unexpected error: {0}", error.what());
        return ConfigDownload::Fail(NetworkError);
    }
}

ConfigDownload ReadResponse(const HttpResponse& response, const SheetDatabase& shipped) {
    if (response.Succeeded()) return ReadTables(response.body, shipped);
    // Returns without a log line of its own, unlike the other failures; the caller sees the reason
    // in the error.
    if (response.outcome == HttpOutcome::Timeout) return ConfigDownload::Fail(Timeout);
    if (response.outcome == HttpOutcome::HttpError) {
        GameLogger::Log("CONFIG", "[ConfigDownload] HTTP error ({0}): {1}", response.status, response.error);
        return ConfigDownload::Fail(HttpError);
    }
    // A network failure and any outcome not handled above end in the same error and differ only in
    // the warning.
    if (response.outcome == HttpOutcome::NetworkError)
        GameLogger::LogWarning("CONFIG", "[ConfigDownload] Network error: {0}", response.error);
    else
        GameLogger::LogWarning("CONFIG", "[ConfigDownload] Request failed: {0}", response.error);
    return ConfigDownload::Fail(NetworkError);
}

} // namespace

// The coroutine reads `_deps` through `this`, so the service and what it refers to must outlive
// the task.
Task<ConfigDownload> ConfigDownloadService::DownloadLatestConfigAsync() {
    // The time makes every address new, for the caches that ignore the headers.
    const ServiceAddresses& addresses = _deps.addresses;
    const std::string url = fmt::format("{0}/{1}/{2}{3}?t={4}", addresses.storageBaseUrl, addresses.storageBucketName,
                                        ConfigFolder, LatestConfigFile, _deps.clock.UtcNow().ToUnixMilliseconds());
    GameLogger::Log("CONFIG", "[ConfigDownload] Attempting download from: {0}", url);
    // Both parts are needed for an address. The check comes after the log line above, so the
    // attempt is on record even when no request is sent.
    if (addresses.storageBaseUrl.empty() || addresses.storageBucketName.empty()) {
        GameLogger::LogWarning("CONFIG", "[ConfigDownload] Network error: {0}",
                               "no address is set for the published tables");
        co_return ConfigDownload::Fail(NetworkError);
    }

    co_return ReadResponse(co_await _deps.http.SendAsync(
                               {.url = url,
                                .timeoutSeconds = RequestTimeoutSeconds,
                                .headers = {"Cache-Control: no-cache, no-store, must-revalidate", "Pragma: no-cache"}}),
                           _deps.shipped);
}

} // namespace vg
