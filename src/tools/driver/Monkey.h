#pragma once

#include "base/math/Vec2.h"

namespace vg {

class Driver;

/// A player with no plan and no patience.
class Monkey final {
public:
    explicit Monkey(Driver& driver) : _driver(driver) {}

    /// One random action, most often a tap on a control, and a short pause.
    void Fidget();
    /// Taps its way out of every popup, tour and battle. Throws when it stays shut in.
    void GoHome();

private:
    Vec2 PickPoint();
    void Tap();
    void Drag();
    void Scroll();
    void PressKey();
    void Type();

    bool IsHome();
    void TryAnExit();

    Driver& _driver;
    bool _isPlayingOut = false;
};

} // namespace vg
