/*
 * Steps the game through a script of text lines and turns logged errors, bad texts and misplaced
 * parts into exceptions. Play feeds lines to Execute, which hands them to RunCommand; commands
 * reach the game through Game, which builds the App on first use, and pass time through RunFrames.
 * Write gathers logged errors behind a mutex until ThrowLoggedError raises them after a frame or a
 * command. UseSaves and StartWithoutMenu must therefore come before anything that calls Game.
 */
#include "tools/driver/Driver.h"

#include "app/App.h"
#include "base/Error.h"
#include "base/container/Scope.h"
#include "base/files/AssetFiles.h"
#include "base/files/KeyValueSettings.h"
#include "base/math/Math.h"
#include "base/text/GuidSource.h"
#include "core/text/LocalizationService.h"
#include "core/text/StringTables.h"
#include "engine/scene/WorkSamples.h"
#include "tools/driver/BattleCommands.h"
#include "tools/driver/Commands.h"
#include "tools/driver/ScriptLine.h"
#include "ui/platform/ConsentBanner.h"

#include <algorithm>
#include <filesystem>
#include <istream>
#include <ostream>

namespace vg {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t DiceStream = 7;
/// Reading every text in every frame would take longer than the game itself.
constexpr int FramesBetweenChecks = 30;
/// Half a second, longer than any part takes to pop into its place.
constexpr int FramesAMisfitMayLast = 30;
constexpr float LongestBoot = 60;

int FramesIn(float seconds) { return RoundToInt(seconds / HeadlessHost::FrameSeconds); }

} // namespace

// The dice and the host read `_options`, not the moved-from parameter; that works because
// `_options` is declared before them.
Driver::Driver(DriverOptions options, std::ostream& output)
    : _options(std::move(options)),
      _output(output),
      _dice(_options.seed, DiceStream),
      _host(_options.seed, _options.clock) {
    _host.screen.Resize(_options.window);
    WorkSamples::SetRecording(true);
    // A folder that the caller named is kept; just the one made up here gets the guard that
    // deletes it.
    if (!_options.dataFolder.empty()) return;
    _options.dataFolder = fs::temp_directory_path() / ("veilgate-" + GuidSource().NewCompactGuid());
    // This guard is declared before `_app`, so it is destroyed after it: the game closes and saves
    // before its folder goes.
    _removeDataFolder = Guard([folder = _options.dataFolder] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
}

// Defined here because the header only forward-declares App, and unique_ptr needs the whole type
// to delete it.
Driver::~Driver() = default;

void Driver::Play(std::istream& script, std::string_view name) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            Execute(line);
        } catch (const std::exception& error) {
            // A failure in the third line of "a.txt" reads "a.txt:3: <the line>: <the reason>".
            // Blank lines count too.
            throw Error("{}:{}: {}: {}", name, number, line, error.what());
        }
    }
    // Closing saves everything, which can fail like any step.
    _app.reset();
    // Outside the try, so errors found on closing carry no script name or line.
    ThrowLoggedError();
    CheckExpectedErrorCame();
}

void Driver::Execute(std::string_view text) {
    const ScriptLine line(text);
    if (line.IsEmpty()) return;
    RunCommand(*this, line);
    _output.flush();
    ThrowLoggedError();
    // Tests `_app` instead of calling Game, which would start the game after a command that must
    // come before the start.
    if (_app) CheckScreen();
}

App& Driver::Game() {
    // The string is shared because copies of this function must all see it cleared after the first
    // start.
    if (!_app) {
        // The language is chosen once, as a player would in the settings; a restart keeps what the settings say.
        auto customize = [this, language = std::make_shared<std::string>(_options.language)](Scope& root) {
            if (!language->empty()) {
                // Remembered before anything reads a text, so that the first screen is already in that language.
                const std::vector<std::string> shipped = StringTables::ListLocales(root.Get<AssetFiles>());
                if (std::ranges::find(shipped, *language) == shipped.end())
                    throw Error("the game has no texts in '{}'", *language);
                root.Get<KeyValueSettings>().SetString(LocalizationService::LocaleSetting, *language);
                language->clear();
            }
            // An answer already in the saves is left as it is.
            if (auto& settings = root.Get<KeyValueSettings>(); _answersConsent && !ConsentBanner::HasAnswer(settings))
                ConsentBanner::AcceptAll(settings);
            if (_options.customize) _options.customize(root);
        };
        _app = std::make_unique<App>(_host, AppOptions{.dataFolder = _options.dataFolder,
                                                       // The driver prints every line itself, also those that
                                                       // come before the crash report takes any.
                                                       .verbose = false,
                                                       .developerTools = true,
                                                       .withoutMenu = _withoutMenu,
                                                       .customize = customize});
        ApplyServerTrouble();
        // This frame bypasses RunFrames: it isn't counted in `_frames`, and an error it logs waits
        // for the next ThrowLoggedError.
        _app->RunFrame();
    }
    return *_app;
}

Scope& Driver::Root() { return Game().Root(); }

void Driver::Restart(const std::function<void()>& whileClosed) {
    Game().Restart(whileClosed);
    ApplyServerTrouble();
    RunFrames();
}

void Driver::SetServerTrouble(LocalGameServer::Trouble trouble) {
    // Kept even with no game running, so that Game can apply it once it has built the App.
    _serverTrouble = trouble;
    if (_app) ApplyServerTrouble();
}

// The server calls of the boot only start with the first frame.
void Driver::ApplyServerTrouble() { _app->Root().Get<LocalGameServer>().SetTrouble(_serverTrouble); }

ScreenReader Driver::Reader() { return ScreenReader(Root().Fill<ScreenReader::Deps>()); }

void Driver::StartWithoutMenu() {
    if (_app) throw Error("the game has already started");
    _withoutMenu = true;
}

void Driver::UseSaves(const std::string& folder) {
    if (_app) throw Error("the game has already started");
    // The data folder could be someone's real one.
    if (fs::exists(_options.dataFolder) && !fs::is_empty(_options.dataFolder))
        throw Error("{} is not empty", _options.dataFolder);
    fs::create_directories(_options.dataFolder);
    fs::copy(folder, _options.dataFolder, fs::copy_options::recursive);
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (_isAutoPlaying) PlayBattleByItself(Root());
        Game().RunFrame();
        ++_frames;
        ThrowLoggedError();
        // The count carries over between calls, so five calls of RunFrames(6) lead to one check,
        // just as RunFrames(30) does.
        if (++_framesSinceCheck < FramesBetweenChecks) continue;
        _framesSinceCheck = 0;
        CheckScreen();
    }
}

void Driver::RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }

void Driver::Retry(float seconds, const std::function<void()>& attempt) {
    constexpr int FramesBetweenAttempts = 6;
    // With 60 frames to wait, attempts come at frames 0, 6 and so on to 54, and the last at 60. A
    // wait of 10 frames runs 12, as the steps aren't cut short.
    for (int left = FramesIn(seconds); left > 0; left -= FramesBetweenAttempts) {
        try {
            return attempt();
        } catch (const Error&) {
            // Not yet.
        }
        // Outside the try, so a logged error or a failed screen check in these frames ends the
        // wait at once.
        RunFrames(FramesBetweenAttempts);
    }
    attempt();
}

void Driver::WaitUntilReady() {
    Retry(LongestBoot, [this] {
        if (!Game().IsReady()) throw Error("the game is still loading");
    });
}

void Driver::Write(LogLevel level, std::string_view line) {
    if (_options.verbose) {
        // Indexed by the level's number, so the entries must keep the order of LogLevel.
        constexpr std::string_view marks[] = {"", "warning: ", "error: "};
        fmt::print(stderr, "{}{}\n", marks[static_cast<int>(level)], line);
    }
    if (level != LogLevel::Error || _options.allowErrors) return;
    const std::scoped_lock lock(_errorMutex);
    // The test for empty matters: an empty string is found in every line, so without it no error
    // would ever count. A match leaves the expectation in place, and later errors with the same
    // words pass too.
    if (!_expectedError.empty() && line.find(_expectedError) != std::string_view::npos) {
        _hasExpectedErrorCome = true;
        return;
    }
    _errors += fmt::format("\n  {}", line);
}

void Driver::ExpectError(std::string words) {
    // Must come before the lock, since it takes the same mutex, which isn't recursive.
    CheckExpectedErrorCame();
    const std::scoped_lock lock(_errorMutex);
    _expectedError = std::move(words);
    // With errors allowed, Write returns before it compares any words, so the expectation has to
    // count as met from the start.
    _hasExpectedErrorCome = _options.allowErrors;
}

void Driver::CheckExpectedErrorCame() {
    const std::scoped_lock lock(_errorMutex);
    if (!_hasExpectedErrorCome) throw Error("the game never logged the error that was expected: {}", _expectedError);
}

void Driver::CheckScreen() {
    if (_options.allowErrors) return;
    const ScreenReader reader = Reader();
    reader.CheckTexts();
    // A part that pops in may overshoot its place on its way for a moment, and a panel that slides in over a bar
    // crosses it: either counts once it has lasted.
    Last(_cover, reader.FindCovered());
    // The three searches share one slot, and the first that finds something fills it.
    auto misfit = reader.FindMisfit();
    if (!misfit) misfit = reader.FindWordsOutOfReach();
    if (!misfit) misfit = reader.FindBackdropShortOfTheWindow();
    Last(_misfit, misfit);
}

// Keeps the path of a fault and the frame it was first seen. Seen at frame 100 and again at 130,
// it has lasted 30 frames and throws; another path at 130 starts a new count there, and a check
// that finds nothing clears it.
void Driver::Last(std::optional<std::pair<std::string, int>>& since, const std::optional<ScreenReader::Misfit>& seen) {
    if (!seen || !since || since->first != seen->path)
        since = seen ? std::optional(std::pair(seen->path, _frames)) : std::nullopt;
    else if (const int frames = _frames - since->second; frames >= FramesAMisfitMayLast) {
        // Cleared before the throw, so that a caller who catches the error and goes on starts a
        // new count.
        since.reset();
        throw Error("{}, for {} frames", seen->message, frames);
    }
}

void Driver::ThrowLoggedError() {
    const std::scoped_lock lock(_errorMutex);
    // The exchange empties the list, so each error is thrown once.
    if (!_errors.empty()) throw Error("the game logged an error:{}", std::exchange(_errors, {}));
}

} // namespace vg
