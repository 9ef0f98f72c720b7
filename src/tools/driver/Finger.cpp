#include "tools/driver/Finger.h"

#include "tools/driver/Driver.h"

namespace vg {
namespace {

constexpr int DragFrames = 15;
constexpr int RestFrames = 12;

constexpr float StrayChance = 0.08f;
constexpr float DragChance = 0.08f;
constexpr float LongestStrayDrag = 900;
/// Some pauses are too short for any animation, which is where double taps do their damage.
constexpr int LongestPauseFrames = 40;

} // namespace

void Finger::Press(Vec2 point) {
    _driver.GetHost().input.FeedPointerMove(point);
    _driver.GetHost().input.FeedPointerButton(true);
    _driver.RunFrames();
}

void Finger::Release() {
    _driver.GetHost().input.FeedPointerButton(false);
    _driver.RunFrames();
}

void Finger::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Finger::Drag(Vec2 from, Vec2 offset) {
    Press(from);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        _driver.GetHost().input.FeedPointerMove(from + offset * (float(frame) / DragFrames));
        _driver.RunFrames();
    }
    _driver.RunFrames(RestFrames);
    Release();
}

void Finger::Fidget() {
    Random& dice = _driver.Dice();
    const ScreenReader reader = _driver.Reader();
    const std::vector<Node*> controls = reader.Tappables();
    const bool strays = controls.empty() || dice.Chance(StrayChance);
    const Vec2 point = strays ? _driver.GetHost().screen.Size() * Vec2{dice.Value(), dice.Value()}
                              : reader.TapPoint(*dice.Pick(controls));

    if (dice.Chance(DragChance))
        Drag(point, dice.InsideUnitCircle() * LongestStrayDrag);
    else
        Tap(point);
    _driver.RunFrames(dice.Range(0, LongestPauseFrames));
}

} // namespace vg
