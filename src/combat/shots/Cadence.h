#pragma once

namespace vg {

/// Counts a timer down, and says whether it ran out. It then starts again at the full period: what the step overshot
/// is not made up.
[[nodiscard]] inline bool TickTimer(float& timer, float deltaTime, float period) {
    timer -= deltaTime;
    if (timer > 0) return false;
    timer = period;
    return true;
}

/// The same for so many beats a second. Without a rate the timer waits, and so is ready when the rate comes back.
[[nodiscard]] inline bool TickCadence(float& timer, float deltaTime, float rate) {
    return rate > 0 && TickTimer(timer, deltaTime, 1 / rate);
}

/// The seconds between beats, which stay finite whatever the rate.
[[nodiscard]] inline float PeriodOf(float rate) {
    constexpr float SlowestRate = 0.0001f;
    return 1 / (rate > SlowestRate ? rate : SlowestRate);
}

} // namespace vg
