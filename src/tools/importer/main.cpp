#include "base/files/Files.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "config/tables/SheetDatabaseSo.h"
#include "tools/importer/SheetReader.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace vg {
namespace {

struct Options {
    std::string assetsFolder;
    std::string tablesFile;
    std::string fallbacksFile;
    std::string liveEventsFolder;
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
    auto source = FromJsonText<ConfigurationSource>(*text, path);
    source.sourceType = ConfigSourceType::Sheet; // Wherever the game looks first, it needs baked tables.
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

bool Import(const Options& options) {
    SheetDatabaseSo tables;
    SheetReader reader(tables, ReadSource(options.assetsFolder), options.assetsFolder + "/sheets", options.tablesFile);
    if (!reader.ReadAll() || !reader.SaveToLocalFile()) return false;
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
    app.add_option("output", options.tablesFile, "The JSON file to write")->required();
    app.add_option("--reward-fallbacks", options.fallbacksFile,
                   "Also write the remote setting rewardFallbackConfig here");
    app.add_option("--live-events", options.liveEventsFolder,
                   "Also write the remote settings of the live events that have a document, one file each, here")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--verbose", options.verbose, "Print the lines that the import writes of the tables it reads");
    CLI11_PARSE(app, argc, argv);

    const vg::ConsoleLog log(options.verbose);
    bool succeeded = false;
    vg::RunLogged("CONFIG", [&] { succeeded = vg::Import(options); });
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
