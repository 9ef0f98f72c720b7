#include "core/time/HeldClock.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/text/StringUtils.h"
#include "base/time/IDeviceClock.h"
#include "core/time/BuildDay.h"
#include "core/time/GameCalendar.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vg {
namespace {

constexpr std::string_view Tag = "TIMESTAMP";
// The held time keeps the name that earlier versions gave it; the boot it was counted in is written beside it.
constexpr std::string_view HeldKey = "LocalTimeSource_Latest";
constexpr std::string_view TrustedKey = "LocalTimeSource_Trusted";
// The first of the answers that wait to be agreed with (behind the last trusted one, or far ahead), with the boot it
// came in.
constexpr std::string_view BehindKey = "LocalTimeSource_Behind";
constexpr std::string_view BootIdSuffix = "_BootId";
constexpr std::string_view BootMillisecondsSuffix = "_BootMs";
// How far a calendar believed after a reboot lies ahead of the held time while it waits for a trusted source.
constexpr std::string_view AwaitedSuffix = "_AwaitedMs";
// Set once the held time is no longer that of the install's first start: from then on it is never let go of.
constexpr std::string_view StandsSuffix = "_Stands";
// Until then, the time of the first start, or of the calendar that it was last let go of for.
constexpr std::string_view FirstStartSuffix = "_FirstStart";

std::string KeyOf(std::string_view prefix, std::string_view suffix) {
    return std::string(prefix) + std::string(suffix);
}

std::int64_t Milliseconds(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * 1000)); }

} // namespace

HeldClock::HeldClock(Deps deps) : _deps(deps), _startedAt(deps.clock.MonotonicSeconds()), _rememberedAt(_startedAt) {
    _start = FirstTime();
    Remember();
}

HeldClock::~HeldClock() { Remember(); }

DateTime HeldClock::Now() {
    const double now = _deps.clock.MonotonicSeconds();
    if (now - _rememberedAt >= RememberEverySeconds) Remember();
    return _start.AddSeconds(now - _startedAt);
}

void HeldClock::Remember() {
    _rememberedAt = _deps.clock.MonotonicSeconds();
    const Guard oneWrite = _deps.settings.HoldWrites();
    const DateTime now = _start.AddSeconds(_rememberedAt - _startedAt);
    WriteMark(HeldKey, now);
    // A run that ends before the source has answered leaves the calendar waiting for the next run of this boot, which
    // neither pays on it nor loses the time that the device was off.
    _deps.settings.SetString(KeyOf(HeldKey, AwaitedSuffix),
                             _waitsForSource ? std::to_string(_believedAhead.TotalMilliseconds()) : "");
    if (_firstStart && GetGameDayStart(now) > GetGameDayStart(*_firstStart)) MarkTimeStands();
}

// The rows of the table that a start reads, in its order.
DateTime HeldClock::FirstTime() {
    const DateTime calendar = _deps.clock.UtcNow();
    const std::optional<Mark> held = ReadMark(HeldKey);
    // The install's first start on this device. A calendar further past the build than any can be true isn't believed:
    // the game begins on the build's day, before which no true time lies, and, as after a first start before the
    // build, the first calendar that can be true puts it right.
    if (!held) {
        const DateTime first = calendar > LatestBelievable(_deps.build.Date()) ? _deps.build.Date() : calendar;
        if (first != calendar)
            GameLogger::LogWarning(Tag, "[HeldClock] Began on the build's {0}, not on the calendar's {1}",
                                   first.ToString(), calendar.ToString());
        WriteFirstStart(first);
        return first;
    }
    const std::optional<DateTime> counted = CountedToNow(*held);
    const DateTime time = counted.value_or(held->time);
    _firstStart = ReadFirstStart(time);

    // The first start's time, more than a day ahead of the calendar: the calendar was set ahead for it, and is right
    // now. Nothing can have paid on it for longer than a game day, and what did stays paid. A calendar before the build
    // can't be right, whatever the time held.
    if (_firstStart && calendar < time.AddDays(-FirstStartDays) && calendar >= _deps.build.Date()) {
        GameLogger::LogWarning(Tag, "[HeldClock] Let go of the first start's {0} for the calendar's {1}",
                               time.ToString(), calendar.ToString());
        WriteFirstStart(calendar);
        return calendar;
    }
    // Within one boot the calendar says nothing that the boot clock hasn't counted better; what an earlier run of it
    // believed of the calendar, waiting for a trusted source, waits again.
    if (counted) {
        // The first start's time, before the build (or on it, where the first start's calendar lay too far past it)
        // or more than a year behind a calendar that can be true: a first start on a flat clock battery, or a calendar
        // far behind or far ahead, set right. A calendar nearer ahead gains nothing within the boot. It stands from
        // then on, so that turning the calendar back and forth takes it on only once; a source, where set, is waited
        // for as after a reboot.
        const bool beforeTheBuild = _firstStart && *_firstStart <= _deps.build.Date();
        const bool farBehind = beforeTheBuild || calendar > time.AddDays(MostDaysPastHeld);
        if (_firstStart && farBehind && calendar > time.AddDays(beforeTheBuild ? 0 : FirstStartDays) &&
            calendar >= _deps.build.Date() && calendar <= LatestBelievable(time)) {
            GameLogger::LogWarning(Tag, "[HeldClock] Let go of the first start's {0} for the calendar's {1}, ahead",
                                   time.ToString(), calendar.ToString());
            MarkTimeStands();
            _believedAhead = calendar - time;
            return calendar;
        }
        const auto awaited = StringUtils::ParseInt64(_deps.settings.GetString(KeyOf(HeldKey, AwaitedSuffix)));
        if (awaited && *awaited > 0) _believedAhead = TimeSpan::FromMilliseconds(*awaited);
        return time + _believedAhead;
    }
    // After a reboot only the calendar can tell how long the device was off, as far ahead as a calendar can be true.
    // Behind, the held time stands: going back would pay again for whatever was claimed on it. A little further ahead
    // is a player back after more than the build's range, taken as far as a calendar can be true, from where the next
    // reboot believes it; a calendar further still was set wrong.
    const DateTime latest = LatestBelievable(time);
    if (calendar <= time) return time;
    if (calendar > latest.AddDays(MostDaysPastBelievable)) {
        GameLogger::LogWarning(Tag, "[HeldClock] Refused the calendar's {0}, too far past the build",
                               calendar.ToString());
        return time;
    }
    const DateTime taken = std::min(calendar, latest);
    if (taken != calendar)
        GameLogger::LogWarning(Tag, "[HeldClock] Took the calendar's {0} only as far as {1}", calendar.ToString(),
                               taken.ToString());
    _believedAhead = taken - time;
    return taken;
}

bool HeldClock::Trust(DateTime trusted) {
    const std::optional<Mark> last = ReadMark(TrustedKey);
    const bool behind =
        last && trusted < CountedToNow(*last).value_or(last->time).AddSeconds(-MostSecondsBehindTrusted);
    // The source is the game's authority: an answer further ahead than a calendar is believed is one that the source
    // has to keep giving, as one behind, before the time goes there.
    const bool farAhead = trusted > LatestBelievable(Now());
    if (trusted < _deps.build.Date()) {
        GameLogger::LogWarning(Tag, "[HeldClock] Refused a trusted time that can't be true (before the build): {0}",
                               trusted.ToString());
        return false;
    }
    if ((behind || farAhead) && !Agreed(trusted, farAhead ? "too far ahead" : "behind the last one")) return false;
    if (behind || farAhead)
        GameLogger::LogWarning(Tag, "[HeldClock] Went {0} from {1} to {2}, on which the answers have agreed",
                               behind ? "back" : "forward", Now().ToString(), trusted.ToString());
    const Guard oneWrite = _deps.settings.HoldWrites();
    _deps.settings.SetString(BehindKey, "");
    _waitsForSource = false;
    _believedAhead = {};
    _start = trusted;
    _startedAt = _deps.clock.MonotonicSeconds();
    WriteMark(TrustedKey, trusted);
    MarkTimeStands();
    Remember();
    return true;
}

bool HeldClock::Agreed(DateTime trusted, std::string_view why) {
    const std::optional<Mark> first = ReadMark(BehindKey);
    const std::optional<DateTime> counted = first ? CountedToNow(*first) : std::nullopt;
    if (counted && std::abs((trusted - *counted).TotalSeconds()) <= MostSecondsBehindTrusted)
        return Milliseconds(_deps.clock.BootSeconds()) - first->bootMilliseconds >= Milliseconds(SecondsToAgreeBehind);
    GameLogger::LogWarning(Tag, "[HeldClock] Refused a trusted time {2} until the answers agree on it for {1}s: {0}",
                           trusted.ToString(), SecondsToAgreeBehind, why);
    WriteMark(BehindKey, trusted);
    return false;
}

std::optional<DateTime> HeldClock::TrustedNow() const {
    const std::optional<Mark> trusted = ReadMark(TrustedKey);
    return trusted ? CountedToNow(*trusted) : std::nullopt;
}

void HeldClock::WaitForTrustedSource() {
    if (_waitsForSource || _believedAhead <= TimeSpan()) return;
    _waitsForSource = true;
    _start = _start - _believedAhead;
    Remember();
}

DateTime HeldClock::LatestBelievable(DateTime held) const {
    return std::max(_deps.build.Date().AddDays(MostDaysPastBuild), held.AddDays(MostDaysPastHeld));
}

std::optional<DateTime> HeldClock::ReadFirstStart(DateTime held) const {
    if (!_deps.settings.GetString(KeyOf(HeldKey, StandsSuffix)).empty()) return std::nullopt;
    // An earlier version wrote no first start: the held time is taken for it.
    const auto seconds = StringUtils::ParseInt64(_deps.settings.GetString(KeyOf(HeldKey, FirstStartSuffix)));
    return seconds ? DateTime::FromUnixSeconds(*seconds) : held;
}

void HeldClock::WriteFirstStart(DateTime time) {
    _firstStart = time;
    _deps.settings.SetString(KeyOf(HeldKey, FirstStartSuffix), std::to_string(time.ToUnixSeconds()));
}

void HeldClock::MarkTimeStands() {
    if (!_firstStart && !_deps.settings.GetString(KeyOf(HeldKey, StandsSuffix)).empty()) return;
    _firstStart.reset();
    const Guard oneWrite = _deps.settings.HoldWrites();
    _deps.settings.SetString(KeyOf(HeldKey, StandsSuffix), "1");
    _deps.settings.SetString(KeyOf(HeldKey, FirstStartSuffix), "");
}

std::optional<HeldClock::Mark> HeldClock::ReadMark(std::string_view prefix) const {
    const KeyValueSettings& settings = _deps.settings;
    const std::optional<std::int64_t> seconds = StringUtils::ParseInt64(settings.GetString(prefix));
    if (!seconds || *seconds <= 0) return std::nullopt;
    return Mark{DateTime::FromUnixSeconds(*seconds), settings.GetString(KeyOf(prefix, BootIdSuffix)),
                StringUtils::ParseInt64(settings.GetString(KeyOf(prefix, BootMillisecondsSuffix))).value_or(-1)};
}

void HeldClock::WriteMark(std::string_view prefix, DateTime time) {
    const Guard oneWrite = _deps.settings.HoldWrites();
    // The time is kept in whole seconds; the boot clock's reading beside it is moved back by the part of a second left
    // out, so that the next run of the boot counts on from the same moment rather than losing it at every write.
    const std::int64_t seconds = time.ToUnixSeconds();
    const std::int64_t leftOut = std::clamp<std::int64_t>(time.ToUnixMilliseconds() - seconds * 1000, 0, 999);
    const std::int64_t boot = Milliseconds(_deps.clock.BootSeconds());
    _deps.settings.SetString(prefix, std::to_string(seconds));
    _deps.settings.SetString(KeyOf(prefix, BootIdSuffix), _deps.clock.BootId());
    _deps.settings.SetString(KeyOf(prefix, BootMillisecondsSuffix),
                             std::to_string(std::max<std::int64_t>(boot - leftOut, 0)));
}

std::optional<DateTime> HeldClock::CountedToNow(const Mark& mark) const {
    const std::int64_t now = Milliseconds(_deps.clock.BootSeconds());
    if (mark.bootId.empty() || mark.bootId != _deps.clock.BootId() || mark.bootMilliseconds < 0 ||
        now < mark.bootMilliseconds)
        return std::nullopt;
    return mark.time + TimeSpan::FromMilliseconds(now - mark.bootMilliseconds);
}

} // namespace vg
