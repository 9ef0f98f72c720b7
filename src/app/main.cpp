#include "app/App.h"
#include "app/StartFailure.h"
#include "base/container/Scope.h"
#include "base/files/AssetFiles.h"
#include "config/InstallConfig.h"
#include "config/tables/SheetDatabase.h"
#include "core/boot/AppVersion.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/WindowHost.h"
#include "engine/text/FontSet.h"
#include "platform/ShaderWarmupService.h"

#include <CLI/CLI.hpp>
#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <future>
#include <memory>
#include <optional>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

/// A signal ends the game between two frames like any other quit, so that nothing is lost.
void CatchStopSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopRequested = 1; });
    std::signal(SIGPIPE, SIG_IGN);
}

/// False when the game couldn't start: why is on stderr and, where the window opened, in it.
bool Play(vg::AppOptions options) {
    if (options.dataFolder.empty()) options.dataFolder = vg::DataFolder::DefaultPath("veilgate");
    // Opening the window and reading the tables each take a good part of the launch, and neither needs the other. The
    // first start takes the tables from here; a restart, long after, reads them itself.
    auto tables = std::make_shared<std::future<vg::SheetDatabase>>(std::async(std::launch::async, [] {
        vg::SheetDatabase loaded = vg::LoadShippedTables(vg::AssetFiles());
        // What the text was read into is free again, but in memory of this thread's own, which the main thread won't
        // reuse: give it back.
        malloc_trim(0);
        return loaded;
    }));
    // The warm-up's first frame draws every letter there is, and the distance fields of glyphs take a while: they too
    // are worked out meanwhile.
    auto fields = std::make_shared<std::future<vg::FontSet::Fields>>(std::async(std::launch::async, [] {
        vg::AssetFiles assets;
        vg::FontSet::Fields worked = vg::FontSet::WorkOutFields(assets, vg::ShaderWarmupService::Characters(assets));
        malloc_trim(0);
        return worked;
    }));
    options.customize = [tables, fields](vg::Scope& root) {
        if (tables->valid()) vg::InstallTablesLoadedAhead(root, std::move(*tables));
        if (fields->valid()) root.Get<vg::FontSet>().TakeFieldsAhead(std::move(*fields));
    };
    // Without a window, the line on stderr is all that can be said.
    vg::WindowHost host("Veilgate");
    const std::string dataFolder = options.dataFolder;
    std::optional<vg::App> app;
    try {
        app.emplace(host, std::move(options));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "veilgate: %s\n", error.what());
        vg::ShowStartFailure(host, error, dataFolder, [] { return stopRequested != 0; });
        return false;
    }
    while (!host.IsQuitting()) {
        app->RunFrame();
        if (stopRequested) host.Quit();
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    vg::AudioDevice::QuietLibraries();
    vg::AppOptions options;
#ifdef VEILGATE_DEVELOPER_TOOLS
    options.developerTools = true;
#endif
    CLI::App commandLine("Veilgate: hold the line, one gate after another.");
    commandLine.add_option("--data-dir", options.dataFolder, "Where saves, settings and the log are kept");
    commandLine.add_flag("--verbose", options.verbose, "Print the log");
    commandLine.set_version_flag("--version", "Veilgate " + std::string(vg::AppVersion()));
    CLI11_PARSE(commandLine, argc, argv);

    CatchStopSignals();
    // The heap maps blocks of 128 KiB and more on their own, but raises that size, and the free room it keeps with it,
    // to the largest mapped block freed so far. Once a scene's atlas pages and vertices had gone, blocks as large were
    // cut from the heap and stayed resident, and every later battle took more memory than the first. Held at its first
    // value, a large block goes back as it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    try {
        return Play(std::move(options)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "veilgate: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
