#pragma once

#include "base/time/DateTime.h"

namespace vg {

/// The day this program was built: no true time lies before it, and a calendar far past it and the time that the game
/// held is one set wrong. Tests give another, to play a build of any age.
class BuildDay final {
public:
    BuildDay() : _date(Compiled()) {}
    explicit BuildDay(DateTime date) : _date(date) {}

    DateTime Date() const { return _date; }
    /// The day that the build wrote into the program.
    static DateTime Compiled();

private:
    DateTime _date;
};

} // namespace vg
