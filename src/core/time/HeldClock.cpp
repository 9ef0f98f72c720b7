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

std::string KeyOf(std::string_view prefix, std::string_view suffix) {
    return std::string(prefix) + std::string(suffix);
}

// The day this program was built, set by the build; near enough to tell a calendar set decades ahead.
DateTime BuildDate() { return DateTime::Parse(VEILGATE_BUILD_DATE).value_or(DateTime()); }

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

void HeldClock::Trust(DateTime trusted) {
    _waitsForSource = false;
    _believedAhead = {};
    _start = trusted;
    _startedAt = _deps.clock.MonotonicSeconds();
    WriteMark(TrustedKey, trusted);
    Remember();
}

void HeldClock::WaitForTrustedSource() {
    if (_waitsForSource || _believedAhead <= TimeSpan()) return;
    _waitsForSource = true;
    _start = _start - _believedAhead;
    Remember();
}

void HeldClock::GoOnWithoutTrustedSource() {
    if (!std::exchange(_waitsForSource, false)) return;
    _start = _start + _believedAhead;
    GameLogger::Log(Tag, "[HeldClock] Believing the calendar after a reboot: {0}", Now().ToString());
    Remember();
}

DateTime HeldClock::FirstTime() {
    const DateTime calendar = _deps.clock.UtcNow();
    const std::optional<Mark> held = ReadMark(HeldKey);
    if (!held) return calendar;
    const std::optional<DateTime> counted = CountedToNow(*held);
    const DateTime time = counted.value_or(held->time);

    std::optional<DateTime> trustedBound;
    if (const std::optional<Mark> trusted = ReadMark(TrustedKey))
        trustedBound = CountedToNow(*trusted).value_or(trusted->time).AddDays(MostDaysPastTrusted);
    const auto isPossible = [&](DateTime at) {
        return at <= BuildDate().AddDays(MostDaysPastBuild) && (!trustedBound || at <= *trustedBound);
    };
    if (!isPossible(time) && calendar < time) {
        const DateTime corrected =
            trustedBound ? std::max(calendar, trustedBound->AddDays(-MostDaysPastTrusted)) : calendar;
        GameLogger::LogWarning(Tag, "[HeldClock] Let go of {0}, which can't be true, for {1}", time.ToString(),
                               corrected.ToString());
        return corrected;
    }
    // Within one boot the calendar says nothing that the boot clock hasn't counted better; what an earlier run of it
    // believed of the calendar, waiting for a trusted source, waits again.
    if (counted) {
        const auto awaited = StringUtils::ParseInt64(_deps.settings.GetString(KeyOf(HeldKey, AwaitedSuffix)));
        if (awaited && *awaited > 0) _believedAhead = TimeSpan::FromMilliseconds(*awaited);
        return time + _believedAhead;
    }
    // After a reboot only the calendar can tell how long the device was off, unless what it says can't be true either:
    // further past the build
    // than anyone waits, or past the time held once the game has outlived that (else its time would stand still at
    // every reboot), or past what a trusted source allows.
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
