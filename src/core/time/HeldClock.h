#pragma once

#include "base/time/DateTime.h"

#include <optional>
#include <string>

namespace vg {

class BuildDay;
class IDeviceClock;
class KeyValueSettings;

/// The game's own time, which setting the device's calendar doesn't move. Its rules are a table of situations and
/// outcomes, written out in docs/content.md beside `timeSource` with the bounds that they keep; each branch below is
/// one of its rows. In short: within one boot of the device it goes on by the real time that the boot clock counted;
/// after a reboot it believes a calendar ahead of it, as far as a calendar can be true; it goes back only where a
/// trusted source says so, or where it is still the time of the install's first start and the calendar lies more than
/// a day behind it, though not before the build. While it is the first start's and lies before the build or more than a
/// year behind the calendar, the calendar is taken in the same boot too, once: a first start on a flat clock battery or
/// a calendar far behind comes right. A first start on a calendar further past the build than any can be true begins
/// on the build's day, and comes right in the same way.
/// What pays by the day keeps the days that it paid
/// (`PaidPeriods`), so a time that the clock goes back from pays nothing again when it comes.
class HeldClock final {
public:
    /// A player may come back to a build of up to three years old after an absence as long: a time up to this far past
    /// the build's date can be true, with a month to spare for the days played on a build that turns three. One further
    /// past it and more than `MostDaysPastHeld` past the time held is a calendar set wrong, never a player who waited.
    static constexpr double MostDaysPastBuild = 3 * 365 + 31;
    /// How far past the time held a calendar or an answer is believed once the time held lies past the build's range.
    static constexpr double MostDaysPastHeld = 365;
    /// A calendar after a reboot that lies past what a calendar can be true by at most this much takes the game's time
    /// as far as that, and no further: a player back after a little more than the build's range, whose calendar is
    /// then believed at the next reboot. One further past it, such as a calendar set to 2100, is not believed at all.
    static constexpr double MostDaysPastBelievable = 365;
    /// How far the calendar may lie behind the time of the install's first start before that is let go of. Once the
    /// game has gone on from it into the next game day, it stands.
    static constexpr double FirstStartDays = 1;
    /// How far a trusted answer may lie behind the last one counted on: the server's seconds are cut and the network
    /// delays them. Answers that lie further behind agree with each other when they are this close, counted on.
    static constexpr double MostSecondsBehindTrusted = 60;
    /// How long, by the boot clock, answers behind the last trusted one must agree before the time goes back to them.
    static constexpr double SecondsToAgreeBehind = 180;
    /// How often, at most, the time is written down while the game asks it.
    static constexpr double RememberEverySeconds = 60;

    struct Deps {
        IDeviceClock& clock;
        KeyValueSettings& settings;
        BuildDay& build;
    };
    explicit HeldClock(Deps deps);
    ~HeldClock();
    HeldClock(const HeldClock&) = delete;

    /// Counts on from the start of this run with the boot clock.
    DateTime Now();
    /// Writes the time down with the boot that it counts in, for the next run to go on from.
    void Remember();
    /// The answer of a trusted source, which stands over the held time from now on and bounds what later runs may
    /// believe. An answer that can't be true is refused, logged, and false: one before the build's date. One behind
    /// the last trusted answer, or further past the build's date and the time held than a calendar is believed, is
    /// refused too until such answers have agreed with each other for `SecondsToAgreeBehind`: then the time goes to it,
    /// and where it went back, what was stored for the times ahead must be pulled back.
    bool Trust(DateTime trusted);
    /// The last trusted answer counted on to now, while this is the boot that it was given in.
    std::optional<DateTime> TrustedNow() const;
    /// Where a trusted source is set, a calendar ahead of the held time after a reboot waits for it: the source is
    /// about to tell the time, and whatever paid on the calendar meanwhile would be paid again when it puts it back.
    /// Until the source answers, the game's time stays where it was held.
    void WaitForTrustedSource();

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
    /// The time of the install's first start, or of the calendar that it was last let go of for, while the held time
    /// may still be let go of; none once it stands.
    std::optional<DateTime> ReadFirstStart(DateTime held) const;
    void WriteFirstStart(DateTime time);
    /// Where the held time has gone on into a game day after the first start's, or a source has answered, it stands
    /// from then on.
    void MarkTimeStands();
    /// Whether an answer behind the last trusted one, or far ahead, has been agreed with for long enough, and else
    /// notes it.
    bool Agreed(DateTime trusted, std::string_view why);
    DateTime LatestBelievable(DateTime held) const;

    Deps _deps;
    DateTime _start;
    std::optional<DateTime> _firstStart;
    /// How far this run's start lies ahead of the held time because a calendar was believed after a reboot, and
    /// whether that waits for a trusted source.
    TimeSpan _believedAhead;
    bool _waitsForSource = false;
    double _startedAt;
    double _rememberedAt;
};

} // namespace vg
