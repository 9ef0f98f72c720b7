/*
 * Runs the loading of tables and settings from installation to its finished task, against a real
 * HTTP server on this machine and shipped files that the tests lay over the real ones. A test sets
 * the addresses and the answer, calls Launch, may then adjust the source, calls Load and reads the
 * tables, the settings and the log. The data folder outlives each Launch, so a second run can show
 * what the first one kept. Two tests do without the fixture and drive the download and the remote
 * service directly, with HTTP clients that answer at once.
 */
#include "base/container/Scope.h"
#include "base/files/AssetFiles.h"
#include "base/files/DataFolder.h"
#include "base/http/HttpClient.h"
#include "base/records/Json.h"
#include "base/records/Records.h"
#include "base/tasks/Scheduler.h"
#include "base/time/ManualClock.h"
#include "config/InstallConfig.h"
#include "config/loading/ConfigDownloadService.h"
#include "config/loading/ConfigurationLoadingService.h"
#include "config/loading/ConfigurationSource.h"
#include "config/loading/RemoteConfigService.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/ItemRows.h"
#include "config/tables/QuestRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/util/ServiceAddresses.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <future>
#include <thread>

namespace vg {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::chrono_literals;

// The least that passes as playable here: an enemy, an item, a weight that makes chapter 1 exist
// and a wave for that chapter. The cases of bad downloads take one table away at a time.
constexpr const char* PlayableTables =
    R"({"enemies": [{"id": "newcomer"}], "items": [{"requires": ["x"]}], "itemWeights": [{"chapter": 1}],
    "waveV3Configs": [{"chapter": 1, "enemyId": "newcomer"}],
    "dailyQuests": [{"id": "ignored", "type": 8, "target": 500}]})";

/// Starts the configuration as the app does, against a server that answers "/answer" with whatever a test chooses. The
/// tables are published in the buckets of the same names.
class ConfigurationLoading : public testing::Test {
protected:
    ConfigurationLoading() {
        // Files written to the overlay stand in for the shipped ones at the same path, so the
        // tests can count on the enemy "baked" and a maxEnergy of 60 whatever really ships.
        assets.AddOverlay(overlay.Path());
        overlay.Write("baked/tables.json", R"({"enemies": [{"id": "baked"}]})");
        overlay.Write("config/RemoteConfig/energyConfig.json", R"({"maxEnergy": 60})");
        // Each handler gets two routes: the plain one serves as the address of the remote
        // settings, the longer one is where the tables of a bucket with that name are looked for.
        const auto serve = [this](const std::string& route, const httplib::Server::Handler& handler) {
            _server.Get(route, handler);
            _server.Get(route + "/game-config/latest.json", handler);
        };
        serve("/answer", [this](const httplib::Request& request, httplib::Response& response) {
            // Holds for the latest request only, since each one overwrites it. It is written on a
            // thread of the server and read by the test, hence the atomic.
            _sawNoCache = request.has_param("t") && request.get_header_value("Pragma") == "no-cache";
            response.set_content(answer, "application/json");
        });
        // A request hangs here until the destructor sets the promise. The shared future can be
        // copied along with the handler, which is registered twice, and lets several requests wait
        // at once.
        serve("/slow", [released = _release.get_future().share()](const auto&, auto&) { released.wait(); });
        serve("/late", [this](const httplib::Request&, httplib::Response& response) {
            // The answer is read after the sleep and without a lock, so a test must not change it
            // before these 300 ms are over.
            std::this_thread::sleep_for(300ms);
            response.set_content(answer, "application/json");
        });
        // Binding comes before listening, so that the port the system picked is known when the
        // tests build their addresses.
        server = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        // Listening blocks, so it has its own thread. The constructor goes on only once the server
        // runs, so that the destructor has a running server to stop.
        _listener = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~ConfigurationLoading() override {
        // The held requests must be let go first: the server can't finish while one of its
        // handlers still waits on the promise.
        _release.set_value();
        _server.stop();
    }

    void PublishTablesIn(std::string bucket) {
        // The bucket picks the handler: "late" leads to /late/game-config/latest.json on the test
        // server.
        addresses.storageBaseUrl = server;
        addresses.storageBucketName = std::move(bucket);
    }

    /// A new run of the app, up to the point where loading would begin.
    void Launch() {
        // This destroys the previous run's scope and all it owns, so references taken from
        // Tables() or Settings() end here. The scheduler, the log and the data folder belong to
        // the fixture and carry over.
        scope.emplace(scheduler);
        scope->AddInstance(assets);
        scope->AddInstance(addresses);
        scope->AddInstance(folder);
        scope->Add<ManualClock>().As<IDeviceClock>();
        scope->Add<HttpClient>().As<IHttpClient>();
        InstallConfig(*scope);
    }

    /// Game time stands still unless asked, so that a busy machine can't run into the time limits.
    void Load(float secondsPerFrame = 0) {
        auto& loading = scope->Get<ConfigurationLoadingService>();
        loading.StartAsync();
        // The server answers on other threads in real time, while the loading moves on only when
        // the scheduler is stepped here. The sleep gives the network that time without adding to
        // game time.
        for (; loading.ConfigurationTaskAsync().IsPending(); std::this_thread::sleep_for(1ms))
            scheduler.Step(secondsPerFrame);
        // A failed ASSERT leaves this function only; the test that called it still goes on.
        ASSERT_TRUE(loading.ConfigurationTaskAsync().IsCompleted());
    }

    /// What was warned of, but the shipped files of the sections that features above this floor register, and the
    /// tables that have no address to come from.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> features{"Network error: no address is set for the published tables"}, kept;
        // A fresh AssetFiles has no overlay, so only files that really ship are excused. A stray
        // file that a test wrote itself stays in the result.
        for (const std::string& file : AssetFiles().List("config/RemoteConfig", ".json")) {
            // The 6 is the slash plus ".json". For "config/RemoteConfig/energyConfig.json" the
            // last slash is at 19 and the size is 37, which leaves 37 - 19 - 6 = 12 characters,
            // "energyConfig".
            const std::string name = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 6);
            if (!HasField<RemoteConfig>(name)) features.push_back("No matching RemoteConfig field for: " + name);
        }
        // Compared by their ends, because logged lines carry a prefix before these words.
        std::ranges::copy_if(log.warnings, std::back_inserter(kept), [&](const std::string& line) {
            return std::ranges::none_of(features, [&](const std::string& stray) { return line.ends_with(stray); });
        });
        return kept;
    }

    // Both look into the scope of the current run, so Launch must have been called first.
    const SheetDatabase& Tables() { return scope->Get<SheetDatabase>(); }
    const RemoteConfig& Settings() { return scope->Get<RemoteConfig>(); }
    bool SawNoCache() const { return _sawNoCache; }

    TempFolder overlay;
    // Declared before the folder, which takes its path. What one run keeps for the next lies here.
    TempFolder dataFiles;
    DataFolder folder{dataFiles.Path()};
    AssetFiles assets;
    ServiceAddresses addresses;
    LogCapture log;
    Scheduler scheduler;
    // Empty until Launch. It is declared after the objects it is given, so it is destroyed before
    // them.
    std::optional<Scope> scope;
    std::string server;
    std::string answer;

private:
    std::atomic<bool> _sawNoCache = false;
    std::promise<void> _release;
    httplib::Server _server;
    // Last on purpose: members are destroyed in reverse, so the thread is joined while the server
    // it runs on still exists.
    std::jthread _listener;
};

// A source that asks for the published tables with no address for them fails as a download that can't connect.
TEST_F(ConfigurationLoading, WithNoAddressesTheBakedValuesStand) {
    // The name is misspelt by design: it matches no field of RemoteConfig and so must be reported.
    overlay.Write("config/RemoteConfig/enrgyConfig.json", "{}");
    Launch();
    Load();
    EXPECT_EQ(Tables().enemies.at(0).id, "baked");
    EXPECT_EQ(Settings().energyConfig.maxEnergy, 60);
    // The shipped file names maxEnergy alone, so gemCost keeps the default of its struct.
    EXPECT_EQ(Settings().energyConfig.gemCost, EnergyConfig().gemCost);
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("No matching RemoteConfig field for: enrgyConfig")));
    EXPECT_THAT(log.lines, Contains(HasSubstr("Cloud JSON download failed (NetworkError), using embedded config")));
    EXPECT_THAT(log.warnings, testing::ElementsAre(HasSubstr("[ConfigDownload] Network error: no address is set")))
        << "a stray file is told as news, not as a warning";
}

// The remote service starts from the shipped values, which stand until a fetch is activated; the log tells each step.
TEST_F(ConfigurationLoading, TheServiceIsGivenTheShippedValuesAndTheLogTellsEachStep) {
    // Gives the place of the first line that holds the words, or -1 if none does.
    const auto indexOf = [&](std::string_view words) {
        const auto found = std::ranges::find_if(
            log.lines, [&](const std::string& line) { return line.find(words) != std::string::npos; });
        return found == log.lines.end() ? -1 : static_cast<int>(found - log.lines.begin());
    };
    // Counted through the fixture's own assets, so the overlay's files are included, as they are
    // for the service.
    const std::size_t shippedFiles = assets.List("config/RemoteConfig", ".json").size();
    const std::string told[] = {
        fmt::format("[RemoteConfig] Registered {} baked defaults", shippedFiles),
        fmt::format("[RemoteConfig] Defaults map holds {} entries", shippedFiles + 3),
        "Starting Remote Config",
        "[RemoteConfig] Info: lastFetchStatus=",
        "Finish Remote Config: ",
        "Remote config info: lastFetchStatus=",
        "[RemoteConfig] energyConfig: {\"maxEnergy\": 60}",
        // Nothing ships or comes for it, and its text is told all the same, empty.
        "[RemoteConfig] updateConfig: ",
        "[RemoteConfig] revivalPackConfig enabled: ",
        "[RemoteConfig] dynamicDifficultyConfig rate: ",
    };
    for (const auto& [address, finish] : {std::pair(std::string(), "Finish Remote Config: false"),
                                          std::pair(server + "/answer", "Finish Remote Config: true")}) {
        SCOPED_TRACE(address);
        addresses.remoteSettings = address;
        answer = R"({"energyConfig": {"gemCost": 7}})";
        // The search finds the first match, so lines left from the round before would hide a wrong
        // order in this one.
        log.lines.clear();
        Launch();
        // The source comes from the scope, so it can be set only after Launch, and it must be set
        // before Load applies the fetched gemCost of 7.
        scope->Get<ConfigurationSource>().localOverrideConfigNames = {"energyConfig"};
        Load();
        int previous = -1;
        for (const std::string& words : told) {
            // One check covers both presence and order: a line that was never logged gives -1,
            // which can't be greater than a previous index of -1 or more.
            EXPECT_GT(indexOf(words), previous) << words;
            previous = indexOf(words);
        }
        EXPECT_GE(indexOf(finish), 0);
        EXPECT_EQ(Settings().energyConfig.gemCost, EnergyConfig().gemCost) << "the kept section takes the shipped file";
        EXPECT_EQ(Settings().energyConfig.maxEnergy, 60);
    }
    // The log was cleared at the start of each round, so this speaks of the second one, which had
    // an address.
    EXPECT_GE(indexOf("lastFetchStatus=Success"), 0);
}

TEST_F(ConfigurationLoading, DownloadedTablesReplaceTheBakedOnesAndLeaveNoRowDangling) {
    PublishTablesIn("answer");
    answer = PlayableTables;
    Launch();
    // Taken before the download replaces the tables. The row must stay readable afterwards and
    // still hold its old value, since code may keep such references.
    const Enemy& takenEarly = Tables().enemies.at(0);
    Load();

    EXPECT_TRUE(SawNoCache());
    EXPECT_THAT(log.lines, Contains(HasSubstr("[ConfigDownload] Attempting download from: " + server +
                                              "/answer/game-config/latest.json?t=")));
    EXPECT_EQ(Tables().enemies.at(0).id, "newcomer");
    // The downloaded row gives no mass and no shipped row has its id, so the default applies.
    EXPECT_EQ(Tables().enemies.at(0).mass, 1);
    EXPECT_EQ(Tables().items.at(0).requires_.at(0), "x");
    // The id written in the table is "ignored"; the one in use is built from the quest's type and
    // its target, here 8 and 500.
    EXPECT_EQ(Tables().dailyQuests.at(0).id, "Kills_500");
    EXPECT_EQ(takenEarly.id, "baked");
}

// Tables written before a column existed must not leave a shooter without its shot, a gun without its type or an item
// without its effects: a row that lacks a field keeps the shipped row's.
TEST_F(ConfigurationLoading, AFieldThatOlderTablesLackKeepsTheShippedRowsValue) {
    overlay.Write("baked/tables.json", R"({
        "enemies": [{"id": "slinger", "hp": 10, "projectile": "skill_shoot_goo", "quirk": "batEnemyConfig"}],
        "equipments": [{"id": "eqp_gun", "weaponType": "Shotgun", "weaponVisualId": "weapon_shotgun"}],
        "items": [{"id": "item_hit", "statEffects": [{"stat": 1, "effectType": 0, "value": 0.1}], "bullets": 1}]})");
    PublishTablesIn("answer");
    // The row for "slinger" lacks the projectile and the quirk, the gun its weapon type and
    // visual, the item its effects. Neither the weight nor the wave names a chapter, and the
    // tables are still accepted.
    answer = R"({"itemWeights": [{}], "waveV3Configs": [{"enemyId": "slinger"}],
        "enemies": [{"id": "slinger", "hp": 20}, {"id": "newcomer", "hp": 5}],
        "equipments": [{"id": "eqp_gun", "name": "Gun"}],
        "items": [{"id": "item_hit", "quality": "Rare", "bullets": 2}]})";
    Launch();
    Load();

    const Enemy& slinger = Tables().enemies.at(0);
    // The downloaded hp of 20 beats the shipped 10, while the two absent fields come from the
    // shipped row with the same id.
    EXPECT_EQ(std::tuple(slinger.hp, slinger.projectile, slinger.quirk),
              std::tuple(20, "skill_shoot_goo", "batEnemyConfig"));
    // No shipped row is called "newcomer", so there is nothing to fill in from and the field stays
    // empty.
    EXPECT_EQ(Tables().enemies.at(1).projectile, "");
    const EquipmentConfig& gun = Tables().equipments.at(0);
    EXPECT_EQ(std::tuple(gun.name, gun.weaponType, gun.weaponVisualId), std::tuple("Gun", "Shotgun", "weapon_shotgun"));
    const Item& item = Tables().items.at(0);
    EXPECT_EQ(std::tuple(item.quality, item.statEffects.size(), item.bullets),
              std::tuple("Rare", 1, BulletItem::Chain));
    EXPECT_THAT(Warnings(),
                Contains(AllOf(HasSubstr("enemies.projectile, enemies.quirk"), HasSubstr("equipments.weaponType"),
                               HasSubstr("items.statEffects"), HasSubstr("keep the shipped values"))));
}

// Tables that no battle can be played with are refused too, with a warning that names what they lack: a chapter
// without waves would end at once in a victory.
TEST_F(ConfigurationLoading, AnyBadDownloadKeepsTheBakedTables) {
    const std::string playable = PlayableTables;
    // Parses the playable tables afresh for each call, so that exactly one table is gone and the
    // warning can be tied to it.
    const auto without = [&](std::string_view table) {
        Json tables = Json::Parse(playable, "tables");
        tables.Remove(table);
        return tables.Dump();
    };
    // Chapters are counted from the item weights, so without any the warning speaks of chapters
    // and not of waves. The bucket "absent" has no route on the server, an empty bucket counts as
    // no address, and "null" is valid JSON that still can't be read as tables.
    const struct {
        std::string base, bucket, body, error, missing;
    } cases[] = {
        {server, "answer", "", "EmptyResponse", ""},
        {server, "answer", "{}", "Unplayable", "no chapters, enemies, items"},
        {server, "answer", without("itemWeights"), "Unplayable", "no chapters"},
        {server, "answer", without("enemies"), "Unplayable", "no enemies"},
        {server, "answer", without("items"), "Unplayable", "no items"},
        {server, "answer", without("waveV3Configs"), "Unplayable", "no waves for chapter 1"},
        {server, "answer", "<html>", "DeserializationFailed", ""},
        {server, "answer", "null", "DeserializationFailed", ""},
        {server, "answer", R"({"enemies": [{"hp": "many"}]})", "DeserializationFailed", ""},
        {server, "absent", "", "HttpError", ""},
        {"http://127.0.0.1:1", "answer", "", "NetworkError", ""},
        {server, "", "", "NetworkError", ""},
    };
    for (const auto& [base, bucket, body, error, missing] : cases) {
        addresses.storageBaseUrl = base;
        addresses.storageBucketName = bucket;
        answer = body;
        // Both lists are emptied, or a line from an earlier case with the same error would satisfy
        // this one.
        log.lines.clear();
        log.warnings.clear();
        Launch();
        Load();
        EXPECT_EQ(Tables().enemies.at(0).id, "baked") << body;
        EXPECT_THAT(log.lines, Contains(HasSubstr("download failed (" + error + ")"))) << body;
        if (!missing.empty())
            EXPECT_THAT(log.warnings, Contains(AllOf(HasSubstr("can't be played"), HasSubstr(missing)))) << body;
    }
}

/// Answers every request with one response.
struct CannedHttp final : IHttpClient {
    HttpResponse response;
    std::string url;
    Task<HttpResponse> SendAsync(HttpRequest request) override {
        // Kept so that the test can check which address was asked for.
        url = request.url;
        // Returns a copy without ever suspending, so the caller gets a task that is already
        // complete.
        co_return response;
    }
};

// An answer that couldn't be taken in is no network fault, though it ends the same way; a body of null is no
// reader's fault and is not logged as one.
TEST(ConfigDownload, EachFailureIsToldInItsOwnWords) {
    // The first two cases end in the same error and differ only in the words logged. The third has
    // spaces around its null, which must not turn it into an ordinary parse failure with a
    // warning.
    const struct {
        HttpResponse response;
        ConfigDownloadError error;
        std::string_view warning;
    } cases[] = {
        {{.outcome = HttpOutcome::DataError, .error = "the body is over 4 bytes"},
         ConfigDownloadError::NetworkError,
         "[ConfigDownload] Request failed: the body is over 4 bytes"},
        {{.outcome = HttpOutcome::NetworkError, .error = "refused"},
         ConfigDownloadError::NetworkError,
         "[ConfigDownload] Network error: refused"},
        {{.outcome = HttpOutcome::Success, .status = 200, .body = " null "},
         ConfigDownloadError::DeserializationFailed,
         ""},
    };
    for (const auto& [response, error, warning] : cases) {
        SCOPED_TRACE(warning);
        LogCapture log;
        ServiceAddresses addresses{.storageBaseUrl = "https://storage.invalid", .storageBucketName = "veilgate"};
        CannedHttp http;
        http.response = response;
        ManualClock clock;
        const SheetDatabase shipped;
        ConfigDownloadService download({addresses, http, clock, shipped});
        const Task<ConfigDownload> result = download.DownloadLatestConfigAsync();
        // No scheduler takes part here; with a client that answers at once the whole download
        // finishes within the call.
        ASSERT_TRUE(result.IsCompleted());
        // The manual clock stands still, so the time read now is the one the service put in the
        // address.
        EXPECT_EQ(http.url, fmt::format("https://storage.invalid/veilgate/game-config/latest.json?t={}",
                                        clock.UtcNow().ToUnixMilliseconds()));
        EXPECT_FALSE(result.Result().success);
        EXPECT_EQ(result.Result().error, error);
        EXPECT_THAT(log.errors, IsEmpty());
        if (warning.empty())
            EXPECT_THAT(log.warnings, IsEmpty());
        else
            EXPECT_THAT(log.warnings, ElementsAre(HasSubstr(warning)));
    }
}

// Fetched values stand only once activated, and until then the defaults do; a fetch asked for within the minimum
// interval sends nothing.
TEST(RemoteService, ActivatesOnlyWhatItFetchedAndKeepsItsIntervalBetweenFetches) {
    // Counts what is really sent, which is how the test tells a throttled fetch from one that went
    // out.
    struct CountingHttp final : IHttpClient {
        int requests = 0;
        Task<HttpResponse> SendAsync(HttpRequest) override {
            ++requests;
            co_return HttpResponse{
                .outcome = HttpOutcome::Success, .status = 200, .body = R"({"rateUsMinChapter": 7})"};
        }
    } http;
    ServiceAddresses addresses{.remoteSettings = "https://settings.invalid/values.json"};
    TempFolder files;
    DataFolder folder{files.Path()};
    Scheduler scheduler;
    ManualClock clock;
    RemoteConfigService service({addresses, http, folder, scheduler, clock});
    const auto rateUs = [&] { return service.GetValue("rateUsMinChapter")->AsInt(); };

    (void)service.SetDefaultsAsync(Json::Object{{"rateUsMinChapter", 10}});
    (void)service.SetSettingsAsync({.fetchTimeoutSeconds = 5, .minimumFetchIntervalSeconds = 10});
    (void)service.FetchAsync();
    // The client answers at once, so this fetch is done without a step of the scheduler.
    ASSERT_TRUE(service.FetchSucceeded());
    EXPECT_EQ(rateUs(), 10) << "fetched, not yet active";
    EXPECT_TRUE(service.ActivateAsync().Result());
    EXPECT_EQ(rateUs(), 7);

    // Nine seconds is one short of the minimum interval of ten.
    clock.Advance(9);
    Task<> throttled = service.FetchAsync();
    // The refused fetch may not finish within its call, so the scheduler gets one step before the
    // check.
    scheduler.Step(0);
    ASSERT_TRUE(throttled.IsCompleted());
    // Still one request, and the flag now tells of the refused fetch, not of the one that
    // succeeded before it.
    EXPECT_EQ(std::pair(http.requests, service.FetchSucceeded()), std::pair(1, false));
    EXPECT_EQ(service.FetchInformation().failureReason, "throttled");
    // Now exactly ten seconds have passed since the first fetch, which is enough. The refused
    // attempt at nine seconds did not restart the interval.
    clock.Advance(1);
    (void)service.FetchAsync();
    EXPECT_EQ(http.requests, 2);
}

TEST_F(ConfigurationLoading, OnlyACloudSourceDownloadsTablesAndAnUnknownOneKeepsTheBakedOnes) {
    PublishTablesIn("answer");
    answer = PlayableTables;
    // A source type may be written as a name or a number, and 0 means the same as "Cloud". "Sheet"
    // is known but downloads nothing here, so it keeps the baked tables without an error.
    const struct {
        std::string_view type, enemy;
        bool unknown;
    } cases[] = {
        {R"("Cloud")", "newcomer", false},
        {"0", "newcomer", false},
        {R"("Embedded")", "baked", false},
        {R"("Sheet")", "baked", false},
        {R"("Remote")", "baked", true},
        {"7", "baked", true},
        {"1.5", "baked", true},
    };
    for (const auto& [type, enemy, unknown] : cases) {
        // The doubled braces are how fmt writes single ones; the type goes in as raw JSON, with
        // its quotes if it has them.
        overlay.Write("config/ConfigurationSource.json", fmt::format(R"({{"sourceType": {}}})", type));
        log.errors.clear();
        Launch();
        // True for "Embedded" alone, although other types end up with the baked tables as well.
        EXPECT_EQ(scope->Get<ConfigurationSource>().UseEmbeddedOnly(), type == R"("Embedded")") << type;
        EXPECT_THAT(log.errors, IsEmpty()) << "an unknown type is told by the loading, not the reading, " << type;
        Load();
        EXPECT_EQ(Tables().enemies.at(0).id, enemy) << type;
        // The log shows a name without its quotes and a number as it was written: "Remote" in
        // quotes has 8 characters, of which the middle 6 are kept.
        const std::string written =
            type.starts_with('"') ? std::string(type.substr(1, type.size() - 2)) : std::string(type);
        if (unknown)
            EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr(
                                        fmt::format("[ConfigLoad] Unknown source type: {}, using embedded", written))))
                << type;
        else
            EXPECT_THAT(log.errors, IsEmpty()) << type;
    }
}

TEST_F(ConfigurationLoading, SilentServersCostFiveSecondsEach) {
    addresses = {.storageBaseUrl = server, .storageBucketName = "slow", .remoteSettings = server + "/slow"};
    Launch();
    Load(0.1f);
    // Five seconds for the tables and five for the settings, one after the other, make 10. At 0.1
    // seconds a frame the tolerance leaves room for a few frames more.
    EXPECT_NEAR(scheduler.UnscaledTime(), 10, 0.5);
    EXPECT_THAT(log.lines, Contains(HasSubstr("download failed (Timeout)")));
    EXPECT_THAT(log.lines, Contains(HasSubstr("RemoteConfig fetch timed out after 5 seconds")));
}

TEST_F(ConfigurationLoading, ADownloadThatMissesItsTimeIsDroppedAndTellsNothingMore) {
    PublishTablesIn("late");
    answer = PlayableTables;
    Launch();
    // One frame counts as ten seconds, past the limit of five, while the server is still in its
    // 300 ms of real sleep.
    Load(10);
    // The answer comes while the game runs on.
    for (int frame = 0; frame < 60; ++frame, std::this_thread::sleep_for(10ms)) scheduler.Step(0);
    EXPECT_EQ(Tables().enemies.at(0).id, "baked");
    EXPECT_THAT(log.lines, Contains(HasSubstr("download failed (Timeout)")));
    EXPECT_THAT(log.lines, testing::Not(Contains(HasSubstr("[ConfigDownload] Config downloaded"))));
}

TEST_F(ConfigurationLoading, FetchedSettingsChangeOnlyTheirKeysAndOutliveTheNetwork) {
    addresses.remoteSettings = server + "/answer";
    // A section may come as an object or as a text that holds JSON, as updateConfig does here.
    answer = R"({"energyConfig": {"gemCost": 7}, "updateConfig": "{\"forceUpdateBuildNumber\": 9}", "remoteTest": true,
        "profileConfig": {"nameMaxLength": 99}})";
    Launch();
    // Taken before Load and read after it: the settings are changed in place, so a reference held
    // since the launch sees the fetched values.
    const EnergyConfig& energy = Settings().energyConfig;
    Load();
    EXPECT_EQ(energy.gemCost, 7);
    EXPECT_EQ(energy.maxEnergy, 60);
    EXPECT_EQ(Settings().updateConfig.forceUpdateBuildNumber, 9);
    EXPECT_TRUE(Settings().remoteTesting);
    EXPECT_EQ(Settings().profileConfig.nameMaxLength, ProfileConfig().nameMaxLength);

    // The new run gets an answer it can't read, and its scope is new too, so the 7 can only come
    // from what the first run left in the data folder.
    answer = "garbage";
    Launch();
    Load();
    EXPECT_EQ(Settings().energyConfig.gemCost, 7);
}

TEST_F(ConfigurationLoading, LocalOverridesWinAndABadValueIsRefusedAlone) {
    addresses.remoteSettings = server + "/answer";
    answer =
        R"({"energyConfig": {"maxEnergy": 1}, "rateUsMinChapter": 7, "updateConfig": {"softUpdateBuildNumber": 3, "iosStoreUrl": []},
        "revivalPackConfig": {"minLevel": -5}, "autoPlayConfig": {"unlockChapter": 4}})";
    Launch();
    // Set between Launch and Load, so that the override is known before the fetched values are
    // applied.
    scope->Get<ConfigurationSource>().localOverrideConfigNames = {"energyConfig", "rateUsMinChapter"};
    Load();
    // The shipped file's value, not the fetched 1, since the section is kept local.
    EXPECT_EQ(Settings().energyConfig.maxEnergy, 60);
    // Naming this key among the overrides does not hold back its fetched value.
    EXPECT_EQ(Settings().rateUsMinChapter, 7);
    // One bad field, the list given for iosStoreUrl, costs the section its good field as well.
    EXPECT_EQ(Settings().updateConfig.softUpdateBuildNumber, 0);
    EXPECT_NE(Settings().revivalPackConfig.minLevel, -5);
    EXPECT_EQ(Settings().autoPlayConfig.unlockChapter, 4);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.warnings, Contains(AllOf(HasSubstr("Refused updateConfig: "), HasSubstr("iosStoreUrl"))));
}

// A text that is no JSON at all stops the applying at its key: the keys before it are in, it and those after it keep
// what they had.
TEST_F(ConfigurationLoading, ASectionThatIsNoJsonStopsTheApplyingAtItsKey) {
    addresses.remoteSettings = server + "/answer";
    // The text of updateConfig breaks off after the colon, so it can't be parsed at all. That is a
    // harder failure than a field of the wrong type, which refuses one section and lets the rest
    // go on.
    answer = R"({"energyConfig": {"maxEnergy": 66}, "updateConfig": "{\"softUpdateBuildNumber\": ",
        "autoPlayConfig": {"unlockChapter": 4}})";
    Launch();
    Load();
    EXPECT_EQ(Settings().energyConfig.maxEnergy, 66);
    EXPECT_EQ(Settings().updateConfig.softUpdateBuildNumber, 0);
    EXPECT_NE(Settings().autoPlayConfig.unlockChapter, 4);
    // Told as an error, whereas a refused section is told as a warning.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Failed to apply remote config values: ")));
}

// A section that can't be taken is refused alone, and the answer that held it is no good one to start from later.
TEST_F(ConfigurationLoading, ASectionOfTheWrongKindOrWithAGapIsRefusedAloneAndTheLastGoodAnswerStands) {
    addresses.remoteSettings = server + "/answer";
    // A whole and good answer comes first, so that the data folder holds 77 for the runs without a
    // network below.
    answer = R"({"energyConfig": {"maxEnergy": 77}})";
    Launch();
    Load();
    ASSERT_EQ(Settings().energyConfig.maxEnergy, 77);

    // The expected maxEnergy is 66 where some other section is at fault. In the last case the null
    // gemCost spoils energyConfig itself, which then falls back to the shipped 60 and not to the
    // 77 kept earlier.
    const struct {
        std::string answer;
        int maxEnergy;
    } cases[] = {
        {R"({"ftueConfig": [1], "energyConfig": {"maxEnergy": 66}})", 66},
        {R"({"ftueConfig": {"entries": null}, "energyConfig": {"maxEnergy": 66}})", 66},
        {R"({"timedEventsConfig": {"anchors": [{"anchor_id": "A", "event_type": "wheel", "duration_seconds": "a day"}]},
            "energyConfig": {"maxEnergy": 66}})",
         66},
        {R"({"energyConfig": {"maxEnergy": 66}, "updateConfig": {"softUpdateBuildNumber": 0.5}})", 66},
        {R"({"energyConfig": {"maxEnergy": 66, "gemCost": null}, "rateUsMinChapter": 9})", 60},
    };
    for (const auto& [refused, maxEnergy] : cases) {
        SCOPED_TRACE(refused);
        answer = refused;
        log.warnings.clear();
        Launch();
        Load();
        EXPECT_EQ(Settings().energyConfig.maxEnergy, maxEnergy);
        if (refused.find("rateUsMinChapter") != std::string::npos) EXPECT_EQ(Settings().rateUsMinChapter, 9);
        // Exactly one warning: the sections beside the refused one must raise none.
        EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("Refused ")));
        EXPECT_THAT(log.errors, IsEmpty());

        // Without the network, the last answer that was taken whole is the one that stands.
        addresses.remoteSettings = "http://127.0.0.1:1/settings";
        Launch();
        Load();
        // Neither 66 nor 60: an answer with a refused section was used for its own run but did not
        // replace the kept one.
        EXPECT_EQ(Settings().energyConfig.maxEnergy, 77);
        // Put back for the next case, which has to reach the server again.
        addresses.remoteSettings = server + "/answer";
    }
}

// An answer that comes after its time serves the next start, if that start would take it whole.
TEST_F(ConfigurationLoading, ALateAnswerIsKeptForTheNextStartOnlyWhenEverySectionOfItFits) {
    // What a start without an answer should show: the shipped 60 at first, then whatever the round
    // before left behind.
    int kept = 60;
    for (const auto& [late, next] : {std::pair(R"({"energyConfig": {"maxEnergy": 66}})", 66),
                                     std::pair(R"({"energyConfig": {"maxEnergy": 55}, "ftueConfig": [1]})", 66)}) {
        SCOPED_TRACE(late);
        addresses.remoteSettings = server + "/late";
        answer = late;
        Launch();
        // The time limit passes at once in game time, so the loading ends before the server has
        // answered.
        Load(10);
        EXPECT_EQ(Settings().energyConfig.maxEnergy, kept) << "the start that waited has what was kept before";
        // The answer comes while the game runs on.
        for (int frame = 0; frame < 100; ++frame, std::this_thread::sleep_for(10ms)) scheduler.Step(0);

        // With nothing to reach, this start can show only what was kept. The first late answer
        // gives 66; the second holds a bad ftueConfig, so its 55 is dropped and 66 stays.
        addresses.remoteSettings = "http://127.0.0.1:1/settings";
        Launch();
        Load();
        EXPECT_EQ(Settings().energyConfig.maxEnergy, next);
        kept = next;
    }
}

TEST_F(ConfigurationLoading, SettingsThatWouldStopATimerOrACapAreRefusedWhole) {
    addresses.remoteSettings = server + "/answer";
    // Zero, negative and huge values, one section at a time. The second also carries a valid
    // gemCost of 7, which must not be taken on its own.
    for (const char* energy :
         {R"({"maxEnergy": 0})", R"({"gemCost": 7, "maxEnergy": -5})", R"({"maxEnergy": 2147483647})",
          R"({"refreshIntervalSeconds": 0})", R"({"refreshIntervalSeconds": -720})"}) {
        // Each answer has a second bad section and one good key as well, to show that refusals
        // don't reach beyond their own section.
        answer = fmt::format(R"({{"energyConfig": {}, "revivalPackConfig": {{"tier2Threshold": -1}},
            "rateUsMinChapter": 7}})",
                             energy);
        log.warnings.clear();
        Launch();
        Load();
        const EnergyConfig& applied = Settings().energyConfig;
        // All three fields stand as if no energyConfig had come: 60 from the shipped file and the
        // defaults for the other two.
        EXPECT_EQ(std::tuple(applied.maxEnergy, applied.refreshIntervalSeconds, applied.gemCost),
                  std::tuple(60, EnergyConfig().refreshIntervalSeconds, EnergyConfig().gemCost))
            << energy;
        EXPECT_GE(Settings().revivalPackConfig.tier2Threshold, 0);
        EXPECT_EQ(Settings().rateUsMinChapter, 7);
        EXPECT_THAT(Warnings(),
                    ElementsAre(HasSubstr("Refused energyConfig: "), HasSubstr("Refused revivalPackConfig: ")));
    }
    // Values near the edges that are still accepted: 9999 passes where 2147483647 was refused, and
    // an interval of 1 passes where 0 was refused.
    answer = R"({"energyConfig": {"maxEnergy": 9999, "refreshIntervalSeconds": 1}})";
    Launch();
    Load();
    EXPECT_EQ(std::pair(Settings().energyConfig.maxEnergy, Settings().energyConfig.refreshIntervalSeconds),
              std::pair(9999, 1));
}

} // namespace

} // namespace vg
