#include "base/files/DataFolder.h"
#include "base/files/Files.h"
#include "base/log/GameLogger.h"
#include "base/records/Json.h"
#include "base/records/Records.h"
#include "config/tables/SheetDatabaseSo.h"
#include "tools/importer/SheetReader.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace vg {
namespace {

struct Options {
    std::string assetsFolder;
    std::string tablesFile;
    std::string fallbacksFile;
    std::string liveEventsFolder;
    /// Read alone, into the tables of the file, where the import reads all of them otherwise.
    std::vector<std::string> tables;
    bool verbose = false;
};

class ConsoleLog final : public LogSink {
public:
    explicit ConsoleLog(bool verbose) : _verbose(verbose) {}

    void Write(LogLevel level, std::string_view line) override {
        if (_verbose || level != LogLevel::Info) fmt::print(stderr, "{}\n", line);
    }

private:
    bool _verbose;
};

ConfigurationSource ReadSource(const std::string& assetsFolder) {
    const std::string path = assetsFolder + "/config/ConfigurationSource.json";
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw Error("there is no {}", path);
    // Wherever the game looks first, it needs baked tables, so the asset's type, which this build may not know, is
    // not read.
    Json json = Json::Parse(*text, path);
    if (json.IsObject()) (void)json.Remove("sourceType");
    auto source = FromJson<ConfigurationSource>(json, path);
    source.sourceType = ConfigSourceType::Sheet;
    return source;
}

/// The variants of an event, when it has any.
template <class Section, class Config> std::optional<Section> Variants(std::vector<Config> features) {
    return features.empty() ? std::nullopt : std::optional(Section{std::move(features)});
}

/// Writes each live-event section whose document reads as the remote setting's file of that name. A section without
/// a document, or whose document fails, which is logged, keeps its file.
void WriteLiveEvents(const SheetDatabaseLoader& loader, const std::string& folder) {
    const auto write = [&](std::string_view section, const auto& config) {
        if (config) ReplaceFile(fmt::format("{}/{}.json", folder, section), ToJsonText(*config));
    };
    write("veilgateBoardConfig", Variants<ZadireduEventRemoteConfig>(loader.ReadZadireduEvent()));
    write("forestTrailEventConfig", Variants<TreasureHuntEventRemoteConfig>(loader.ReadTreasureHuntEvent()));
    write("itemWheelConfig", loader.ReadItemWheel());
    write("seasonPassConfig", loader.ReadSeasonPass());
    write("timedEventsConfig", loader.ReadTimedEventsConfig());
    write("limitedTimeOfferSlotConfig", loader.ReadLimitedTimeOfferSlotConfig());
    write("limitedTimeOfferDefinitionConfig", loader.ReadLimitedTimeOfferDefinitionConfig());
    write("limitedTimeOfferAttachmentConfig", loader.ReadLimitedTimeOfferAttachmentConfig());
    write("chapterPackConfig", loader.ReadChapterPack());
    write("piggyBankConfig", loader.ReadPiggyBankConfig({}));
    write("rushArenaConfig", loader.ReadRushArenaConfig());
    write("pvpArenaConfig", loader.ReadPvpArenaConfig({}));
}

/// Reads the tables named, each alone, into those the file holds already, and saves them: a table whose sheet fails
/// keeps its rows. A file that is there but doesn't read is left as it is.
bool ReadAlone(SheetReader& reader, const Options& options) {
    if (std::filesystem::exists(options.tablesFile) && !reader.TryLoadFromLocalFile()) return false;
    bool succeeded = true;
    for (const std::string& table : options.tables) succeeded &= reader.Read(table);
    return reader.Save() && succeeded;
}

bool Import(const Options& options) {
    SheetDatabaseSo tables;
    SheetReader reader(tables, ReadSource(options.assetsFolder), options.assetsFolder + "/sheets", options.tablesFile);
    if (!options.tables.empty()) return ReadAlone(reader, options);
    if (!reader.ReadAll() || !reader.Save()) return false;
    if (!options.liveEventsFolder.empty()) WriteLiveEvents(reader.Loader(), options.liveEventsFolder);
    if (options.fallbacksFile.empty()) return true;

    const auto fallbacks = reader.Loader().ReadRewardFallbackConfig();
    if (fallbacks) ReplaceFile(options.fallbacksFile, ToJsonText(*fallbacks));
    return fallbacks.has_value();
}

} // namespace
} // namespace vg

int main(int argc, char** argv) {
    vg::Options options;
    CLI::App app("Bakes the game's tables from its sheets.");
    app.add_option("assets", options.assetsFolder, "The assets folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", options.tablesFile,
                   "The JSON file to write; without one, database.json in the game's data folder");
    app.add_option("--reward-fallbacks", options.fallbacksFile,
                   "Also write the remote setting rewardFallbackConfig here");
    app.add_option("--live-events", options.liveEventsFolder,
                   "Also write the remote settings of the live events that have a document, one file each, here")
        ->check(CLI::ExistingDirectory);
    std::vector<std::string> names;
    for (const std::string_view name : vg::SheetDatabaseLoader::TableNames()) names.emplace_back(name);
    app.add_option("--table", options.tables,
                   "Read only this table, such as \"enemies\", into the tables that the file holds, and write them "
                   "back; may be given again")
        ->check(CLI::IsMember(names))
        ->excludes(app.get_option("--live-events"), app.get_option("--reward-fallbacks"));
    app.add_flag("--verbose", options.verbose, "Print the lines that the import writes of the tables it reads");
    CLI11_PARSE(app, argc, argv);
    if (options.tablesFile.empty()) {
        options.tablesFile = vg::DataFolder::DefaultPath("veilgate") + "/database.json";
        std::filesystem::create_directories(std::filesystem::path(options.tablesFile).parent_path());
    }

    const vg::ConsoleLog log(options.verbose);
    bool succeeded = false;
    vg::RunLogged("CONFIG", [&] { succeeded = vg::Import(options); });
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
