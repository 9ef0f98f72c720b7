#pragma once

#include "backend/server/LocalGameServer.h"
#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "engine/host/HeadlessHost.h"
#include "tools/driver/ScreenReader.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>

namespace vg {

class App;
class Scope;

/// How a scripted run starts: its data folder, its seed and clock, the window's size and how strict it is.
struct DriverOptions {
    /// When empty, a fresh folder that is removed afterwards.
    std::string dataFolder;
    std::uint64_t seed = 1;
    ManualClock clock = ManualClock();
    PixelSize window{720, 1280};
    bool verbose = false;
    /// For runs on damaged files: logged errors, bad texts and covered controls fail nothing.
    bool allowErrors = false;
    /// The language that the game starts in, as a code such as "en"; when empty, the one that the saves hold.
    std::string language;
    /// Runs at every start of the game, after its own registrations: to swap a service, as a bench does.
    std::function<void(Scope&)> customize = {};
};

/// Plays the real game from a script, with no window and on virtual time. The commands are in Commands.cpp.
class Driver final : private LogSink {
public:
    /// What commands print goes to `output`.
    Driver(DriverOptions options, std::ostream& output);
    ~Driver() override;

    /// Plays lines as they come, then closes the game. The error of a failed step begins with `name` and the line.
    void Play(std::istream& script, std::string_view name);
    void Execute(std::string_view line);

    // For commands

    /// Starts the game if it isn't running yet.
    App& Game();
    Scope& Root();
    ScreenReader Reader();
    HeadlessHost& GetHost() { return _host; }
    std::ostream& Output() { return _output; }
    /// A stream of its own, so that the script's dice don't disturb the game's.
    Random& Dice() { return _dice; }

    /// From now on the game's consent banner asks the script, as it asks a player. Until then every start finds the
    /// banner answered, as for a player who accepted at an earlier start.
    void AskForConsent() { _answersConsent = false; }

    /// The game starts with no menu, as a developer opens the battle scene by itself. Only before it has started.
    void StartWithoutMenu();
    bool HasMenu() const { return !_withoutMenu; }

    void SetAutoPlay(bool isOn) { _isAutoPlaying = isOn; }
    bool IsAutoPlaying() const { return _isAutoPlaying; }
    /// Closes the game and starts it again, with the same data folder and clock; `whileClosed` runs in between.
    void Restart(const std::function<void()>& whileClosed = {});
    /// Holds for this game and every restart of it.
    void SetServerTrouble(LocalGameServer::Trouble trouble);
    /// After a restart, which builds a new server.
    void ApplyServerTrouble();
    /// Copies a folder of saves in, before the game has started.
    void UseSaves(const std::string& folder);
    /// From now on an error that says `words` is no fault, but the run fails unless one comes before the next
    /// expectation or the end.
    void ExpectError(std::string words);

    /// All waiting throws as soon as the game logs an error, shows a bad text or covers a control.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until `attempt` no longer throws. When the time is up, its last error stands.
    void Retry(float seconds, const std::function<void()>& attempt);
    /// Runs frames until the boot sequence has ended.
    void WaitUntilReady();
    /// Throws when a text in sight is bad, or a button has been covered or a popup's part out of its place for a while.
    /// Waiting checks every few frames by itself.
    void CheckScreen();

private:
    /// Throws once the same fault has been seen since at least half a second ago.
    void Last(std::optional<std::pair<std::string, int>>& since, const std::optional<ScreenReader::Misfit>& seen);
    void Write(LogLevel level, std::string_view line) override;
    void ThrowLoggedError();
    void CheckExpectedErrorCame();

    DriverOptions _options;
    std::ostream& _output;
    Guard _removeDataFolder;
    std::mutex _errorMutex;
    std::string _errors;
    std::string _expectedError;
    bool _hasExpectedErrorCome = true;
    Random _dice;
    HeadlessHost _host;
    std::unique_ptr<App> _app;
    int _framesSinceCheck = 0;
    int _frames = 0;
    /// The part of a popup that was last seen out of its place, and the frame since which it has been.
    std::optional<std::pair<std::string, int>> _misfit;
    /// The same of a button that was last seen partly covered.
    std::optional<std::pair<std::string, int>> _cover;
    bool _isAutoPlaying = false;
    bool _answersConsent = true;
    bool _withoutMenu = false;
    LocalGameServer::Trouble _serverTrouble;
};

} // namespace vg
