#pragma once

#include "base/time/DateTime.h"

#include <optional>
#include <string>

namespace vg {

class IDeviceClock;
class KeyValueSettings;

/// The game's own time, which setting the device's calendar doesn't move. Within one boot of the device it goes on
/// from the last time it held by the real time that the boot clock counted, whatever the calendar says between runs.
/// After a reboot, when nothing has counted the time between, it starts from the later of the calendar and the time it
/// held, so that nothing before that time is paid for twice; a calendar that can't be true is not believed. A held
/// time that can't be true (from a first start dated decades ahead) is let go once the calendar comes back from it, so
/// that it locks nothing for long.
class HeldClock final {
public:
    /// A held time further than this past the build's date is a calendar set wrong, never a player who waited.
    static constexpr double MostDaysPastBuild = 365;
    /// And so is one further than this past the last answer of a trusted source.
    static constexpr double MostDaysPastTrusted = 1;
    /// How often, at most, the time is written down while the game asks it.
    static constexpr double RememberEverySeconds = 60;

    struct Deps {
        IDeviceClock& clock;
        KeyValueSettings& settings;
    };
    explicit HeldClock(Deps deps);
    ~HeldClock();
    HeldClock(const HeldClock&) = delete;

    /// Counts on from the start of this run with the boot clock.
    DateTime Now();
    /// Writes the time down with the boot that it counts in, for the next run to go on from.
    void Remember();
    /// The answer of a trusted source, which stands over the held time from now on and bounds what later runs may
    /// believe.
    void Trust(DateTime trusted);
    /// Where a trusted source is set, a calendar ahead of the held time after a reboot waits for it: the source is
    /// about to tell the time, and whatever paid on the calendar meanwhile would be paid again when it puts it back.
    void WaitForTrustedSource();
    /// The trusted source can't be reached: the game goes on by its own clock, which believes the calendar as far as
    /// it would without a source.
    void GoOnWithoutTrustedSource();

private:
    /// A stored time and the boot clock's reading beside it, counted on to now when this is the same boot.
    struct Mark {
        DateTime time;
        std::string bootId;
        std::int64_t bootMilliseconds = 0;
    };
    std::optional<Mark> ReadMark(std::string_view prefix) const;
    void WriteMark(std::string_view prefix, DateTime time);
    std::optional<DateTime> CountedToNow(const Mark& mark) const;
    DateTime FirstTime();

    Deps _deps;
    DateTime _start;
    /// How far this run's start lies ahead of the held time because a calendar was believed after a reboot, and
    /// whether that waits for a trusted source.
    TimeSpan _believedAhead;
    bool _waitsForSource = false;
    double _startedAt;
    double _rememberedAt;
};

} // namespace vg
