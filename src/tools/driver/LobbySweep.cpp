#include "tools/driver/LobbySweep.h"

#include "base/Error.h"
#include "base/container/Scope.h"
#include "base/time/DateTime.h"
#include "config/remote/RemoteConfig.h"
#include "core/text/LocalizationService.h"
#include "core/time/ITimestampProvider.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScreenSpace.h"
#include "liveops/core/InterleavingTimedEventsScheduler.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Finger.h"
#include "tools/driver/LobbyCommands.h"
#include "tools/driver/ScriptLine.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace vg {
namespace {

/// Long enough for a popup or a screen to open, or for the next popup to come after one closes, and for the checks that
/// run every few frames to see it whole.
constexpr float SettleSeconds = 1.5f;
/// A chain of popups longer than this doesn't end.
constexpr int MostCloses = 8;
/// It starts a battle, and no popup waits behind it.
constexpr std::string_view PlayButton = "playButton";

/// How far ahead the fullest days are looked for: every window of the shipped schedule repeats well within it.
constexpr int DaysLookedAhead = 365;
/// What each stretch of days must cross. A race of the arena of kills runs on six days of every seven, so that any
/// week holds one.
constexpr std::string_view KindsToCross[] = {"lto", "veilgate_board", "forest_trail"};

/// Each fault once, with where it was first seen and how often.
struct Fault {
    std::string what;
    std::string where;
    int times = 1;
};

class LobbySweep final {
public:
    explicit LobbySweep(Driver& driver) : _driver(driver) {}

    void Walk(const DateTime& day);
    void ThrowFaults();

private:
    std::vector<std::string> LobbyButtons();
    /// Whether it opened a popup. A button that has gone by now is passed over.
    bool Visit(const std::string& button);
    void CloseEveryPopup();
    const Node* BiggestControlIn(const Node& popup);
    void ComeHome();
    bool IsHome();
    std::optional<Vec2> TapPointOf(std::string_view query);
    void Note(const std::string& where, const std::exception& error);
    /// After a fault, from a fresh start on the same day.
    void Recover();

    Driver& _driver;
    std::string _day;
    std::vector<Fault> _faults;
};

void LobbySweep::Walk(const DateTime& day) {
    _day = day.ToString("yyyy-MM-dd");
    std::vector<std::string> buttons;
    try {
        AnswerLobby(_driver);
        // A tour may have left the player on another tab.
        ComeHome();
        buttons = LobbyButtons();
    } catch (const std::exception& error) {
        return Note("in the lobby", error);
    }
    int popups = 0;
    for (const std::string& button : buttons) {
        try {
            popups += Visit(button) ? 1 : 0;
        } catch (const std::exception& error) {
            Note("after a tap on " + button, error);
            Recover();
        }
    }
    _driver.Output() << fmt::format("{}: {} buttons, {} of them open popups\n", _day, buttons.size(), popups);
}

void LobbySweep::ThrowFaults() {
    if (_faults.empty()) return;
    std::string list;
    for (const Fault& fault : _faults)
        list += fmt::format("\n  {}: {} (seen {})", fault.where, fault.what,
                            fault.times == 1 ? "once" : fmt::format("{} times", fault.times));
    // The script names the player; these say on what phone and in which language the faults showed.
    const PixelSize window = _driver.GetHost().screen.WindowPixels();
    throw Error("the sweep in '{}' at {}x{} found these faults:{}",
                _driver.Root().Get<LocalizationService>().CurrentLanguageCode(), window.width, window.height, list);
}

std::vector<std::string> LobbySweep::LobbyButtons() {
    const ScreenReader reader = _driver.Reader();
    std::vector<std::string> buttons;
    for (const Node* control : reader.Tappables())
        if (control->Name() != PlayButton) buttons.push_back(reader.QueryFor(*control));
    return buttons;
}

bool LobbySweep::Visit(const std::string& button) {
    const auto point = TapPointOf(button);
    if (!point) return false;
    Finger(_driver).Tap(*point);
    _driver.RunSeconds(SettleSeconds);
    _driver.CheckScreen();
    const bool opened = _driver.Root().Get<PopupLoader>().FrontShowingPopup() != nullptr;
    CloseEveryPopup();
    ComeHome();
    return opened;
}

void LobbySweep::CloseEveryPopup() {
    const PopupLoader& popups = _driver.Root().Get<PopupLoader>();
    const Popup* backTried = nullptr;
    for (int closes = 0; const Popup* popup = popups.FrontShowingPopup(); ++closes) {
        const Node& node = popup->GetNode();
        if (closes == MostCloses) throw Error("'{}' doesn't close", node.Name());
        // Its close button, or else the back key, or else a tap on the biggest thing in it, as a player who is told
        // to tap anywhere.
        if (const auto point = TapPointOf(node.Name() + "/closeButton")) {
            Finger(_driver).Tap(*point);
        } else if (backTried != popup) {
            backTried = popup;
            Input& input = _driver.GetHost().input;
            input.FeedKey(Key::Escape, true);
            _driver.RunFrames();
            input.FeedKey(Key::Escape, false);
        } else if (const Node* biggest = BiggestControlIn(node)) {
            Finger(_driver).Tap(_driver.Reader().TapPoint(*biggest));
        }
        _driver.RunSeconds(SettleSeconds);
    }
}

const Node* LobbySweep::BiggestControlIn(const Node& popup) {
    const Node* biggest = nullptr;
    float biggestArea = 0;
    for (const Node* control : _driver.Reader().Tappables()) {
        const Vec2 size = VisibleScreenRect(*control).Size();
        if (control->IsInside(popup) && size.x * size.y > biggestArea) {
            biggest = control;
            biggestArea = size.x * size.y;
        }
    }
    return biggest;
}

void LobbySweep::ComeHome() {
    if (IsHome()) return;
    if (const auto point = TapPointOf("battleTab")) Finger(_driver).Tap(*point);
    AnswerLobby(_driver);
    if (!IsHome()) throw Error("there is no way back to the lobby from:\n{}", _driver.Reader().Describe());
}

bool LobbySweep::IsHome() {
    const std::vector<Node*> controls = _driver.Reader().Tappables();
    return std::ranges::count(controls, PlayButton, &Node::Name) > 0;
}

/// None while it is out of sight, covered or switched off.
std::optional<Vec2> LobbySweep::TapPointOf(std::string_view query) {
    const ScreenReader reader = _driver.Reader();
    for (const Node* node : reader.FindAll(query)) {
        try {
            return reader.TapPoint(*node);
        } catch (const Error&) {
            // Another of that name may be within reach.
        }
    }
    return std::nullopt;
}

void LobbySweep::Note(const std::string& where, const std::exception& error) {
    const auto known = std::ranges::find(_faults, std::string_view(error.what()), &Fault::what);
    if (known != _faults.end()) {
        ++known->times;
        return;
    }
    _faults.push_back({error.what(), fmt::format("{}, {}", _day, where)});
}

void LobbySweep::Recover() {
    try {
        _driver.Restart();
        AnswerLobby(_driver);
    } catch (const std::exception& error) {
        Note("starting again", error);
    }
}

/// The first of the `days` days in a row, from `from` on, on which the schedule opens the most: those that cross a
/// window of every kind in `KindsToCross`, and of them the stretch with the most windows open, day by day.
DateTime FullestStretch(const RemoteConfig& remote, DateTime from, int days) {
    const InterleavingTimedEventsScheduler schedule(remote);
    std::vector<std::string> types;
    for (const TimedEventAnchor& anchor : remote.timedEventsConfig.anchors)
        if (std::ranges::find(types, anchor.GetCompositeEventType()) == types.end())
            types.push_back(anchor.GetCompositeEventType());
    // For each day, which kinds are open and how many windows.
    struct Day {
        std::vector<bool> kinds;
        int windows = 0;
    };
    std::vector<Day> calendar;
    for (int day = 0; day < DaysLookedAhead + days; ++day) {
        Day& open = calendar.emplace_back(Day{std::vector<bool>(std::size(KindsToCross))});
        for (const std::string& type : types) {
            if (schedule.Resolve(type, from.AddDays(day)).state != EventState::Active) continue;
            ++open.windows;
            for (std::size_t kind = 0; kind < std::size(KindsToCross); ++kind)
                if (type.starts_with(KindsToCross[kind])) open.kinds[kind] = true;
        }
    }
    std::pair<int, int> best{-1, -1};
    int bestStart = 0;
    for (int start = 0; start < DaysLookedAhead; ++start) {
        std::vector<bool> crossed(std::size(KindsToCross));
        int windows = 0;
        for (int day = start; day < start + days; ++day) {
            windows += calendar[static_cast<std::size_t>(day)].windows;
            for (std::size_t kind = 0; kind < crossed.size(); ++kind)
                if (calendar[static_cast<std::size_t>(day)].kinds[kind]) crossed[kind] = true;
        }
        if (const std::pair score{static_cast<int>(std::ranges::count(crossed, true)), windows}; score > best) {
            best = score;
            bestStart = start;
        }
    }
    if (days >= 7 && best.first < static_cast<int>(std::size(KindsToCross)))
        throw Error("no {} days in a row of the coming year cross an offer, a board and the trail", days);
    return from.AddDays(bestStart);
}

} // namespace

void SweepLobby(Driver& driver, const ScriptLine& line) {
    driver.WaitUntilReady();
    ManualClock& clock = driver.GetHost().Clock();
    if (line.ArgumentCount() > 1 && line.Switch(1, "fullest", "today")) {
        const DateTime start = FullestStretch(driver.Root().Get<RemoteConfig>(), clock.UtcNow(), line.Count(0));
        driver.Output() << fmt::format("The fullest {} days begin on {}\n", line.Count(0),
                                       start.ToString("yyyy-MM-dd"));
        if (start > clock.UtcNow()) driver.Restart([&clock, start] { clock.Advance(start - clock.UtcNow()); });
    }
    const DateTime first = clock.UtcNow();
    LobbySweep sweep(driver);
    for (int day = 0; day < line.Count(0, 1); ++day) {
        // The rest of the day goes by while the game is closed, on the boot clock as on the calendar: the game keeps
        // its own time, which a calendar set forward alone doesn't move.
        if (day > 0) driver.Restart([&clock, next = first.AddDays(day)] { clock.Advance(next - clock.UtcNow()); });
        sweep.Walk(driver.Root().Get<ITimestampProvider>().GetUtcNow());
    }
    sweep.ThrowFaults();
}

} // namespace vg
