#include "tools/driver/Monkey.h"

#include "base/Error.h"
#include "engine/scene/Node.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Finger.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float StrayChance = 0.08f;
constexpr float LongestDrag = 900;
constexpr float MostNotches = 10;
constexpr int LongestKeyFrames = 30;
/// Many pauses are too short for any animation, which is where double taps do their damage.
constexpr float HasteChance = 0.3f;
constexpr int LongestPauseFrames = 40;

constexpr Key Keys[]{Key::W,      Key::A,      Key::Down,  Key::Right,     Key::Space,
                     Key::Escape, Key::Escape, Key::Enter, Key::Backspace, Key::Paste};
constexpr std::string_view Texts[]{"a", "Zed9", " ", "<size=400>", "{0}", "日本語", "\xff\xfe", "WWWWWWWWWWWWWWWWWWWW"};

/// Buttons that lead towards the lobby, the surest first.
constexpr std::string_view Exits[]{"quitButton", "confirmButton", "closeButton", "claimButton",
                                   "skipButton", "backButton",    "battleTab",   "pauseButton"};
/// The wrong button is the way out of some places, such as a question whose 'close' leads back to where it came from.
constexpr float DetourChance = 0.3f;
/// Enough to sit out a whole chapter that can't be left, such as the tutorial's.
constexpr int MostTries = 4000;
constexpr float SecondsBetweenTries = 0.5f;

bool Offers(const std::vector<Node*>& controls, std::string_view name) {
    return std::ranges::count(controls, name, &Node::Name) > 0;
}

/// The pause popup's continue button, when the popup has no way to quit.
const Node* PauseWithNoWayOut(const std::vector<Node*>& controls) {
    for (const Node* control : controls)
        if (control->Name() == "continueButton")
            for (const Node* above = control->Parent(); above; above = above->Parent())
                if (above->Name() == "Popup_Pause") {
                    const Node* quit = above->TryFind("quitButton");
                    return quit && quit->IsActiveSelf() ? nullptr : control;
                }
    return nullptr;
}

} // namespace

void Monkey::Fidget() {
    using Action = void (Monkey::*)();
    constexpr std::pair<float, Action> Rarer[]{
        {0.08f, &Monkey::Drag}, {0.06f, &Monkey::PressKey}, {0.03f, &Monkey::Scroll}, {0.02f, &Monkey::Type}};

    Random& dice = _driver.Dice();
    const auto* rare = std::ranges::find_if(Rarer, [&dice](const auto& row) { return dice.Chance(row.first); });
    (this->*(rare == std::end(Rarer) ? &Monkey::Tap : rare->second))();
    if (!dice.Chance(HasteChance)) _driver.RunFrames(dice.Range(0, LongestPauseFrames));
}

void Monkey::GoHome() {
    _isPlayingOut = false;
    // The lobby is free for a moment between two things that it puts up, so it has to be found free twice.
    for (int tries = 0, timesHome = 0; timesHome < 2; ++tries) {
        if (tries == MostTries) throw Error("there is no way back to the lobby from:\n{}", _driver.Reader().Describe());
        timesHome = IsHome() ? timesHome + 1 : 0;
        if (timesHome == 0) TryAnExit();
        _driver.RunSeconds(SecondsBetweenTries);
    }
}

Vec2 Monkey::PickPoint() {
    Random& dice = _driver.Dice();
    const ScreenReader reader = _driver.Reader();
    const std::vector<Node*> controls = reader.Tappables();
    if (controls.empty() || dice.Chance(StrayChance))
        return _driver.GetHost().screen.Size() * Vec2{dice.Value(), dice.Value()};
    return reader.TapPoint(*dice.Pick(controls));
}

void Monkey::Tap() { Finger(_driver).Tap(PickPoint()); }

void Monkey::Drag() {
    const Vec2 from = PickPoint();
    Finger(_driver).Drag(from, _driver.Dice().InsideUnitCircle() * LongestDrag);
}

void Monkey::Scroll() {
    Input& input = _driver.GetHost().input;
    input.FeedPointerMove(PickPoint());
    input.FeedWheel(_driver.Dice().InsideUnitCircle() * MostNotches);
    _driver.RunFrames();
}

void Monkey::PressKey() {
    const Key key = _driver.Dice().Pick(Keys);
    _driver.GetHost().input.FeedKey(key, true);
    _driver.RunFrames(_driver.Dice().Range(1, LongestKeyFrames));
    _driver.GetHost().input.FeedKey(key, false);
}

void Monkey::Type() {
    _driver.GetHost().input.FeedText(_driver.Dice().Pick(Texts));
    _driver.RunFrames();
}

bool Monkey::IsHome() {
    const std::vector<Node*> controls = _driver.Reader().Tappables();
    return Offers(controls, "playButton") && Offers(controls, "battleTab");
}

void Monkey::TryAnExit() {
    const ScreenReader reader = _driver.Reader();
    const std::vector<Node*> controls = reader.Tappables();
    // A battle that can't be left, such as the tutorial's, only ends by being played out, so stop pausing it.
    if (const Node* resume = PauseWithNoWayOut(controls)) {
        _isPlayingOut = true;
        return Finger(_driver).Tap(reader.TapPoint(*resume));
    }
    if (!_driver.Dice().Chance(DetourChance))
        for (const std::string_view name : Exits) {
            // Once the game plays the battle, pausing it only holds the way home up.
            if (name == "pauseButton" && _isPlayingOut) continue;
            if (const auto exit = std::ranges::find(controls, name, &Node::Name); exit != controls.end())
                return Finger(_driver).Tap(reader.TapPoint(**exit));
        }
    Tap();
}

} // namespace vg
