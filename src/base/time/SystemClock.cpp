#include "base/time/SystemClock.h"

#include <ctime>
#include <fstream>

namespace vg {
namespace {

double ReadSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Unlike the plain monotonic clock, this one keeps counting while the machine sleeps, so timers stay right.
constexpr clockid_t Uptime = CLOCK_BOOTTIME;

// The kernel draws a new one at every boot.
std::string ReadBootId() {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

} // namespace

SystemClock::SystemClock() : _origin(ReadSeconds(Uptime)), _bootId(ReadBootId()) {}

DateTime SystemClock::UtcNow() const { return DateTime().AddSeconds(ReadSeconds(CLOCK_REALTIME)); }

TimeSpan SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

double SystemClock::MonotonicSeconds() const { return ReadSeconds(Uptime) - _origin; }

double SystemClock::BootSeconds() const { return ReadSeconds(Uptime); }

} // namespace vg
