#pragma once

#include "base/math/Vec2.h"

namespace vg {

class Driver;

/// Touches the screen through the real input, and runs the frames that each gesture takes.
class Finger final {
public:
    explicit Finger(Driver& driver) : _driver(driver) {}

    void Press(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    /// Comes to rest before it lets go, so that a list moves by `offset` and no further.
    void Drag(Vec2 from, Vec2 offset);

private:
    Driver& _driver;
};

} // namespace vg
