#include "core/time/HeldClock.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/text/StringUtils.h"
#include "base/time/IDeviceClock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vg {
namespace {

constexpr std::string_view Tag = "TIMESTAMP";
// The held time keeps the name that earlier versions gave it; the boot it was counted in is written beside it.
constexpr std::string_view HeldKey = "LocalTimeSource_Latest";
constexpr std::string_view TrustedKey = "LocalTimeSource_Trusted";
constexpr std::string_view BootIdSuffix = "_BootId";
constexpr std::string_view BootMillisecondsSuffix = "_BootMs";
// How far a calendar believed after a reboot lies ahead of the held time while it waits for a trusted source.
constexpr std::string_view AwaitedSuffix = "_AwaitedMs";
// Set once the held time is no longer that of the install's first start: from then on it is never let go of.
constexpr std::string_view StandsSuffix = "_Stands";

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
    WriteMark(HeldKey, _start.AddSeconds(_rememberedAt - _startedAt));
    // A run that ends before the source has answered leaves the calendar waiting for the next run of this boot, which
    // neither pays on it nor loses the time that the device was off.
    _deps.settings.SetString(KeyOf(HeldKey, AwaitedSuffix),
                             _waitsForSource ? std::to_string(_believedAhead.TotalMilliseconds()) : "");
}

bool HeldClock::Trust(DateTime trusted) {
    std::string_view wrong;
    const std::optional<Mark> last = ReadMark(TrustedKey);
    if (trusted < BuildDate())
        wrong = "before the build";
    else if (last && trusted < CountedToNow(*last).value_or(last->time).AddSeconds(-MostSecondsBehindTrusted))
        wrong = "behind the last trusted time";
    else if (trusted > std::max(BuildDate(), Now()).AddDays(MostDaysPastBuild))
        wrong = "too far ahead";
    if (!wrong.empty()) {
        GameLogger::LogWarning(Tag, "[HeldClock] Refused a trusted time that can't be true ({1}): {0}",
                               trusted.ToString(), wrong);
        return false;
    }
    _waitsForSource = false;
    _believedAhead = {};
    _start = trusted;
    _startedAt = _deps.clock.MonotonicSeconds();
    WriteMark(TrustedKey, trusted);
    MarkTimeStands();
    Remember();
    return true;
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

DateTime HeldClock::BuildDate() { return DateTime::Parse(VEILGATE_BUILD_DATE).value_or(DateTime()); }

bool HeldClock::IsFirstStartTime() const { return _deps.settings.GetString(KeyOf(HeldKey, StandsSuffix)).empty(); }

void HeldClock::MarkTimeStands() {
    if (IsFirstStartTime()) _deps.settings.SetString(KeyOf(HeldKey, StandsSuffix), "1");
}

DateTime HeldClock::FirstTime() {
    const DateTime calendar = _deps.clock.UtcNow();
    const std::optional<Mark> held = ReadMark(HeldKey);
    if (!held) return calendar;
    const std::optional<DateTime> counted = CountedToNow(*held);
    const DateTime time = counted.value_or(held->time);

    // The time of a first start that can't be true is let go of once the calendar comes back from it; any other time
    // stands from now on, even one set ahead, until it comes or a trusted source puts it right: going back would pay
    // again for whatever was claimed on it.
    if (time > BuildDate().AddDays(MostDaysPastBuild) && IsFirstStartTime()) {
        if (calendar < time) {
            GameLogger::LogWarning(Tag, "[HeldClock] Let go of {0}, which can't be true, for {1}", time.ToString(),
                                   calendar.ToString());
            return calendar;
        }
    } else {
        MarkTimeStands();
    }
    std::optional<DateTime> trustedBound;
    if (const std::optional<Mark> trusted = ReadMark(TrustedKey))
        trustedBound = CountedToNow(*trusted).value_or(trusted->time).AddDays(MostDaysPastTrusted);
    // Within one boot the calendar says nothing that the boot clock hasn't counted better; what an earlier run of it
    // believed of the calendar, waiting for a trusted source, waits again.
    if (counted) {
        const auto awaited = StringUtils::ParseInt64(_deps.settings.GetString(KeyOf(HeldKey, AwaitedSuffix)));
        if (awaited && *awaited > 0) _believedAhead = TimeSpan::FromMilliseconds(*awaited);
        return time + _believedAhead;
    }
    // After a reboot only the calendar can tell how long the device was off, unless what it says can't be true either:
    // further past the build than anyone waits, or past the time held once the game has outlived that (else its time
    // would stand still at every reboot), or past what a trusted source allows.
    const bool believable = calendar <= std::max(BuildDate(), time).AddDays(MostDaysPastBuild) &&
                            (!trustedBound || calendar <= *trustedBound);
    if (!believable || calendar <= time) return time;
    _believedAhead = calendar - time;
    return calendar;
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
    _deps.settings.SetString(prefix, std::to_string(time.ToUnixSeconds()));
    _deps.settings.SetString(KeyOf(prefix, BootIdSuffix), _deps.clock.BootId());
    _deps.settings.SetString(KeyOf(prefix, BootMillisecondsSuffix),
                             std::to_string(Milliseconds(_deps.clock.BootSeconds())));
}

std::optional<DateTime> HeldClock::CountedToNow(const Mark& mark) const {
    const std::int64_t now = Milliseconds(_deps.clock.BootSeconds());
    if (mark.bootId.empty() || mark.bootId != _deps.clock.BootId() || mark.bootMilliseconds < 0 ||
        now < mark.bootMilliseconds)
        return std::nullopt;
    return mark.time + TimeSpan::FromMilliseconds(now - mark.bootMilliseconds);
}

} // namespace vg
