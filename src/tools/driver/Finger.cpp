/*
 * Feeds pointer moves and buttons to the host's input and runs frames after each step, so that the
 * game meets press, movement and release in separate frames.
 */
#include "tools/driver/Finger.h"

#include "tools/driver/Driver.h"

namespace vg {
namespace {

constexpr int DragFrames = 15;
constexpr int RestFrames = 12;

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
        // At frame 15 the fraction is 1, so the last move lands on the full offset.
        _driver.GetHost().input.FeedPointerMove(from + offset * (float(frame) / DragFrames));
        _driver.RunFrames();
    }
    _driver.RunFrames(RestFrames);
    Release();
}

} // namespace vg
